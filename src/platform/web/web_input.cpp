// Keyboard by keyboard code through the shared key table, latched so that a
// tap between two frames is seen; mouse and touch mapped through the letterbox.
#include <emscripten.h>

#include <string_view>

#include "platform/key_table.h"
#include "platform/web/web_host.h"

namespace platform {
namespace {

constexpr const char* kStage = "#stage";  // the element the game fills, bars included
const char* const kWindow = EMSCRIPTEN_EVENT_TARGET_WINDOW;

EM_JS(void, PageToggleFullscreen, (), { VossikPage.toggleFullscreen(); });
EM_JS(void, PageShowPointer, (int show),
      { document.getElementById("stage").style.cursor = show ? "" : "none"; });

// Keys whose browser default (scrolling the page, opening help) would get in the way of play.
bool KeepFromBrowser(std::string_view code) {
  return code == "Space" || code == "ArrowUp" || code == "ArrowDown" || code == "ArrowLeft" ||
         code == "ArrowRight" || code == "F1";
}

}  // namespace

void WebHost::ListenToInput() {
  if (listening_) return;
  emscripten_set_keydown_callback(kWindow, this, true, OnKey);
  emscripten_set_keyup_callback(kWindow, this, true, OnKey);
  emscripten_set_blur_callback(kWindow, this, true, OnBlur);
  emscripten_set_mousemove_callback(kStage, this, true, OnMouse);
  emscripten_set_mouseup_callback(kStage, this, true, OnMouse);
  emscripten_set_touchstart_callback(kStage, this, true, OnTouch);
  emscripten_set_touchmove_callback(kStage, this, true, OnTouch);
  emscripten_set_touchend_callback(kStage, this, true, OnTouch);
  listening_ = true;
}

void WebHost::StopListening() {
  if (!listening_) return;
  emscripten_set_keydown_callback(kWindow, nullptr, true, nullptr);
  emscripten_set_keyup_callback(kWindow, nullptr, true, nullptr);
  emscripten_set_blur_callback(kWindow, nullptr, true, nullptr);
  emscripten_set_mousemove_callback(kStage, nullptr, true, nullptr);
  emscripten_set_mouseup_callback(kStage, nullptr, true, nullptr);
  emscripten_set_touchstart_callback(kStage, nullptr, true, nullptr);
  emscripten_set_touchmove_callback(kStage, nullptr, true, nullptr);
  emscripten_set_touchend_callback(kStage, nullptr, true, nullptr);
  listening_ = false;
}

EM_BOOL WebHost::OnKey(int type, const EmscriptenKeyboardEvent* event, void* host) {
  auto& self = *static_cast<WebHost*>(host);
  const std::string_view code(event->code);
  if (type == EMSCRIPTEN_EVENT_KEYDOWN && event->altKey &&
      (code == "Enter" || code == "NumpadEnter")) {
    if (!event->repeat) PageToggleFullscreen();
    return true;
  }
  const uint8_t key = KeyCodeFromDomCode(code);
  if (key != 0) {
    if (type == EMSCRIPTEN_EVENT_KEYDOWN) {
      self.keys_.Press(key);
    } else {
      self.keys_.Release(key);
    }
  }
  return KeepFromBrowser(code);
}

EM_BOOL WebHost::OnBlur(int /*type*/, const EmscriptenFocusEvent* /*event*/, void* host) {
  // Keys released while the page is away are never reported: let go of them all.
  static_cast<WebHost*>(host)->keys_.ReleaseAll();
  return false;
}

void WebHost::MovePointer(double cssX, double cssY) {
  pointer_ = ToGamePixels(cssX * pixelRatio_, cssY * pixelRatio_, box_);
}

EM_BOOL WebHost::OnMouse(int type, const EmscriptenMouseEvent* event, void* host) {
  auto& self = *static_cast<WebHost*>(host);
  self.MovePointer(event->targetX, event->targetY);
  if (type == EMSCRIPTEN_EVENT_MOUSEUP && event->button == 0)
    self.clicks_.push_back({self.pointer_});
  return false;
}

EM_BOOL WebHost::OnTouch(int type, const EmscriptenTouchEvent* event, void* host) {
  auto& self = *static_cast<WebHost*>(host);
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event->touches[i];
    if (!touch.isChanged) continue;
    self.MovePointer(touch.targetX, touch.targetY);
    // A finger lifted is a click where it was, as a mouse button let go.
    if (type == EMSCRIPTEN_EVENT_TOUCHEND) self.clicks_.push_back({self.pointer_});
    break;
  }
  // Handled here: no scrolling, zooming or emulated mouse clicks on top.
  return true;
}

void WebHost::ShowPointer(bool show) {
  PageShowPointer(show ? 1 : 0);
}

}  // namespace platform
