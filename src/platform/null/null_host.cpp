#include "platform/null/null_host.h"

#include <filesystem>
#include <thread>

#include "platform/formats/wav_reader.h"

namespace platform {

std::unique_ptr<Host> CreateGameHost(const GameHostSettings& settings) {
  return std::make_unique<NullHost>(settings);
}

NullHost::NullHost(const GameHostSettings& settings)
    : layer_({.focusPause = settings.focusPause,
              .clock = [this] { return Ticks(); },
              .screenshotFolder = {},
              .wallClock = {},
              .frameEnd = {},
              .markOnPicture = true}) {}

void NullHost::PumpMessages(PumpPoint point) {
  // A real backend translates its events here: layer_.Window(...) for focus and
  // minimise, layer_.KeyDown(...) for keys, events_.click for a click.
  if (layer_.TakeFullscreenToggle(point)) {
    // ... switch between the window and full screen.
  }
  if (point == PumpPoint::kFrameEnd && frames_ >= kFramesToClose && !closeAsked_ &&
      events_.closeRequest) {
    closeAsked_ = true;
    events_.closeRequest();
  }
}

void NullHost::WaitForMessages(uint32_t milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void NullHost::Present(const Surface& backBuffer) {
  const Surface& picture = layer_.Shown(backBuffer);
  (void)picture;  // ... shown in the window here, letterboxed (shared/letterbox.h)
  layer_.EndFrame();
  ++frames_;
}

uint32_t NullHost::Ticks() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

std::string NullHost::AppFolder() {
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);  // Linux's way
  return error ? "." : program.parent_path().string();
}

int32_t NullHost::LoadSound(const std::string& path) {
  LoadWavFile(path);  // the shared loader: a bad sound ends the game as on every host
  return nextBuffer_++;
}

}  // namespace platform
