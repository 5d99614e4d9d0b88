// PLATFORM: none: tests and the replay tool.
// LIMITATIONS: nothing is shown or heard; a hold happens only where a test gives
//   `onHold` to end it.
// DEPENDENCIES: the C++ standard library alone.
//
// The headless host: the game with no window and no devices. A virtual clock that
// moves only while the frame wait waits, scripted keys, pointer and clicks, an
// in-memory screen, and a record of every sound played and pointer call made.
// It is its own observer too: the records of draws and sound slots, and the
// callbacks at each pass end, are what tests and the replay tool watch.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/behaviour/layer.h"
#include "platform/host.h"
#include "platform/observer.h"
#include "platform/picture/screen_size.h"
#include "platform/shared/pointer_queue.h"

namespace platform {

class HeadlessHost : public Host, public Observer {
 public:
  struct DrawRecord {
    std::string picture;
    bool fast;
    Rect destination;
    Rect source;
  };
  HeadlessHost();

  // The behaviour every game host shares, on the virtual clock, with F12 saving in
  // `screenshotFolder` (nowhere when empty).
  std::string screenshotFolder;
  behaviour::Layer layer;
  // A window change or a key as a backend would hand it over, at once.
  void ChangeWindow(behaviour::WindowChange change) { layer.Window(change); }
  void PressKey(uint8_t code, bool alt = false);
  // Called while the layer holds the game in a pump; the hold ends when the
  // layer no longer holds. With none set, no hold can happen (nothing would end it).
  std::function<void()> onHold;
  int holds = 0;  // pumps that held

  // --- What tests and tools set up ---
  uint32_t clock = 0;    // virtual milliseconds
  KeyboardState keys{};  // what every keyboard poll reads
  Point pointer{400, 300};
  std::string appFolder = ".";
  bool failDisplay = false;   // OpenDisplay raises
  bool failKeyboard = false;  // OpenKeyboard raises
  bool failSound = false;     // OpenSound raises
  bool recordDraws = true;    // keep a record of every picture drawn
  bool echoMessages = false;  // copy message boxes and error lines to stderr
  // Called in every end-of-frame pump before events are delivered, to script input.
  std::function<void()> onFrameEndPump;
  std::function<void(const char* screen)> onPassEnd;
  std::function<void()> onProgramEnding;

  // Queues a move or click for the next end-of-frame pump.
  void QueueClick(int32_t x, int32_t y) { pending.Click({x, y}); }
  void QueueMove(int32_t x, int32_t y) { pending.Move({x, y}); }
  // The window manager asks the game to close, in the next end-of-frame pump.
  void QueueClose() { closePending = true; }
  bool closePending = false;
  // Delivers a click now, as a pump would (for click-handler tests).
  void ClickNow(int32_t x, int32_t y);

  // --- What the game did (the records of sounds and draws hold one pass: each
  // pass end hands them to onPassEnd and clears them) ---
  Surface shown{kGameWidth, kGameHeight};  // the game's frame since the last Present
  // What a screen would show now: the last frame with the strip over it.
  const Surface& Picture() { return layer.ShownAgain(); }
  int presents = 0;
  int pumps = 0;                      // every pump, of any kind
  std::vector<bool> pointerCalls;     // each ShowPointer(show)
  std::vector<int32_t> soundsPlayed;  // buffer ids, in order
  std::vector<std::string> soundFilesPlayed;
  std::vector<int32_t> slotsPlayed;  // slot numbers handed to the game's PlaySound
  std::vector<DrawRecord> draws;
  std::vector<std::string> messages;  // message boxes shown
  std::vector<std::string> errorLines;
  bool formShown = false;
  bool displayOpen = false;
  bool keyboardOpen = false;
  bool soundOpen = false;
  PointerQueue pending;

  // --- Host ---
  void CreateForm(const WindowEvents& events) override { events_ = events; }
  void ShowForm() override { formShown = true; }
  void PumpMessages(PumpPoint point) override;
  void WaitForMessages(uint32_t milliseconds) override { clock += milliseconds; }
  std::string AppFolder() override { return appFolder; }
  void ShowMessage(const std::string& text) override;
  void ReportError(const std::string& line) override;
  void OpenDisplay() override;
  void Present(const Surface& backBuffer) override;
  void CloseDisplay() override { displayOpen = false; }
  void OpenKeyboard() override;
  void ReadKeyboard(KeyboardState& state) override { state = keys; }
  void CloseKeyboard() override { keyboardOpen = false; }
  void ShowPointer(bool show) override { pointerCalls.push_back(show); }
  Point PointerPosition() override { return pointer; }
  uint32_t Ticks() override { return clock; }
  void OpenSound() override;
  int32_t LoadSound(const std::string& path) override;
  void PlaySound(int32_t buffer, bool looping) override;
  void ReleaseSound(int32_t buffer) override { buffers_.erase(buffer); }

  // --- Observer ---
  void NoteDraw(const Surface& picture, bool fast, const Rect& destination,
                const Rect& source) override;
  void NoteSound(int32_t slot) override { slotsPlayed.push_back(slot); }
  void NotePassEnd(const char* screen) override;
  void NoteProgramEnding() override;

 private:
  WindowEvents events_;
  std::map<int32_t, std::string> buffers_;
  int32_t nextBuffer_ = 1;
};

}  // namespace platform
