// The letters of the message strip: printable ASCII, five pixels wide and seven
// high above the line, two more below it for g, j, p, q and y. Drawn by hand
// for the strip alone, so no font file has to be found at run time.
#pragma once

#include <array>
#include <cstdint>

namespace platform::behaviour {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 9;  // seven above the line, two below

// One bit a pixel, the leftmost pixel in bit 4; rows from the top. Any byte
// outside printable ASCII is drawn as '?'.
using Glyph = std::array<uint8_t, kGlyphHeight>;
const Glyph& GlyphOf(char c);

}  // namespace platform::behaviour
