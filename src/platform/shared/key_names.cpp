/*
 * Translates between keyboard codes and key names by scanning one constant table front to back.
 * Codes must match exactly, names only apart from case, and the first row that fits wins. A miss
 * gives an empty name or code 0. The settings code uses both directions: it reads the player's
 * text as a code and writes the code back in the table's spelling.
 */
#include "platform/shared/key_names.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

struct NamedKey {
  uint8_t code;
  std::string_view name;
};

// Codes have gaps (none from 84 to 86), so a row's position is not its code and lookups compare
// the field. No row may use code 0, which means "not found".
constexpr NamedKey kNames[] = {
    {1, "Escape"},
    {2, "1"},
    {3, "2"},
    {4, "3"},
    {5, "4"},
    {6, "5"},
    {7, "6"},
    {8, "7"},
    {9, "8"},
    {10, "9"},
    {11, "0"},
    {12, "-"},
    {13, "="},
    {14, "Backspace"},
    {15, "Tab"},
    {16, "Q"},
    {17, "W"},
    {18, "E"},
    {19, "R"},
    {20, "T"},
    {21, "Y"},
    {22, "U"},
    {23, "I"},
    {24, "O"},
    {25, "P"},
    {26, "["},
    {27, "]"},
    {28, "Return"},
    {29, "Left Ctrl"},
    {30, "A"},
    {31, "S"},
    {32, "D"},
    {33, "F"},
    {34, "G"},
    {35, "H"},
    {36, "J"},
    {37, "K"},
    {38, "L"},
    {39, ";"},
    {40, "'"},
    {41, "`"},
    {42, "Left Shift"},
    {43, "\\"},
    {44, "Z"},
    {45, "X"},
    {46, "C"},
    {47, "V"},
    {48, "B"},
    {49, "N"},
    {50, "M"},
    {51, ","},
    {52, "."},
    {53, "/"},
    {54, "Right Shift"},
    {55, "Keypad *"},
    {56, "Left Alt"},
    {57, "Space"},
    {58, "CapsLock"},
    {59, "F1"},
    {60, "F2"},
    {61, "F3"},
    {62, "F4"},
    {63, "F5"},
    {64, "F6"},
    {65, "F7"},
    {66, "F8"},
    {67, "F9"},
    {68, "F10"},
    {69, "Numlock"},
    {70, "ScrollLock"},
    {71, "Keypad 7"},
    {72, "Keypad 8"},
    {73, "Keypad 9"},
    {74, "Keypad -"},
    {75, "Keypad 4"},
    {76, "Keypad 5"},
    {77, "Keypad 6"},
    {78, "Keypad +"},
    {79, "Keypad 1"},
    {80, "Keypad 2"},
    {81, "Keypad 3"},
    {82, "Keypad 0"},
    {83, "Keypad ."},
    {87, "F11"},
    {88, "F12"},
    {156, "Keypad Enter"},
    {157, "Right Ctrl"},
    {181, "Keypad /"},
    {184, "Right Alt"},
    {199, "Home"},
    {200, "Up"},
    {201, "PageUp"},
    {203, "Left"},
    {205, "Right"},
    {207, "End"},
    {208, "Down"},
    {209, "PageDown"},
    {210, "Insert"},
    {211, "Delete"},
    {219, "Left GUI"},
    {220, "Right GUI"},
    {221, "Application"},
};

bool SameName(std::string_view a, std::string_view b) {
  // The sizes must be compared first: std::equal gets no end for `b` and would read past a shorter
  // one.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // std::tolower takes no negative char, hence the casts.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::string_view KeyName(uint8_t code) {
  for (const NamedKey& key : kNames) {
    if (key.code == code) return key.name;
  }
  return {};
}

uint8_t KeyCodeFromName(std::string_view name) {
  for (const NamedKey& key : kNames) {
    if (SameName(key.name, name)) return key.code;
  }
  return 0;
}

}  // namespace platform
