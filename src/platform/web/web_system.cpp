// The page as the game's window: its events, the clock, the wait that gives
// the thread back to the browser, and messages shown on the page.
#include <emscripten.h>

#include <cstdint>
#include <cstdio>

#include "platform/web/web_host.h"

namespace platform {
namespace {

// The page's own script (page/vossik.html) defines VossikPage.
EM_JS(void, PageShowGame, (), { VossikPage.showGame(); });
EM_JS(void, PageShowMessage, (const char* text), { VossikPage.showMessage(UTF8ToString(text)); });
EM_JS(void, PageReportError, (const char* line), { VossikPage.reportError(UTF8ToString(line)); });
EM_JS(void, PageNotePass, (const char* screen, const char* prompt),
      { VossikPage.notePass(UTF8ToString(screen), UTF8ToString(prompt)); });
EM_JS(void, PageNoteEnding, (), { VossikPage.noteEnding(); });
EM_JS(void, PageSetTitle, (const char* title), { VossikPage.setTitle(UTF8ToString(title)); });
// Hidden, or the page's share box open: the game holds.
EM_JS(int, PageHeld, (), { return VossikPage.held() ? 1 : 0; });

// The one host on the page, for the page's controls to reach.
WebHost* pageHost = nullptr;

}  // namespace

// Called by the page's touch controls and gamepad reader with a keyboard code.
extern "C" {
EMSCRIPTEN_KEEPALIVE void vossik_press_key(int code) {
  if (pageHost && code > 0 && code < 256) pageHost->PressKey(static_cast<uint8_t>(code));
}
EMSCRIPTEN_KEEPALIVE void vossik_release_key(int code) {
  if (pageHost && code > 0 && code < 256) pageHost->ReleaseKey(static_cast<uint8_t>(code));
}
EMSCRIPTEN_KEEPALIVE void vossik_release_all_keys() {
  if (pageHost) pageHost->ReleaseAllKeys();
}
}

std::unique_ptr<Host> CreateGameHost(const GameHostSettings& settings) {
  return std::make_unique<WebHost>(settings);
}

// No screenshots on the page: F12 stays the browser's.
WebHost::WebHost(const GameHostSettings& settings)
    : layer_({.focusPause = settings.focusPause,
              .clock =
                  [] { return static_cast<uint32_t>(static_cast<uint64_t>(emscripten_get_now())); },
              .screenshotFolder = {},
              .wallClock = {},
              .frameEnd = {.startSound = [this](int32_t buffer,
                                                bool looping) { StartSound(buffer, looping); },
                           .endKeyFrame = [this] { keys_.EndFrame(); },
                           .firstFrameShown = {}},
              .markOnPicture = false}) {
  pageHost = this;
}

WebHost::~WebHost() {
  if (pageHost == this) pageHost = nullptr;
  // A game stopped by an exception (a watched game the watcher stops) never
  // closes its display: its page handlers must not outlive this host, as the
  // next game's page fires a resize before that game opens its own display.
  StopListening();
  WebHost::CloseDisplay();
  while (!soundNames_.empty()) ReleaseSound(soundNames_.begin()->first);
}

void WebHost::CreateForm(const WindowEvents& events) {
  events_ = events;
  ListenToInput();
}

void WebHost::ShowForm() {
  PageShowGame();
  // The stage has a size only now that it is shown.
  if (displayOpen_) FitPage();
}

void WebHost::PumpMessages(PumpPoint /*point*/) {
  // While the page is hidden (or its share box open) the game holds where it is:
  // no frame passes, and it goes on from the same frame when the player comes
  // back. The layer holds as for the desktop's minimised window.
  layer_.Window(PageHeld() != 0 ? behaviour::WindowChange::kMinimised
                                : behaviour::WindowChange::kRestored);
  (void)layer_.TakeWholeRedraw();  // the canvas keeps its picture
  while (layer_.Holding()) {
    if (layer_.StripChanged() && hasFrame_) ShowFrame(layer_.ShownAgain());
    emscripten_sleep(100);
    if (PageHeld() == 0) layer_.Window(behaviour::WindowChange::kRestored);
  }
  ReadGamepads();
  // The browser has run its event handlers while the game slept; they only
  // queued what came in, and the game sees it here, as from a message queue.
  clicks_.HandOver(pointer_, events_.click);
}

void WebHost::WaitForMessages(uint32_t milliseconds) {
  // Suspends the game and returns to the browser's event loop until then.
  emscripten_sleep(milliseconds);
}

void WebHost::NoteProgramEnding() {
  PageNoteEnding();
}

void WebHost::SetWindowTitle(const std::string& title) {
  PageSetTitle(title.c_str());
}

void WebHost::ShowMessage(const std::string& text) {
  PageShowMessage(text.c_str());
}

void WebHost::ReportError(const std::string& line) {
  PageReportError(line.c_str());
}

uint32_t WebHost::Ticks() {
  // performance.now(), whole milliseconds, wrapping at 32 bits as the game expects.
  return static_cast<uint32_t>(static_cast<uint64_t>(emscripten_get_now()));
}

void WebHost::NoteDraw(const Surface& picture, bool /*fast*/, const Rect& /*destination*/,
                       const Rect& /*source*/) {
  // The pause sign and the end panels are the times the game waits for F1 or Y / N.
  if (picture.name == "pause.bmp") prompt_ = "pause";
  if (picture.name == "youwin.bmp" || picture.name == "youlose.bmp") prompt_ = "end";
}

void WebHost::NotePassEnd(const char* screen) {
  PageNotePass(screen, prompt_);
  prompt_ = "";
}

}  // namespace platform
