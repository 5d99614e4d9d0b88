// Run-length compressed BMP pixels (8 and 4 bits), as ImageMagick and Windows
// Paint write a picture of few colours. Every run is checked against its row
// and the picture: a file can make the decoder write no pixel outside it (pixels
// past the end of a row are dropped, runs past the top are refused).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Gives the next byte of the compressed pixels; false at their end.
using NextByte = std::function<bool(uint8_t&)>;

// Decodes run-length pixels of `bits` (8 or 4) bits, stored bottom row first,
// into `indices` (width x rows, top row first), each value through `map`; a
// pixel no run reaches takes map[0]. Raises "name: bad run-length data: ...".
void DecodeRunLength(int bits, int32_t width, int32_t rows, const NextByte& next,
                     const std::array<uint8_t, 256>& map, std::vector<uint8_t>& indices,
                     const std::string& name);

}  // namespace platform
