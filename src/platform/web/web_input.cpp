// Keyboard by keyboard code through the shared key table, latched so that a
// tap between two frames is seen; mouse and touch mapped through the letterbox.
#include <emscripten.h>

#include <cmath>
#include <string_view>

#include "platform/shared/key_table.h"
#include "platform/web/web_host.h"
#include "screens/layout.h"

namespace platform {
namespace {

constexpr const char* kStage = "#stage";  // the element the game fills, bars included
const char* const kWindow = EMSCRIPTEN_EVENT_TARGET_WINDOW;

EM_JS(void, PageToggleFullscreen, (), { VossikPage.toggleFullscreen(); });
// The page's touch controls press these keys (and its watching controls Escape).
EM_JS(void, PageSetControlKeys,
      (int up, int down, int space, int yes, int no, int playOn, int escape), {
        VossikPage.setControlKeys({up, down, space, yes, no, playOn, escape});
      });
EM_JS(void, PageShowPointer, (int show),
      { document.getElementById("stage").style.cursor = show ? "" : "none"; });

// Keys whose browser default (scrolling the page, opening help) would get in the way of play.
bool KeepFromBrowser(std::string_view code) {
  return code == "Space" || code == "ArrowUp" || code == "ArrowDown" || code == "ArrowLeft" ||
         code == "ArrowRight" || code == "F1";
}

// A round button smaller than this across, in CSS pixels, is hard to hit with a
// finger; taps that land this close to its centre are taken as on it.
constexpr double kSmallestTarget = 24;

constexpr Layout::Circle kRoundButtons[] = {Layout::kExitButton, Layout::kMenuButton,
                                            Layout::kPauseButton, Layout::kStartButton};

// The point a click is taken at: where it is, unless it missed a small round
// button by less than the widened reach, when it is that button's centre.
Point ClickTarget(Point at, double cssPerGamePixel) {
  const double reach = kSmallestTarget / 2 / cssPerGamePixel;  // in game pixels
  const Layout::Circle* nearest = nullptr;
  double nearestDistance = 0;
  for (const Layout::Circle& button : kRoundButtons) {
    const double distance = std::hypot(at.x - button.x, at.y - button.y);
    if (distance < button.radius) return at;  // a hit as it stands
    if (2 * button.radius * cssPerGamePixel >= kSmallestTarget || distance >= reach) continue;
    if (!nearest || distance < nearestDistance) {
      nearest = &button;
      nearestDistance = distance;
    }
  }
  return nearest ? Point{nearest->x, nearest->y} : at;
}

}  // namespace

void WebHost::QueueClick() {
  const double cssPerGamePixel = box_.width / pixelRatio_ / Box{}.width;
  clicks_.Click(ClickTarget(pointer_, cssPerGamePixel));
}

void WebHost::ListenToInput() {
  if (listening_) return;
  PageSetControlKeys(kKeyUp, kKeyDown, kKeySpace, kKeyY, kKeyN, kKeyF1, kKeyEscape);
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
  // Letters by their label (the character the layout gives), the rest by place.
  const std::string_view label(event->key);
  uint8_t key = label.size() == 1 ? behaviour::LetterKeyCode(label[0]) : 0;
  if (key == 0) key = KeyCodeFromDomCode(code);
  if (behaviour::Layer::IsHostKey(key)) return false;  // no screenshots here: the browser's key
  if (type == EMSCRIPTEN_EVENT_KEYDOWN && self.layer_.KeyDown(key, event->altKey, event->repeat) ==
                                              behaviour::HostKey::kToggleFullscreen) {
    // A page may ask for full screen only inside the key's own handler, so it
    // is not put off to the next flip as on the desktop.
    (void)self.layer_.TakeFullscreenToggle(PumpPoint::kFrameEnd);
    PageToggleFullscreen();
    return true;
  }
  if (event->altKey && (code == "Enter" || code == "NumpadEnter")) return true;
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
  // No hold for it: the page's own controls and its full screen take the focus
  // from the game's window and give it no sign when they hand it back. A hidden
  // page holds (PumpMessages).
  static_cast<WebHost*>(host)->ReleaseAllKeys();
  return false;
}

void WebHost::MovePointer(double cssX, double cssY) {
  pointer_ = ToGamePixels(cssX * pixelRatio_, cssY * pixelRatio_, box_);
}

EM_BOOL WebHost::OnMouse(int type, const EmscriptenMouseEvent* event, void* host) {
  auto& self = *static_cast<WebHost*>(host);
  self.MovePointer(event->targetX, event->targetY);
  if (type == EMSCRIPTEN_EVENT_MOUSEUP && event->button == 0) self.QueueClick();
  return false;
}

EM_BOOL WebHost::OnTouch(int type, const EmscriptenTouchEvent* event, void* host) {
  auto& self = *static_cast<WebHost*>(host);
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event->touches[i];
    if (!touch.isChanged) continue;
    self.MovePointer(touch.targetX, touch.targetY);
    // A finger lifted is a click where it was, as a mouse button let go.
    if (type == EMSCRIPTEN_EVENT_TOUCHEND) self.QueueClick();
    break;
  }
  // Handled here: no scrolling, zooming or emulated mouse clicks on top.
  return true;
}

void WebHost::ShowPointer(bool show) {
  PageShowPointer(show ? 1 : 0);
}

}  // namespace platform
