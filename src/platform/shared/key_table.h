// The one table of keys the hosts can report. A key's keyboard code is its set-1
// scan code, with 0x80 marking the extended keys (arrows, the right-hand keys):
// the codes the game reads. The same key's USB HID usage is what SDL reports as
// a scancode, and its DOM name is what a browser reports as KeyboardEvent.code.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

// Keyboard codes of the keys the game itself reads.
inline constexpr uint8_t kKeyEscape = 1;
inline constexpr uint8_t kKeyY = 21;
inline constexpr uint8_t kKeyN = 49;
inline constexpr uint8_t kKeySpace = 57;
inline constexpr uint8_t kKeyF1 = 59;
inline constexpr uint8_t kKeyUp = 200;
inline constexpr uint8_t kKeyDown = 208;

struct KeyRow {
  uint8_t code;          // keyboard code
  uint16_t usbUsage;     // USB HID usage on the keyboard page
  std::string_view dom;  // KeyboardEvent.code
};

std::span<const KeyRow> KeyTable();

// 0 when the key has no keyboard code.
uint8_t KeyCodeFromUsbUsage(uint32_t usage);
uint8_t KeyCodeFromDomCode(std::string_view code);

}  // namespace platform
