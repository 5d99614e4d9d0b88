#include "shell/record/record_session.h"

#include <iostream>

#include "platform/formats/file_read.h"
#include "platform/runtime/printable.h"
#include "shell/frm_vossik.h"
#include "shell/record/recording_host.h"
#include "shell/record/session_outputs.h"

namespace record {
namespace {

using platform::Printable;

constexpr int kBadUsage = 2;

}  // namespace

std::string SessionFilesProblem(const SessionFiles& files, bool outputClosed) {
  if (files.trace && *files.trace == "-" && outputClosed) {
    return "cannot write the trace to standard output: it is closed";
  }
  // Through a link, a second name or standard output: one file takes both, interleaved.
  // (A recording named "-" is a file of that name.)
  if (files.record && files.trace &&
      platform::NamesSameFile(*files.record == "-" ? "./-" : *files.record, *files.trace)) {
    return "the recording and the trace cannot both go to " + Printable(*files.record);
  }
  return "";
}

int RunRecorded(platform::Host& host, platform::Observer& observer, const SessionFiles& files) {
  SessionOutputs outputFiles(files);
  Outputs outputs;
  if (!outputFiles.Open(outputs)) return kBadUsage;
  RecordingHost recording(host, observer, outputs);
  const int status = FrmVossik::RunProgram(recording, recording);
  recording.Finish(status);
  return outputFiles.Close(recording.Failed(), status);
}

}  // namespace record
