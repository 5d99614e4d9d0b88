#include "platform/headless/headless_host.h"

#include <cstdio>
#include <ctime>

#include "platform/formats/wav_reader.h"
#include "platform/runtime/printable.h"
#include "platform/runtime/runtime_error.h"

namespace platform {

HeadlessHost::HeadlessHost()
    : layer({.focusPause = true,
             .clock = [this] { return clock; },
             .screenshotFolder = [this] { return screenshotFolder; },
             .wallClock = [] { return std::time_t{1798885530}; },
             .frameEnd = {},
             .markOnPicture = true}) {}

void HeadlessHost::PressKey(uint8_t code, bool alt) {
  layer.KeyDown(code, alt, false);
  if (!behaviour::Layer::IsHostKey(code)) keys[code] = 0x80;
}

void HeadlessHost::PumpMessages(PumpPoint point) {
  ++pumps;
  if (layer.Holding() && onHold) {
    ++holds;
    while (layer.Holding()) onHold();
  }
  // Scripted input arrives only in the pump that ends a frame, so that a click
  // always lands between the steps of two frames at a known place.
  if (point != PumpPoint::kFrameEnd) return;
  if (onFrameEndPump) onFrameEndPump();
  pending.HandOver(pointer, events_.click);
  if (closePending && events_.closeRequest) {
    closePending = false;
    events_.closeRequest();
  }
}

void HeadlessHost::ClickNow(int32_t x, int32_t y) {
  pointer = {x, y};
  if (events_.click) events_.click();
}

void HeadlessHost::ShowMessage(const std::string& text) {
  messages.push_back(text);
  if (echoMessages) std::fprintf(stderr, "vossik: %s\n", Printable(text, kMessageLimit).c_str());
}

void HeadlessHost::ReportError(const std::string& line) {
  errorLines.push_back(line);
  // The line quotes a path, which may hold any byte but a slash.
  if (echoMessages) std::fprintf(stderr, "vossik: %s\n", Printable(line, kMessageLimit).c_str());
}

void HeadlessHost::OpenDisplay() {
  if (failDisplay) RaiseCallFailed("no display is available");
  displayOpen = true;
}

void HeadlessHost::Present(const Surface& backBuffer) {
  shown.pixels = backBuffer.pixels;
  layer.Shown(backBuffer);
  ++presents;
}

void HeadlessHost::OpenKeyboard() {
  if (failKeyboard) RaiseCallFailed("no keyboard is available");
  keyboardOpen = true;
}

void HeadlessHost::OpenSound() {
  if (failSound) RaiseCallFailed("no sound device is available");
  soundOpen = true;
}

int32_t HeadlessHost::LoadSound(const std::string& path) {
  // The game host's own loader, so a replay that runs clean proves the files play.
  LoadWavFile(path);
  const auto slash = path.find_last_of("/\\");
  buffers_[nextBuffer_] = slash == std::string::npos ? path : path.substr(slash + 1);
  return nextBuffer_++;
}

void HeadlessHost::PlaySound(int32_t buffer, bool /*looping*/) {
  const auto found = buffers_.find(buffer);
  if (found == buffers_.end()) RaiseCallFailed("sound buffer is not loaded");
  soundsPlayed.push_back(buffer);
  soundFilesPlayed.push_back(found->second);
}

void HeadlessHost::NoteDraw(const Surface& picture, bool fast, const Rect& destination,
                            const Rect& source) {
  if (recordDraws) draws.push_back({picture.name, fast, destination, source});
}

void HeadlessHost::NotePassEnd(const char* screen) {
  if (onPassEnd) onPassEnd(screen);
  // Only the pass that just ended is kept, so a long run does not grow.
  soundsPlayed.clear();
  soundFilesPlayed.clear();
  slotsPlayed.clear();
  draws.clear();
}

void HeadlessHost::NoteProgramEnding() {
  if (onProgramEnding) onProgramEnding();
}

}  // namespace platform
