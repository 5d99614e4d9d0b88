// A host that runs the game on another host and watches it: the trace of every
// pass, and the session as an input script. It touches no backend, so every
// host can record. Clicks reach the game only in the pump at the end of a
// frame, as a replay delivers them, so that the replay of a recording runs the
// same game as the live session did.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <ostream>

#include "platform/host.h"
#include "platform/shared/pointer_queue.h"
#include "shell/record/ending_pass.h"
#include "shell/record/script_recorder.h"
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

class RecordingHost : public platform::Host {
 public:
  RecordingHost(platform::Host& inner, const Outputs& outputs);

  // The pass running now, from 1.
  long Pass() const { return passesDone_ + 1; }
  // After the program has ended with `status`: the last lines of the trace and script.
  void Finish(int status);
  // After a run was stopped at the end of the last pass that finished.
  void Stopped();
  // Whether a trace or script write has failed.
  bool Failed() const;

  void CreateForm(const platform::WindowEvents& events) override;
  int32_t WindowHandle() override { return inner_.WindowHandle(); }
  void ShowForm() override { inner_.ShowForm(); }
  void PumpMessages(platform::PumpPoint point) override;
  void WaitForMessages(uint32_t milliseconds) override { inner_.WaitForMessages(milliseconds); }
  std::string AppFolder() override { return inner_.AppFolder(); }
  std::vector<std::string> DataFolderPlaces() override { return inner_.DataFolderPlaces(); }
  void ShowMessage(const std::string& text) override { inner_.ShowMessage(text); }
  void ReportError(const std::string& line) override { inner_.ReportError(line); }
  void OpenDisplay() override { inner_.OpenDisplay(); }
  void Present(const platform::Surface& backBuffer) override { inner_.Present(backBuffer); }
  void CloseDisplay() override { inner_.CloseDisplay(); }
  void OpenKeyboard() override { inner_.OpenKeyboard(); }
  void ReadKeyboard(platform::KeyboardState& state) override;
  void CloseKeyboard() override { inner_.CloseKeyboard(); }
  void ShowPointer(bool show) override { inner_.ShowPointer(show); }
  platform::Point PointerPosition() override;
  uint32_t Ticks() override { return inner_.Ticks(); }
  void OpenSound() override { inner_.OpenSound(); }
  int32_t LoadSound(const std::string& path) override { return inner_.LoadSound(path); }
  void PlaySound(int32_t buffer, bool looping) override { inner_.PlaySound(buffer, looping); }
  void ReleaseSound(int32_t buffer) override { inner_.ReleaseSound(buffer); }
  void NoteDraw(const platform::Surface& picture, bool fast, const platform::Rect& destination,
                const platform::Rect& source) override;
  void NoteSound(int32_t slot) override;
  void NotePassEnd(const char* screen) override;
  void NoteProgramEnding() override;

 private:
  void ClickArrived();
  void CheckWrites();
  void Deliver(platform::Point at);

  platform::Host& inner_;
  platform::WindowEvents events_;
  std::optional<trace::TraceWriter> trace_;
  std::optional<ScriptRecorder> script_;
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
