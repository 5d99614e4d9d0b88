// Game controllers through the browser's Gamepad API, read at every pump and
// mapped by the table every host shares: a button held is its key held in the
// latch. Controllers plugged in or pulled out at any time are seen at the next
// pump; one pulled out lets go of what it held.
#include <emscripten/html5.h>

#include <string_view>

#include "platform/key_table.h"
#include "platform/pad_map.h"
#include "platform/web/web_host.h"

namespace platform {
namespace {

// The button's number in the browser's "standard" controller layout.
int StandardIndex(PadButton button) {
  switch (button) {
    case PadButton::kA:
      return 0;
    case PadButton::kB:
      return 1;
    case PadButton::kY:
      return 3;
    case PadButton::kBack:
      return 8;
    case PadButton::kStart:
      return 9;
    case PadButton::kDpadUp:
      return 12;
    case PadButton::kDpadDown:
      return 13;
  }
  return -1;
}

constexpr int kLeftStickY = 1;  // up is negative, -1..1

}  // namespace

void WebHost::ReadGamepads() {
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
  std::array<bool, 256> held{};
  const int count = emscripten_get_num_gamepads();
  for (int index = 0; index < count && index < kMostGamepads; ++index) {
    EmscriptenGamepadEvent pad;
    int8_t& stick = stickAims_[index];
    if (emscripten_get_gamepad_status(index, &pad) != EMSCRIPTEN_RESULT_SUCCESS || !pad.connected ||
        std::string_view(pad.mapping) != "standard") {
      stick = 0;  // unknown layouts are not guessed at
      continue;
    }
    for (const PadButtonKey& key : PadButtonKeys()) {
      const int at = StandardIndex(key.button);
      if (at >= 0 && at < pad.numButtons && pad.digitalButton[at]) held[key.code] = true;
    }
    if (pad.numAxes > kLeftStickY) {
      const double y = pad.axis[kLeftStickY] * 32767;
      // Past the press point a direction is taken; it is kept until inside the release point.
      if (stick < 0) {
        stick = y < -kStickReleaseAt ? -1 : 0;
      } else if (stick > 0) {
        stick = y > kStickReleaseAt ? 1 : 0;
      }
      if (stick == 0) stick = y < -kStickPressAt ? -1 : (y > kStickPressAt ? 1 : 0);
      if (stick < 0) held[kKeyUp] = true;
      if (stick > 0) held[kKeyDown] = true;
    }
  }
  for (int code = 1; code < 256; ++code) {
    if (held[code] == gamepadHeld_[code]) continue;
    if (held[code]) {
      keys_.Press(static_cast<uint8_t>(code));
    } else {
      keys_.Release(static_cast<uint8_t>(code));
    }
  }
  gamepadHeld_ = held;
}

}  // namespace platform
