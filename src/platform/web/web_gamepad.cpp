// Game controllers through the browser's Gamepad API, read at every pump and
// played through the controller table every host shares. Controllers plugged in
// or pulled out at any time are seen at the next pump; one pulled out lets go of
// what it held. Only pads with the browser's "standard" layout are read, and
// none before the page has heard of one: asking for them starts the browser
// polling its devices many times a second.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <string_view>

#include "platform/shared/pad_map.h"
#include "platform/web/web_host.h"

namespace platform {
namespace {

// The shared button numbers of the standard layout's buttons 0-16, by index.
constexpr int kNoButton = -1;
constexpr int kStandardButtons[] = {
    kPadA,      kPadB,        kPadX,        kPadY,         kPadLeftShoulder, kPadRightShoulder,
    kNoButton,  kNoButton,    kPadBack,     kPadStart,     kPadLeftStick,    kPadRightStick,
    kPadDpadUp, kPadDpadDown, kPadDpadLeft, kPadDpadRight, kPadGuide,
};
constexpr int kStandardAxes[] = {kPadLeftX, kPadLeftY, kPadRightX, kPadRightY};  // down positive

EM_JS(int, PadsSeen, (), { return VossikPage.padsSeen() ? 1 : 0; });

int16_t StickValue(double axis) {
  const double v = axis * 32767;
  return static_cast<int16_t>(v < -32768 ? -32768 : (v > 32767 ? 32767 : v));
}

}  // namespace

void WebHost::ReadGamepads() {
  if (PadsSeen() == 0 || emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
  const int count = emscripten_get_num_gamepads();
  for (int index = 0; index < kMostGamepads; ++index) {
    EmscriptenGamepadEvent pad;
    PadState& was = pads_[index];
    const bool readable = index < count &&
                          emscripten_get_gamepad_status(index, &pad) == EMSCRIPTEN_RESULT_SUCCESS &&
                          pad.connected && std::string_view(pad.mapping) == "standard";
    if (!readable) {
      // Unknown layouts are not guessed at; a pad that went away lets go.
      if (was.connected) controller_.ReleaseAll(keys_);
      was = PadState{};
      continue;
    }
    was.connected = true;
    for (int at = 0; at < pad.numButtons && at < int(std::size(kStandardButtons)); ++at) {
      const bool down = pad.digitalButton[at] != 0;
      if (kStandardButtons[at] == kNoButton || down == was.buttons[at]) continue;
      was.buttons[at] = down;
      controller_.Button(static_cast<uint8_t>(kStandardButtons[at]), down, keys_);
    }
    for (int at = 0; at < pad.numAxes && at < int(std::size(kStandardAxes)); ++at) {
      const int16_t value = StickValue(pad.axis[at]);
      if (value == was.axes[at]) continue;
      was.axes[at] = value;
      controller_.Axis(static_cast<uint8_t>(kStandardAxes[at]), value, keys_);
    }
  }
}

}  // namespace platform
