// A host that runs the game on another host and watches it: the trace of every
// pass, and the session as an input script; what it observes it passes on to the
// observer below it. It touches no backend, so every host can record. Clicks
// reach the game only in the pump at the end of a frame, as a replay delivers
// them, so that the replay of a recording runs the same game as the live session
// did.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <ostream>

#include "platform/forwarding_host.h"
#include "platform/forwarding_observer.h"
#include "platform/shared/pointer_queue.h"
#include "shell/record/ending_pass.h"
#include "shell/script/script_recorder.h"
#include "shell/trace/trace_writer.h"

namespace record {

struct Outputs {
  std::ostream* trace = nullptr;   // one JSON line per pass
  bool draws = false;              // with the pass's picture draws
  std::ostream* script = nullptr;  // the input script
  bool flushEachPass = true;       // a killed game still leaves what it wrote
  // Called once for each output, as soon as a write to it fails, with the
  // system's error number; the game plays on.
  std::function<void(bool isTrace, int error)> onWriteFailure;
};

class RecordingHost : public platform::ForwardingHost, public platform::ForwardingObserver {
 public:
  RecordingHost(platform::Host& inner, platform::Observer& innerObserver, const Outputs& outputs);

  // The pass running now, from 1.
  long Pass() const { return passesDone_ + 1; }
  // After the program has ended with `status`: the last lines of the trace and script.
  void Finish(int status);
  // After a run was stopped at the end of the last pass that finished.
  void Stopped();
  // Whether a trace or script write has failed.
  bool Failed() const;

  void CreateForm(const platform::WindowEvents& events) override;
  void PumpMessages(platform::PumpPoint point) override;
  void ReadKeyboard(platform::KeyboardState& state) override;
  platform::Point PointerPosition() override;

  void NoteDraw(const platform::Surface& picture, bool fast, const platform::Rect& destination,
                const platform::Rect& source) override;
  void NoteSound(int32_t slot) override;
  void NotePassEnd(const char* screen) override;
  void NoteProgramEnding() override;

 private:
  void ClickArrived();
  void CheckWrites();
  void Deliver(platform::Point at);

  platform::WindowEvents events_;
  std::optional<trace::TraceWriter> trace_;
  std::optional<input_script::ScriptRecorder> script_;
  long passesDone_ = 0;
  EndingPass ending_;
  std::function<void(bool, int)> onWriteFailure_;
  bool traceFailureTold_ = false;
  bool scriptFailureTold_ = false;
  std::optional<platform::PumpPoint> pumping_;  // the pump running now
  platform::PointerQueue heldClicks_;           // from pumps that are not the frame's last
  std::optional<platform::Point> clickAt_;      // where the click being handled was made
};

}  // namespace record
