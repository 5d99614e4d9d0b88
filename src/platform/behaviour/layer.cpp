/*
 * Holds the state a host shares between its window, keys, pictures, sounds and failure reports. A
 * game picture goes through Shown, which keeps a plain copy and returns it decorated with the note
 * strip; EndFrame then starts the waiting sounds and runs the host's jobs. Screenshots and
 * ShownAgain work from that kept copy. Requests for a redraw or a fullscreen switch are stored as
 * flags until the host takes them.
 */
#include "platform/behaviour/layer.h"

#include <cstdio>

#include "platform/behaviour/screenshot_file.h"
#include "platform/runtime/printable.h"
#include "platform/shared/key_table.h"

namespace platform::behaviour {
namespace {

// The layer constructed last, which the free functions ShowNote and SetMark reach; null makes them
// do nothing.
Layer* running = nullptr;

}  // namespace

uint8_t LetterKeyCode(char letter) {
  if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  if (letter < 'a' || letter > 'z') return 0;
  // The key table names each letter's place as a browser does: KeyA to KeyZ.
  const char name[] = {'K', 'e', 'y', static_cast<char>(letter - 'a' + 'A')};
  // The array has no terminating null, so its length of 4 is passed explicitly; 'y' and 'Y' both
  // look up "KeyY".
  return KeyCodeFromDomCode(std::string_view(name, sizeof name));
}

Layer::Layer(LayerSettings settings) : settings_(std::move(settings)) {
  running = this;
}

Layer::~Layer() {
  if (running == this) running = nullptr;
}

// Copies the running state but not settings_, so this layer keeps its own callbacks. A new state
// field has to be added here too.
Layer& Layer::operator=(const Layer& other) {
  if (this == &other) return *this;
  unfocused_ = other.unfocused_;
  minimised_ = other.minimised_;
  gone_ = other.gone_;
  wholeRedraw_ = other.wholeRedraw_;
  toggleWanted_ = other.toggleWanted_;
  strip_ = other.strip_;
  frame_ = other.frame_;
  hasFrame_ = other.hasFrame_;
  sounds_ = other.sounds_;
  firstFrameEnded_ = other.firstFrameEnded_;
  firstReport_ = other.firstReport_;
  reportBoxed_ = other.reportBoxed_;
  return *this;
}

void Layer::Window(WindowChange change) {
  // The note follows changes of Holding, not single events: losing focus and then being minimised
  // shows it once, and it is dropped only when both have ended or the window is gone.
  const bool wasHolding = Holding();
  switch (change) {
    case WindowChange::kFocusLost:
      unfocused_ = true;
      break;
    case WindowChange::kFocusGained:
      unfocused_ = false;
      break;
    case WindowChange::kMinimised:
      minimised_ = true;
      break;
    case WindowChange::kRestored:
      minimised_ = false;
      wholeRedraw_ = true;
      break;
    case WindowChange::kExposed:
    case WindowChange::kResized:
      wholeRedraw_ = true;
      break;
    case WindowChange::kGone:
      gone_ = true;
      break;
  }
  if (!wasHolding && Holding()) ShowNote(kHeldNote);
  if (wasHolding && !Holding()) strip_.Drop(kHeldNote);
}

bool Layer::Holding() const {
  return settings_.focusPause && (unfocused_ || minimised_) && !gone_;
}

// Reading clears the flag, so several exposures before one call lead to a single redraw.
bool Layer::TakeWholeRedraw() {
  const bool due = wholeRedraw_;
  wholeRedraw_ = false;
  return due;
}

HostKey Layer::KeyDown(uint8_t code, bool alt, bool repeat) {
  if (repeat) return HostKey::kNone;  // a key held down asks once
  if (code == kKeyF12) {
    SaveScreenshot();
    return HostKey::kScreenshot;
  }
  if (alt && (code == kKeyEnter || code == kKeypadEnter)) {
    // A flag rather than a count: two presses before the frame ends still give one switch, which
    // TakeFullscreenToggle hands out.
    toggleWanted_ = true;
    return HostKey::kToggleFullscreen;
  }
  return HostKey::kNone;
}

bool Layer::TakeFullscreenToggle(PumpPoint point) {
  // At another pump point the request stays pending until the frame end.
  if (!toggleWanted_ || point != PumpPoint::kFrameEnd) return false;
  toggleWanted_ = false;
  return true;
}

const Surface& Layer::Shown(const Surface& game) {
  // A picture of another size is still decorated and returned, but the kept copy remains the
  // earlier one. The copy is taken before decoration, so notes do not appear in screenshots.
  if (game.width == frame_.width && game.height == frame_.height) {
    frame_.pixels = game.pixels;
    hasFrame_ = true;
  }
  return strip_.Decorate(game, Now());
}

void Layer::EndFrame() {
  const FrameEndJobs& jobs = settings_.frameEnd;
  sounds_.StartAll(jobs.startSound);
  if (jobs.endKeyFrame) jobs.endKeyFrame();
  if (!firstFrameEnded_) {
    // Set before the job runs, so a job that throws is not run again. A sound start that throws
    // earlier leaves the flag unset, and the job waits for a later frame.
    firstFrameEnded_ = true;
    if (jobs.firstFrameShown) jobs.firstFrameShown();
  }
}

// Decorates the kept frame for the current time, so the strip can change while the game draws
// nothing new.
const Surface& Layer::ShownAgain() {
  return strip_.Decorate(frame_, Now());
}

void Layer::SaveScreenshot() {
  if (!hasFrame_) {
    ShowNote(kNoFrameNote);
    std::fprintf(stderr, "vossik: no frame is on screen yet to save\n");
    return;
  }
  const std::string folder = settings_.screenshotFolder ? settings_.screenshotFolder() : "";
  if (folder.empty()) {
    ShowNote("Screenshot not saved: there is no folder for it");
    std::fprintf(stderr, "vossik: no folder to save the screenshot in\n");
    return;
  }
  const std::time_t when = settings_.wallClock ? settings_.wallClock() : std::time(nullptr);
  // The full name is needed because the member SaveScreenshot hides the free function.
  const ScreenshotResult result = platform::behaviour::SaveScreenshot(frame_, folder, when);
  ShowNote(result.note);
  std::fprintf(stderr, "vossik: %s\n", Printable(result.line, kMessageLimit).c_str());
}

void Layer::NoteReport(const std::string& line) {
  // The game plays on in silence after this one: it is no failure to box.
  static constexpr std::string_view kPlaysOn = "; playing without sound";
  if (line.size() >= kPlaysOn.size() && line.ends_with(kPlaysOn)) return;
  // Only the first failure is kept; later ones do not replace it.
  if (firstReport_.empty()) firstReport_ = line;
}

// With a first report "A" and message "B" the box reads A, a blank line, then B; equal texts
// appear once.
std::string Layer::BoxText(const std::string& message) {
  reportBoxed_ = true;
  if (firstReport_.empty() || firstReport_ == message) return message;
  return firstReport_ + "\n\n" + message;
}

// Returns the first report if BoxText was never called, and only once, since it marks the report
// as told.
std::string Layer::UntoldFailure() {
  if (reportBoxed_ || firstReport_.empty()) return "";
  reportBoxed_ = true;
  return firstReport_;
}

void ShowNote(const std::string& text) {
  if (running != nullptr) running->ShowNote(text);
}

void SetMark(const std::string& mark) {
  if (running != nullptr) running->SetMark(mark);
}

}  // namespace platform::behaviour
