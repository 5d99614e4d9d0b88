// The outputs a session's files name, the trace and the recording, opened and
// closed in one way for playing and for watching.
#pragma once

#include "shell/record/output_file.h"
#include "shell/record/record_session.h"
#include "shell/record/recording_host.h"

namespace record {

// The outputs a session's files name, opened and closed in one way for playing
// and for watching.
class SessionOutputs {
 public:
  explicit SessionOutputs(const SessionFiles& files) : files_(files) {}
  // Opens every output `files` names into `outputs`, which then tells of a write
  // that fails as soon as it does. False, having said why, when one cannot be opened.
  bool Open(Outputs& outputs);
  // After the run's last lines (`failed`: a write was seen to fail): closes the
  // outputs, says which could not be written in full unless told already, and
  // returns `status`, or 1 when an output failed. When a write to a reader that
  // stopped reading is still waiting, ends the program with that status at once.
  int Close(bool failed, int status);

 private:
  const SessionFiles& files_;
  OutputFile trace_, script_;
  bool failureTold_ = false;
};

}  // namespace record
