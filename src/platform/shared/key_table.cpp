/*
 * Translates the key names of the hosts into the game's keyboard codes. A single list of rows
 * feeds both lookups: USB usages go through an index built from it at compile time, while DOM
 * names are searched row by row. Both answer 0 for an unknown key, so no row may use 0 as its
 * code.
 */
#include "platform/shared/key_table.h"

#include <array>

namespace platform {
namespace {

// Extended keys carry the code of their plain partner plus 128: Enter is 28 and NumpadEnter 156,
// Numpad8 is 72 and ArrowUp 200. Each usage and each name must stay unique, as a lookup can return
// only one code.
constexpr KeyRow kKeys[] = {
    {1, 41, "Escape"},
    {2, 30, "Digit1"},
    {3, 31, "Digit2"},
    {4, 32, "Digit3"},
    {5, 33, "Digit4"},
    {6, 34, "Digit5"},
    {7, 35, "Digit6"},
    {8, 36, "Digit7"},
    {9, 37, "Digit8"},
    {10, 38, "Digit9"},
    {11, 39, "Digit0"},
    {12, 45, "Minus"},
    {13, 46, "Equal"},
    {14, 42, "Backspace"},
    {15, 43, "Tab"},
    {16, 20, "KeyQ"},
    {17, 26, "KeyW"},
    {18, 8, "KeyE"},
    {19, 21, "KeyR"},
    {20, 23, "KeyT"},
    {21, 28, "KeyY"},
    {22, 24, "KeyU"},
    {23, 12, "KeyI"},
    {24, 18, "KeyO"},
    {25, 19, "KeyP"},
    {26, 47, "BracketLeft"},
    {27, 48, "BracketRight"},
    {28, 40, "Enter"},
    {29, 224, "ControlLeft"},
    {30, 4, "KeyA"},
    {31, 22, "KeyS"},
    {32, 7, "KeyD"},
    {33, 9, "KeyF"},
    {34, 10, "KeyG"},
    {35, 11, "KeyH"},
    {36, 13, "KeyJ"},
    {37, 14, "KeyK"},
    {38, 15, "KeyL"},
    {39, 51, "Semicolon"},
    {40, 52, "Quote"},
    {41, 53, "Backquote"},
    {42, 225, "ShiftLeft"},
    {43, 49, "Backslash"},
    {44, 29, "KeyZ"},
    {45, 27, "KeyX"},
    {46, 6, "KeyC"},
    {47, 25, "KeyV"},
    {48, 5, "KeyB"},
    {49, 17, "KeyN"},
    {50, 16, "KeyM"},
    {51, 54, "Comma"},
    {52, 55, "Period"},
    {53, 56, "Slash"},
    {54, 229, "ShiftRight"},
    {55, 85, "NumpadMultiply"},
    {56, 226, "AltLeft"},
    {57, 44, "Space"},
    {58, 57, "CapsLock"},
    {59, 58, "F1"},
    {60, 59, "F2"},
    {61, 60, "F3"},
    {62, 61, "F4"},
    {63, 62, "F5"},
    {64, 63, "F6"},
    {65, 64, "F7"},
    {66, 65, "F8"},
    {67, 66, "F9"},
    {68, 67, "F10"},
    {69, 83, "NumLock"},
    {70, 71, "ScrollLock"},
    {71, 95, "Numpad7"},
    {72, 96, "Numpad8"},
    {73, 97, "Numpad9"},
    {74, 86, "NumpadSubtract"},
    {75, 92, "Numpad4"},
    {76, 93, "Numpad5"},
    {77, 94, "Numpad6"},
    {78, 87, "NumpadAdd"},
    {79, 89, "Numpad1"},
    {80, 90, "Numpad2"},
    {81, 91, "Numpad3"},
    {82, 98, "Numpad0"},
    {83, 99, "NumpadDecimal"},
    {87, 68, "F11"},
    {88, 69, "F12"},
    {156, 88, "NumpadEnter"},
    {157, 228, "ControlRight"},
    {181, 84, "NumpadDivide"},
    {184, 230, "AltRight"},
    {199, 74, "Home"},
    {200, 82, "ArrowUp"},
    {201, 75, "PageUp"},
    {203, 80, "ArrowLeft"},
    {205, 79, "ArrowRight"},
    {207, 77, "End"},
    {208, 81, "ArrowDown"},
    {209, 78, "PageDown"},
    {210, 73, "Insert"},
    {211, 76, "Delete"},
    {219, 227, "MetaLeft"},
    {220, 231, "MetaRight"},
    {221, 101, "ContextMenu"},
};

// Usages run to 231 on the keyboard page; a direct index keeps the lookup cheap.
constexpr std::array<uint8_t, 256> kByUsage = [] {
  // Starts at zero, so usages without a row read as no key. The row {200, 82} sets codes[82] to
  // 200; a repeated usage would overwrite the earlier row, and one above 255 would not compile.
  std::array<uint8_t, 256> codes{};
  for (const KeyRow& row : kKeys) codes[row.usbUsage] = row.code;
  return codes;
}();

}  // namespace

std::span<const KeyRow> KeyTable() {
  return kKeys;
}

// SDL scancodes can exceed the index, so anything from 256 up gives 0 instead of reading past its
// end.
uint8_t KeyCodeFromUsbUsage(uint32_t usage) {
  return usage < kByUsage.size() ? kByUsage[usage] : 0;
}

// The match is exact, including case: "KeyA" gives 30, "keya" gives 0.
uint8_t KeyCodeFromDomCode(std::string_view code) {
  for (const KeyRow& row : kKeys) {
    if (row.dom == code) return row.code;
  }
  return 0;
}

}  // namespace platform
