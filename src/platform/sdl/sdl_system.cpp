// The window, its events, the clock and the system services.
#include <algorithm>

#include "platform/formats/bitmap_reader.h"
#include "platform/picture/screen_size.h"
#include "platform/runtime/runtime_error.h"
#include "platform/sdl/quiet_stderr.h"
#include "platform/sdl/sdl_host.h"
#include "platform/sdl/sdl_x11.h"
#include "platform/shared/palette_pixels.h"
#include "platform/shared/quit_signals.h"
#include "platform/system.h"

namespace platform {
namespace {
constexpr int kWindowWidth = kGameWidth;
constexpr int kWindowHeight = kGameHeight;
}  // namespace

void SdlHost::CreateForm(const WindowEvents& events) {
  events_ = events;
  // Alt-tabbing away from the game should not minimise it.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // SDL would hold the screensaver off from its start; the game does only in play.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The window's class (X11) and app id (Wayland) name the desktop entry, so a
  // desktop groups the running game under its menu entry and shows its icon.
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", VOSSIK_APP_ID, 0);
  SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", VOSSIK_APP_ID, 0);
  int started = 0;
  {
    // The display libraries SDL tries in turn print their own complaints when
    // there is no display; the game's one line says what to do.
    const QuietStderr quiet;
    started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  if (started != 0) {
    RaiseCallFailed(std::string("cannot start the video system: ") + SDL_GetError());
  }
  RefuseHeadlessDrivers();
  KeepFramesInWindowPixels();
  LoadIcon();
  SDL_AddEventWatch(&SdlHost::WatchEvent, this);
  MakeWindow(!settings_.windowed);
  WatchX11(window_);
}

// Where the video driver gives a window pixels of its own, frames go straight
// into them: no OpenGL context to probe and create at start-up, and no texture
// upload of the whole screen per frame. Elsewhere (Wayland has no such pixels)
// SDL's renderer carries the window's surface in a streaming texture. SDL reads
// the hint when the first window surface is made.
void SdlHost::KeepFramesInWindowPixels() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver != nullptr ? driver : "";
  for (const char* own : {"x11", "windows", "cocoa", "offscreen", "dummy"}) {
    if (name == own) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
}

// The window's icon, read by the game's own loader (so a bad file can neither
// hang nor crash the start); a window without one is no fault.
void SdlHost::LoadIcon() {
  constexpr int kIconSize = 64;
  SurfaceRef picture;
  try {
    picture = LoadBitmapFile(DataFolder() + "/icon.bmp", kIconSize, kIconSize);
  } catch (const RuntimeError&) {
    return;
  }
  icon_ = SDL_CreateRGBSurfaceWithFormat(0, kIconSize, kIconSize, 32, SDL_PIXELFORMAT_ARGB8888);
  if (icon_ == nullptr) return;
  const auto pixels = KeyedPalettePixels({16, 8, 0, 0xFF000000u});  // ARGB8888
  for (int y = 0; y < kIconSize; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(icon_->pixels) + y * icon_->pitch);
    for (int x = 0; x < kIconSize; ++x) row[x] = pixels[picture->Row(y)[x]];
  }
}

// Full screen is a normal window in the window manager's full-screen state, so a
// player who looked away can always come back through the taskbar or Alt+Tab. The
// window is made at its windowed size: the manager then changes its geometry on
// going full screen, which is what SDL waits for (a window already at the
// desktop's size would make it wait out its whole timeout), and it remembers that
// size for Alt+Enter. With no window manager nobody carries out a change of
// state, so full screen is a borderless window at the desktop's size, made so
// before it is shown.
void SdlHost::MakeWindow(bool fullscreen) {
  fullscreen_ = fullscreen;
  window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             kWindowWidth, kWindowHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) {
    RaiseCallFailed(std::string("cannot create the window: ") + SDL_GetError());
  }
  if (icon_ != nullptr) SDL_SetWindowIcon(window_, icon_);
  if (fullscreen) {
    if (WithoutWindowManager(window_)) {
      CoverDesktop();
    } else {
      SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
  }
  surfaceStale_ = true;
}

void SdlHost::CoverDesktop() {
  SDL_DisplayMode desktop{};
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0 || desktop.w <= 0 || desktop.h <= 0) return;
  SDL_SetWindowBordered(window_, SDL_FALSE);
  SDL_SetWindowResizable(window_, SDL_FALSE);
  SDL_SetWindowPosition(window_, 0, 0);
  SDL_SetWindowSize(window_, desktop.w, desktop.h);
}

void SdlHost::SetWindowTitle(const std::string& title) {
  title_ = title;
  if (window_ != nullptr) SDL_SetWindowTitle(window_, title_.c_str());
}

void SdlHost::SetPlaying(bool playing) {
  if (playing) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
    LetX11ScreenSaverRun(window_);
  }
}

void SdlHost::ShowForm() {
  if (window_ == nullptr) return;
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  FocusWithoutWindowManager(window_);
  // Queued now, the window's first exposure is timed before its first frame,
  // which covers it (HandleEvent).
  SDL_PumpEvents();
  if (displayOpen_) StartPreparing();
}

void SdlHost::PumpMessages(PumpPoint point) {
  FinishPreparing();  // an event may give the window new pixels
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) HandleEvent(event);
  TakeQuitSignal();
  // Just after a flip the next one is a whole frame's wait away, and that wait
  // counts from the flip: time for the window manager's round trips and for the
  // new size's first picture, with no flip put off.
  if (layer_.TakeFullscreenToggle(point)) ToggleFullscreen();
  if (layer_.Holding()) Hold();
  MoveControllerPointer();
}

// While the player looks away the game holds (the layer says when): no frame
// passes, so neither the dog nor a held throw goes on without them, and a
// recording gets no frames they did not see. It goes on from the same frame,
// with the keys as they are then. The strip tells a player who glances back.
void SdlHost::Hold() {
  if (audioOpen_) Mix_Pause(-1);
  SDL_Event event;
  while (layer_.Holding()) {
    if (layer_.StripChanged() && hasFrame_ && TakeWindowSurface()) ShowPicture(layer_.ShownAgain());
    // Looking up now and then for a signal, which sends no event.
    if (AwaitEvent(&event, 100)) HandleEvent(event);
    TakeQuitSignal();
  }
  if (audioOpen_) Mix_Resume(-1);
  stats_.NoteHold();
}

// A signal asks the game to quit as closing the window does, once.
void SdlHost::TakeQuitSignal() {
  if (platform::QuitSignalled() == 0 || quitSignalTaken_) return;
  quitSignalTaken_ = true;
  if (events_.closeRequest) events_.closeRequest();
}

void SdlHost::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      if (events_.closeRequest) events_.closeRequest();
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && events_.click) events_.click();
      break;
    case SDL_CONTROLLERBUTTONUP:
      if (ControllerKeys::IsClickButton(event.cbutton.button) && events_.click) events_.click();
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
      OpenControllers();
      break;
    case SDL_KEYDOWN:
      layer_.KeyDown(KeyCodeOf(event.key.keysym), (event.key.keysym.mod & KMOD_ALT) != 0,
                     event.key.repeat != 0);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.windowID == SDL_GetWindowID(window_)) HandleWindowEvent(event.window);
      break;
    case SDL_SYSWMEVENT:
      if (IsX11WindowDestroyed(event, window_)) {
        windowGone_ = true;
        layer_.Window(behaviour::WindowChange::kGone);
        if (events_.closeRequest) events_.closeRequest();
      }
      break;
    default:
      break;
  }
}

// The window's news for the layer; whatever may have lost the window's pixels
// (a restore, a change of size, even to the same size) draws the whole frame
// again into pixels taken afresh: SDL may have made new ones at the same address.
void SdlHost::HandleWindowEvent(const SDL_WindowEvent& event) {
  using behaviour::WindowChange;
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      layer_.Window(WindowChange::kFocusLost);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      layer_.Window(WindowChange::kFocusGained);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      layer_.Window(WindowChange::kMinimised);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      layer_.Window(WindowChange::kRestored);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      layer_.Window(WindowChange::kResized);
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      // An exposure queued before the whole window was last sent is covered by it
      // (the first one comes in just after the window is shown).
      if (!(hasFrame_ && SDL_TICKS_PASSED(wholeSentAt_, event.timestamp + 1))) {
        layer_.Window(WindowChange::kExposed);
      }
      break;
    default:
      break;
  }
  if (layer_.TakeWholeRedraw()) {
    surfaceStale_ = true;
    Repaint();
  }
}

void SdlHost::ToggleFullscreen() {
  if (window_ == nullptr || windowGone_) return;
  if (WithoutWindowManager(window_)) {
    ReplaceWindow(!fullscreen_);
    return;
  }
  // A window manager carries out the change on the same window, and gives it
  // back the windowed size and place it had.
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  surfaceStale_ = true;
}

// With no window manager to carry out a change of state, only a new window,
// made for the other mode from the start, gets it right.
void SdlHost::ReplaceWindow(bool fullscreen) {
  SDL_Window* old = window_;
  MakeWindow(fullscreen);
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  FocusWithoutWindowManager(window_);
  SDL_DestroyWindow(old);
  // The old window's focus and state are the old window's; the new one tells its own.
  layer_.Window(behaviour::WindowChange::kFocusGained);
  layer_.Window(behaviour::WindowChange::kRestored);
  (void)layer_.TakeWholeRedraw();
  windowSurface_ = nullptr;
  Repaint();
}

void SdlHost::WaitForMessages(uint32_t milliseconds) {
  FinishPreparing();
  // A pointer driven by a stick moves in small steps, not once a frame.
  if (controllerKeys_.PointerMoving() && milliseconds > 16) milliseconds = 16;
  AwaitEvent(nullptr, static_cast<int>(milliseconds));
}

// While a joystick is plugged in, SDL's own wait looks for events every
// millisecond: 1.5 to 2.5 % of a core spent waiting. Looking in steps, it is a
// fifth of that; the game reads its input once a frame, after the wait, and
// a step never runs past the time asked for.
bool SdlHost::AwaitEvent(SDL_Event* event, int milliseconds) {
  if (SDL_NumJoysticks() == 0) return SDL_WaitEventTimeout(event, milliseconds) != 0;
  constexpr int kStepMs = 16;  // the steps of a pointer that a stick moves
  const Uint32 start = SDL_GetTicks();
  for (;;) {
    if (SDL_PollEvent(event) != 0) return true;
    const int waited = static_cast<int>(SDL_GetTicks() - start);
    if (milliseconds >= 0 && waited >= milliseconds) return false;
    const int step = milliseconds < 0 ? kStepMs : std::min(kStepMs, milliseconds - waited);
    SDL_Delay(static_cast<Uint32>(step));
  }
}

std::string SdlHost::AppFolder() {
  char* base = SDL_GetBasePath();
  if (base == nullptr) return ".";
  std::string folder(base);
  SDL_free(base);
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder;
}

// Milliseconds since the system started, as the game's clock is: counted from
// SDL's start instead, the first frame would wait until 100 ms after it.
uint32_t SdlHost::Ticks() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

}  // namespace platform
