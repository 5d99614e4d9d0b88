// PLATFORM: Windows 7 and later (Wine too), 32- and 64-bit, built with MinGW-w64.
// LIMITATIONS: controllers through XInput only.
// DEPENDENCIES: the Windows API alone (user32, gdi32, dsound, winmm, shell32,
//   ole32), XInput looked up at run time; zlib, built in.
//
// The Windows host: the game in a real window on the Windows API alone, with the
// keyboard from window messages, GDI for the picture and DirectSound for sound.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef UNICODE
#define UNICODE
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <mmsystem.h>

#include <dsound.h>
#include <xinput.h>
// The game's own names win over the Windows API's macros of the same spelling.
#undef PlaySound

#include <exception>
#include <map>
#include <string>
#include <vector>

#include "platform/behaviour/layer.h"
#include "platform/host.h"
#include "platform/shared/frame_stats.h"
#include "platform/shared/key_latch.h"
#include "platform/shared/key_remap.h"
#include "platform/shared/letterbox.h"
#include "platform/shared/pad_map.h"
#include "platform/shared/settings_store.h"

namespace platform {

// Narrow texts are in the process's code page (UTF-8, by the manifest).
std::wstring Wide(const std::string& text);
std::string Narrow(const std::wstring& text);

// Seconds on the steady clock, for the --stats figures.
double SteadySeconds();

// win32_console.cpp: whether stdout and stderr reach the player (set up before main).
bool ConsoleOutputReady();

class Win32Host : public Host {
 public:
  explicit Win32Host(const GameHostSettings& settings);
  ~Win32Host() override;
  Win32Host(const Win32Host&) = delete;
  Win32Host& operator=(const Win32Host&) = delete;

  // win32_window.cpp
  void CreateForm(const WindowEvents& events) override;
  void ShowForm() override;

  // win32_system.cpp
  void PumpMessages(PumpPoint point) override;
  void WaitForMessages(uint32_t milliseconds) override;
  std::string AppFolder() override;
  std::vector<std::string> DataFolderPlaces() override;
  void ShowMessage(const std::string& text) override;
  void ReportError(const std::string& line) override;
  uint32_t Ticks() override;

  // win32_video.cpp
  void OpenDisplay() override;
  void Present(const Surface& backBuffer) override;
  void CloseDisplay() override;

  // win32_title.cpp
  void SetWindowTitle(const std::string& title) override;

  // win32_input.cpp
  void OpenKeyboard() override;
  void ReadKeyboard(KeyboardState& state) override;
  void CloseKeyboard() override;
  void ShowPointer(bool show) override;
  Point PointerPosition() override;

  // win32_sound.cpp
  void OpenSound() override;
  int32_t LoadSound(const std::string& path) override;
  void PlaySound(int32_t buffer, bool looping) override;
  void ReleaseSound(int32_t buffer) override;
  // Stops what sounds, or starts it again from where it stopped: the hold's pause.
  void PauseSounds(bool paused);
  // The buffer's sound plays now (for a tool's check that it waits for its frame).
  bool Sounding(int32_t buffer) const;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // Runs a game event; what it throws waits for the pump, never crosses Windows' frames.
  template <typename Event>
  void RunEvent(const Event& event);
  void RethrowPendingError();

  // win32_message.cpp
  void ShowPlayerBox(const std::string& message);

  // win32_controller.cpp
  void OpenControllers();
  void CloseControllers();
  void PollControllers();
  bool AnyControllerConnected() const;
  void MovePointerByStick(DWORD now);

  // win32_settings.cpp
  void LoadSettings();
  bool HandleSoundKey(uint8_t code, bool down, bool repeat);  // M, 9, 0: never the game's
  void KeepFullscreen();
  void ApplySoundLevel();
  void ReportSettingsProblem(const std::string& line);

  // win32_window.cpp
  void ToggleFullscreen();
  void FitWindow();  // the window's size and style for the current mode and monitor
  // win32_system.cpp
  void Hold();  // while the layer holds: messages only, no frame
  // win32_input.cpp
  bool HandleKey(UINT message, WPARAM wParam, LPARAM lParam);
  // win32_video.cpp
  void PaintFrame(HDC dc);
  void PaintSmooth(HDC dc, const Box& box, int factor);
  void Repaint();
  Box Letterbox() const;  // where the game sits in the client area
  // win32_sound.cpp
  struct Voice {
    IDirectSoundBuffer* buffer = nullptr;
    std::vector<uint8_t> samples;  // kept to refill a buffer that Windows took away
    bool paused = false;           // stopped by the hold while it sounded
    bool pausedLooping = false;
  };
  void OpenSoundDevice();
  void StartSound(int32_t buffer, bool looping);  // now: the frame that asked is shown
  void CloseSound();
  static HRESULT FillVoice(const Voice& voice);

  GameHostSettings settings_;
  SettingsStore kept_;  // the player's settings, kept between runs
  KeyRemap keyRemap_;
  WindowEvents events_;
  HWND window_ = nullptr;
  bool fullscreen_ = true;
  std::wstring title_ = L"Vossik";
  behaviour::Layer layer_;  // the hold, the host's keys, F12, the strip
  std::exception_ptr pendingError_;
  // The first failure reported, which the box names; the sound device's own failure
  // is only a note, as the game plays on in silence without it.
  std::string cause_;
  bool causeShown_ = false;
  std::string soundTrouble_;
  bool timerPeriodSet_ = false;
  FrameStats stats_;  // --stats

  // Display: the last frame's indices, shown through a 256-colour DIB.
  struct DibHeader {
    BITMAPINFOHEADER header;
    RGBQUAD colours[256];
  };
  bool displayOpen_ = false;
  bool hasFrame_ = false;
  DibHeader dib_{};
  std::vector<uint8_t> frame_;
  // The frame at a whole multiple, for the smooth last step of a scale that is not one.
  HDC upscaledDc_ = nullptr;
  HBITMAP upscaled_ = nullptr;
  HGDIOBJ upscaledOld_ = nullptr;
  int32_t upscale_ = 0;
  bool smoothScaling_ = true;
  int slowSmoothFrames_ = 0;

  // Input
  KeyLatch keys_;
  bool pointerShown_ = true;

  // Controllers, through XInput when Windows has it.
  using PadStateReader = DWORD(WINAPI*)(DWORD, XINPUT_STATE*);
  static constexpr DWORD kPadCount = 4;
  struct Pad {
    bool connected = false;
    bool tried = false;
    DWORD lastTry = 0;
    XINPUT_GAMEPAD last{};
  };
  HMODULE xinput_ = nullptr;
  PadStateReader getPadState_ = nullptr;
  Pad pads_[kPadCount];
  ControllerKeys padKeys_;
  DWORD lastPointerStep_ = 0;
  double pointerRestX_ = 0, pointerRestY_ = 0;  // a step's fraction of a pixel, kept for the next

  // Sound: one secondary buffer per sound, its id the key.
  IDirectSound8* sound_ = nullptr;
  std::map<int32_t, Voice> voices_;
  int32_t nextBuffer_ = 1;
};

}  // namespace platform
