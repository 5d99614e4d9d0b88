#include "platform/win32/win32_host.h"

#include <chrono>
#include <cstdio>

namespace platform {
namespace {

// Per-monitor aware, so that Windows never stretches (and blurs) the picture
// itself. The call is looked up, as older Windows versions lack it.
void BecomeDpiAware() {
  using SetContext = BOOL(WINAPI*)(HANDLE);
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  auto setContext = reinterpret_cast<SetContext>(
      reinterpret_cast<void*>(GetProcAddress(user32, "SetProcessDpiAwarenessContext")));
  // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2, then V1.
  if (setContext != nullptr && (setContext(reinterpret_cast<HANDLE>(-4)) != 0 ||
                                setContext(reinterpret_cast<HANDLE>(-3)) != 0)) {
    return;
  }
  SetProcessDPIAware();
}

}  // namespace

std::unique_ptr<Host> CreateGameHost(const GameHostSettings& settings) {
  (void)ConsoleOutputReady();  // links the console's set-up, which runs before main
  return std::make_unique<Win32Host>(settings);
}

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// win32_screenshot.cpp: Pictures\Vossik\, made when missing; empty when Windows has none.
std::string ScreenshotFolder();

Win32Host::Win32Host(const GameHostSettings& settings)
    : settings_(settings),
      kept_(DesktopSettingsPlace(settings.settingsFile)),
      layer_({.focusPause = settings.focusPause,
              .clock = [] { return static_cast<uint32_t>(timeGetTime()); },
              .screenshotFolder = ScreenshotFolder,
              .wallClock = {},
              .frameEnd = {.startSound = [this](int32_t buffer,
                                                bool looping) { StartSound(buffer, looping); },
                           .endKeyFrame = [this] { keys_.EndFrame(); },
                           .firstFrameShown = {}},
              .markOnPicture = true}) {
  stats_.NoteStart(SteadySeconds());
  LoadSettings();
  fullscreen_ = !settings.windowed && kept_.Current().fullscreen;
  BecomeDpiAware();
  // Millisecond clock and waits that end on the millisecond, not on a 15.6 ms tick.
  timerPeriodSet_ = timeBeginPeriod(1) == TIMERR_NOERROR;
  OpenControllers();
}

Win32Host::~Win32Host() {
  CloseControllers();
  CloseSound();
  CloseDisplay();
  // The game ended after a failure that no box told of (a missing picture ends it
  // in order, without a message): a player started from Explorer sees it here.
  if (!cause_.empty() && !causeShown_) ShowPlayerBox("");
  if (window_ != nullptr) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
  if (!pointerShown_) ShowPointer(true);
  if (timerPeriodSet_) timeEndPeriod(1);
  if (settings_.stats) {
    std::fputs(stats_.Report(ProcessCpuSeconds()).c_str(), stdout);
    std::fflush(stdout);
  }
}

}  // namespace platform
