/*
 * Sits between the game and another host and writes down what passes through, to an optional trace
 * and an optional input script. The game's calls go on to the inner host or observer, while clicks
 * coming up from the inner host are caught by the handlers set in CreateForm and held until the
 * frame-end pump. passesDone_ gives the lines their frame number and rises in NotePassEnd, once
 * that pass's own lines are out. errno is cleared before writes that CheckWrites follows, and read
 * there before another call can change it.
 */
#include "shell/record/recording_host.h"

#include <cerrno>

#include "platform/shared/quit_signals.h"
#include "shell/frm_vossik.h"
#include "shell/script/recording_lines.h"

namespace record {

RecordingHost::RecordingHost(platform::Host& inner, platform::Observer& innerObserver,
                             const Outputs& outputs)
    : ForwardingHost(inner),
      ForwardingObserver(innerObserver),
      onWriteFailure_(outputs.onWriteFailure) {
  if (outputs.trace != nullptr)
    trace_.emplace(*outputs.trace, outputs.draws, outputs.flushEachPass);
  if (outputs.script != nullptr) {
    errno = 0;
    script_.emplace(*outputs.script);
    script_->Comment(input_script::RecordingHeader());
    script_->Flush();
    CheckWrites();
  }
}

void RecordingHost::CreateForm(const platform::WindowEvents& events) {
  events_ = events;
  platform::WindowEvents watched;
  watched.click = [this] { ClickArrived(); };
  watched.closeRequest = [this] {
    if (script_) {
      const std::string how = platform::QuitSignalled() != 0
                                  ? "the game was asked to quit by a signal"
                                  : "the window was closed";
      script_->Comment(how + " in frame " + std::to_string(Pass()) +
                       "; a replay plays on from here");
    }
    if (events_.closeRequest) events_.closeRequest();
  };
  inner_.CreateForm(watched);
}

void RecordingHost::PumpMessages(platform::PumpPoint point) {
  pumping_ = point;
  // The destructor clears the mark, so it goes away even when a handler throws out of the pump.
  struct Done {
    std::optional<platform::PumpPoint>& pumping;
    ~Done() { pumping.reset(); }
  } done{pumping_};
  if (point == platform::PumpPoint::kFrameEnd) {
    // Clicks made while the frame waited reach the game now, first, as a replay delivers them.
    heldClicks_.HandOver([this](const platform::PointerEvent& held) { Deliver(held.at); });
  }
  inner_.PumpMessages(point);
}

void RecordingHost::ClickArrived() {
  // Read on arrival, since the pointer may have moved by the time a held click is delivered.
  const platform::Point at = inner_.PointerPosition();
  // Outside a pump pumping_ is empty and compares unequal, so a click arriving then is held too.
  if (pumping_ == platform::PumpPoint::kFrameEnd) {
    Deliver(at);
  } else {
    heldClicks_.Click(at);
  }
}

void RecordingHost::Deliver(platform::Point at) {
  // With 4 passes done, Pass() is 5 and the click is written for frame 6. The lowest frame this
  // can give is 2, which fits ReadAction's refusal of a click on frame 1.
  if (script_) script_->Click(Pass() + 1, at);
  // The handler reads the pointer twice; both reads see where the click was made.
  clickAt_ = at;
  struct Done {
    std::optional<platform::Point>& clickAt;
    ~Done() { clickAt.reset(); }
  } done{clickAt_};
  if (events_.click) events_.click();
}

platform::Point RecordingHost::PointerPosition() {
  return clickAt_ ? *clickAt_ : inner_.PointerPosition();
}

void RecordingHost::ReadKeyboard(platform::KeyboardState& state) {
  inner_.ReadKeyboard(state);
  if (script_) script_->KeyboardRead(Pass(), state);
}

void RecordingHost::NoteDraw(const platform::Surface& picture, bool fast,
                             const platform::Rect& destination, const platform::Rect& source) {
  if (trace_) trace_->Draw(picture, fast, destination, source);
  innerObserver_.NoteDraw(picture, fast, destination, source);
}

void RecordingHost::NoteSound(int32_t slot) {
  if (trace_) trace_->Sound(slot);
  innerObserver_.NoteSound(slot);
}

void RecordingHost::CheckWrites() {
  const int error = errno;  // set by the write that failed
  if (!onWriteFailure_) return;
  // The told flags keep it to one report for each output, although this check runs again after
  // every pass.
  if (trace_ && trace_->Failed() && !traceFailureTold_) {
    traceFailureTold_ = true;
    onWriteFailure_(true, error);
  }
  if (script_ && script_->Failed() && !scriptFailureTold_) {
    scriptFailureTold_ = true;
    onWriteFailure_(false, error);
  }
}

void RecordingHost::NotePassEnd(const char* screen) {
  errno = 0;
  if (trace_) trace_->Pass(Pass(), screen);
  if (script_) script_->Flush();
  CheckWrites();
  ++passesDone_;
  innerObserver_.NotePassEnd(screen);
}

void RecordingHost::NoteProgramEnding() {
  // The line has the state as shutdown begins.
  if (ending_.AtShutdown() && trace_) trace_->Pass(Pass(), FrmVossik::CurrentScreen);
  innerObserver_.NoteProgramEnding();
}

void RecordingHost::Finish(int status) {
  errno = 0;
  const char* screen = FrmVossik::CurrentScreen;
  // AtFinish comes first in the condition, so the ending is marked as written with or without a
  // trace.
  if (ending_.AtFinish(screen) && trace_) trace_->Pass(Pass(), screen);
  if (trace_) trace_->Exited(screen != nullptr ? Pass() : 0, status);
  if (script_) {
    // This has to follow the last action, because the script parser refuses an action after the
    // end line.
    script_->Comment(input_script::RecordingEndComment(Pass(), status));
    script_->Flush();
  }
  CheckWrites();
}

void RecordingHost::Stopped() {
  // Gives the passes that finished; Pass() would name one that had not.
  if (trace_) trace_->Stopped(passesDone_);
}

bool RecordingHost::Failed() const {
  return (trace_ && trace_->Failed()) || (script_ && script_->Failed());
}

}  // namespace record
