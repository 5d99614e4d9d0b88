// The window, its events, the clock and the system services.
#include "platform/runtime_error.h"
#include "platform/sdl/sdl_host.h"

namespace platform {

void SdlHost::CreateForm(const WindowEvents& events) {
  events_ = events;
  // Alt-tabbing away from the game should not minimise it.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    RaiseCallFailed(std::string("cannot start the video system: ") + SDL_GetError());
  }
  // Made at the desktop's size from the start, so that the screen is covered even
  // where no window manager carries out the switch to full screen.
  SDL_DisplayMode desktop{};
  int w = 800, h = 600, x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  if (SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) {
    w = desktop.w;
    h = desktop.h;
    x = y = 0;
  }
  window_ = SDL_CreateWindow("Vossik", x, y, w, h,
                             SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR |
                                 SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) {
    RaiseCallFailed(std::string("cannot create the window: ") + SDL_GetError());
  }
}

int32_t SdlHost::WindowHandle() {
  return window_ != nullptr ? static_cast<int32_t>(SDL_GetWindowID(window_)) : 0;
}

void SdlHost::ShowForm() {
  if (window_ == nullptr) return;
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
}

void SdlHost::PumpMessages(PumpPoint /*point*/) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) HandleEvent(event);
}

void SdlHost::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      if (events_.closeRequest) events_.closeRequest();
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && events_.click) events_.click();
      break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT) != 0 &&
          event.key.repeat == 0) {
        ToggleFullscreen();
      }
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        RenderFrame();
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      RenderFrame();
      break;
    default:
      break;
  }
}

void SdlHost::WaitForMessages(uint32_t milliseconds) {
  SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds));
}

std::string SdlHost::AppFolder() {
  char* base = SDL_GetBasePath();
  if (base == nullptr) return ".";
  std::string folder(base);
  SDL_free(base);
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder;
}

uint32_t SdlHost::Ticks() {
  return SDL_GetTicks();
}

}  // namespace platform
