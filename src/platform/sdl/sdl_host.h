// PLATFORM: the desktop through SDL 2: Linux (X11, Wayland), and wherever SDL runs.
// LIMITATIONS: refuses SDL's offscreen and dummy video drivers unless
//   SDL_VIDEODRIVER names them; a message box only where no terminal has the line.
// DEPENDENCIES: SDL2 (2.26 or later), SDL2_mixer (2.6 or later), X11 (optional:
//   a window destroyed from outside, full screen without a window manager), zlib.
//
// The SDL host: the game in a real window, with real keys, pointer, sound and a
// game controller.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <future>
#include <map>
#include <vector>

#include "platform/behaviour/layer.h"
#include "platform/host.h"
#include "platform/sdl/frame_scaler.h"
#include "platform/sdl/sdl_controller.h"
#include "platform/sdl/sdl_x11.h"
#include "platform/shared/frame_stats.h"
#include "platform/shared/key_latch.h"
#include "platform/shared/key_remap.h"
#include "platform/shared/settings_store.h"

namespace platform {

// The game's keyboard code of a key event: letters by their label, every other
// key by its place. 0 for a key the game has no code for.
uint8_t KeyCodeOf(const SDL_Keysym& key);

class SdlHost : public Host {
 public:
  explicit SdlHost(const GameHostSettings& settings);
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // sdl_system.cpp
  void CreateForm(const WindowEvents& events) override;
  void ShowForm() override;
  void PumpMessages(PumpPoint point) override;
  void WaitForMessages(uint32_t milliseconds) override;
  std::string AppFolder() override;
  uint32_t Ticks() override;
  void SetWindowTitle(const std::string& title) override;
  void SetPlaying(bool playing) override;

  // sdl_message.cpp
  void ShowMessage(const std::string& text) override;
  void ReportError(const std::string& line) override;

  // sdl_video.cpp
  void OpenDisplay() override;
  void Present(const Surface& backBuffer) override;
  void CloseDisplay() override;

  // sdl_input.cpp
  void OpenKeyboard() override;
  void ReadKeyboard(KeyboardState& state) override;
  void CloseKeyboard() override;
  void ShowPointer(bool show) override;
  Point PointerPosition() override;

  // sdl_sound.cpp
  void OpenSound() override;
  int32_t LoadSound(const std::string& path) override;
  void PlaySound(int32_t buffer, bool looping) override;
  void ReleaseSound(int32_t buffer) override;

 private:
  // sdl_system.cpp
  void HandleEvent(const SDL_Event& event);
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void RefuseHeadlessDrivers();  // sdl_message.cpp
  void TakeQuitSignal();
  void LoadIcon();
  void KeepFramesInWindowPixels();
  void MakeWindow(bool fullscreen);
  void CoverDesktop();  // full screen where no window manager runs
  void ToggleFullscreen();
  void ReplaceWindow(bool fullscreen);
  // An event waiting within `milliseconds` (-1: however long), taken into
  // `event` unless it is null.
  bool AwaitEvent(SDL_Event* event, int milliseconds);
  void Hold();
  int WindowScaleNow() const;  // the window's multiple of 800x600 on this desktop

  // sdl_settings.cpp
  void LoadSettings();
  bool HandleSoundKey(const SDL_Event& event);  // M, 9, 0: the host's, never the game's
  void KeepFullscreen();
  void ApplySoundLevel(int channel);   // -1: every channel
  void Note(const std::string& text);  // a short message for the player
  void ReportSettingsProblem(const std::string& line);

  // sdl_message.cpp
  void ShowBox(const std::string& box);  // waits for a click where a player can give one
  void ShowUntoldFailure();

  // sdl_video.cpp
  bool TakeWindowSurface();                  // false when the window has none to give
  void Repaint();                            // the whole window again, from what was shown last
  void ShowPicture(const Surface& picture);  // what changed of `picture` into the window
  bool CoversWindow(const std::vector<SDL_Rect>& rects) const;
  void StartPreparing();   // the new window's pixels faulted in on a thread of their own
  void FinishPreparing();  // before anything that may touch or free the window's pixels

  // sdl_sound.cpp
  void StartSound(int32_t buffer, bool looping);  // now: the frame that asked is shown
  Mix_Chunk* ReadyChunk(int32_t buffer);
  void WaitForConversions();

  // sdl_input.cpp
  static int WatchEvent(void* host, SDL_Event* event);
  void LatchEvent(const SDL_Event& event);
  void OpenControllers();
  void MoveControllerPointer();

  GameHostSettings settings_;
  SettingsStore kept_;  // the player's settings, kept between runs
  KeyRemap keyRemap_;
  std::chrono::steady_clock::time_point started_;
  WindowEvents events_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* icon_ = nullptr;
  std::string title_ = "Vossik";  // kept for the window that Alt+Enter makes anew
  bool fullscreen_ = true;
  bool windowGone_ = false;  // destroyed from outside
  behaviour::Layer layer_;   // the hold, the host's keys, F12, the strip, the boxes
  bool quitSignalTaken_ = false;

  // The display
  bool displayOpen_ = false;
  SDL_Surface* windowSurface_ = nullptr;  // what the scaler draws into (or its stand-in)
  SDL_Surface* standIn_ = nullptr;        // 32-bit copy for windows of another pixel depth
  FrameScaler scaler_;
  bool hasFrame_ = false;
  bool surfaceStale_ = true;     // the window changed size: take its surface afresh
  std::future<void> preparing_;  // FrameScaler::Prepare, until the first frame
  Uint32 wholeSentAt_ = 0;       // SDL's ticks when the whole window was last sent
  FrameStats stats_;

  // Input
  KeyLatch latch_;
  ControllerKeys controllerKeys_;
  std::map<SDL_JoystickID, SDL_GameController*> controllers_;
  uint32_t lastPointerMove_ = 0;
  bool controllersOpen_ = false;

  // Sound
  bool audioOpen_ = false;
  std::map<int32_t, Mix_Chunk*> chunks_;  // buffer id = mixer channel; none without a device
  std::map<int32_t, std::future<std::vector<Uint8>>> converting_;  // samples on their way
  std::map<int32_t, std::vector<Uint8>> samples_;  // what each chunk plays; it owns none
  int32_t nextBuffer_ = 0;
};

}  // namespace platform
