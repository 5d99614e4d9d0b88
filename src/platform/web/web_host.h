// PLATFORM: a browser page, built with emscripten (ASYNCIFY for the frame wait).
// LIMITATIONS: holds only while the page is hidden (the page's own controls and
//   its full screen take the window's focus without a sign of handing it back);
//   no screenshots (F12 stays the browser's); full screen only from a key's own handler.
// DEPENDENCIES: emscripten's html5.h, Web Audio, the page's JavaScript (page/).
//
// The web host: the game on a page, through emscripten's html5.h and small
// pieces of JavaScript. One canvas shows the frame, the page's keyboard,
// mouse and touch are the input, Web Audio plays the sounds, and the frame
// wait hands the thread back to the browser. It watches the game too, for the
// page's touch controls, which offer what the pass drew a prompt for.
#pragma once

#include <emscripten/html5.h>

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/behaviour/layer.h"
#include "platform/host.h"
#include "platform/observer.h"
#include "platform/shared/key_latch.h"
#include "platform/shared/letterbox.h"
#include "platform/shared/pad_map.h"
#include "platform/shared/pointer_queue.h"
#include "platform/shared/settings.h"

namespace platform {

// web_settings.cpp: the page's settings, shared by the host and the page's Mute.
// A sound key's press, kept and shown; false for any other key.
bool PressPageSoundKey(std::string_view keyName);
const Settings& PageSettingsNow();

class WebHost : public Host, public Observer {
 public:
  explicit WebHost(const GameHostSettings& settings = {});
  ~WebHost() override;
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  // web_system.cpp
  void CreateForm(const WindowEvents& events) override;
  void ShowForm() override;
  void PumpMessages(PumpPoint point) override;
  void WaitForMessages(uint32_t milliseconds) override;
  std::string AppFolder() override { return "/"; }
  std::vector<std::string> DataFolderPlaces() override { return {"/data"}; }
  void ShowMessage(const std::string& text) override;
  void ReportError(const std::string& line) override;
  uint32_t Ticks() override;
  // A watched game's mark ("Vossik (watching, 2x)") as the page's title and in its toolbar.
  void SetWindowTitle(const std::string& title) override;
  // Observer: which of the game's prompts a pass drew, for the page's touch
  // controls, and the program's end, which the page notes.
  void NoteDraw(const Surface& picture, bool fast, const Rect& destination,
                const Rect& source) override;
  void NotePassEnd(const char* screen) override;
  void NoteProgramEnding() override;

  // The page's own controls and the gamepad press the same keys as the keyboard.
  void PressKey(uint8_t code) { keys_.Press(code); }
  void ReleaseKey(uint8_t code) { keys_.Release(code); }
  // Every key let go; a controller button still held is pressed again at the next pump.
  void ReleaseAllKeys() {
    keys_.ReleaseAll();
    controller_ = ControllerKeys{};
    pads_ = {};
  }

  // web_video.cpp
  void OpenDisplay() override;
  void Present(const Surface& backBuffer) override;
  void CloseDisplay() override;

  // web_input.cpp
  void OpenKeyboard() override {}
  void ReadKeyboard(KeyboardState& state) override { keys_.Read(state); }
  void CloseKeyboard() override { keys_.ReleaseAll(); }
  void ShowPointer(bool show) override;
  Point PointerPosition() override { return pointer_; }

  // web_sound.cpp
  void OpenSound() override;
  int32_t LoadSound(const std::string& path) override;
  void PlaySound(int32_t buffer, bool looping) override;
  void ReleaseSound(int32_t buffer) override;

 private:
  void StartSound(int32_t buffer, bool looping);  // web_sound.cpp: now, with its frame
  // web_input.cpp
  void ListenToInput();
  void StopListening();
  void MovePointer(double cssX, double cssY);
  void QueueClick();  // at the pointer, drawn to a round button it only just missed
  static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* host);
  static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* host);
  static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* host);
  static EM_BOOL OnBlur(int type, const EmscriptenFocusEvent* event, void* host);
  void ShowFrame(const Surface& picture);  // web_video.cpp

  // web_gamepad.cpp
  void ReadGamepads();

  // web_video.cpp
  void FitPage();  // places the canvas for the page's size now
  static EM_BOOL OnResize(int type, const EmscriptenUiEvent* event, void* host);
  static EM_BOOL OnFullscreenChange(int type, const EmscriptenFullscreenChangeEvent* event,
                                    void* host);

  WindowEvents events_;
  behaviour::Layer layer_;  // the hold, the host's keys, the strip
  KeyLatch keys_;
  static constexpr int kMostGamepads = 8;
  struct PadState {  // a controller as the last pump read it
    bool connected = false;
    std::array<bool, 17> buttons{};
    std::array<int16_t, 4> axes{};
  };
  ControllerKeys controller_;  // every controller's buttons and sticks, as held keys
  std::array<PadState, kMostGamepads> pads_{};
  PointerQueue clicks_;  // delivered by the next pump
  Point pointer_{400, 300};
  Box box_;                  // where the game sits on the page, in device pixels
  double pixelRatio_ = 1.0;  // device pixels per CSS pixel
  bool listening_ = false;
  bool displayOpen_ = false;
  bool hasFrame_ = false;
  const char* prompt_ = "";                    // "pause", "end" or "" as the pass being drawn shows
  std::vector<uint8_t> lastFrame_;             // the indices last shown
  std::vector<uint32_t> rgba_;                 // the frame as the canvas takes it
  std::map<int32_t, std::string> soundNames_;  // buffer id to file name, for the page
  int32_t nextBuffer_ = 1;
  bool soundOpen_ = false;
};

}  // namespace platform
