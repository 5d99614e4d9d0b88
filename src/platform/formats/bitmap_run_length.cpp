#include "platform/formats/bitmap_run_length.h"

#include <algorithm>

#include "platform/runtime/runtime_error.h"

namespace platform {

void DecodeRunLength(int bits, int32_t width, int32_t rows, const NextByte& next,
                     const std::array<uint8_t, 256>& map, std::vector<uint8_t>& indices,
                     const std::string& name) {
  indices.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows), map[0]);
  int64_t x = 0, row = 0;  // row 0 is the bottom one, as stored
  const auto bad = [&](const std::string& why) {
    RaiseFileError(name, "bad run-length data: " + why + " in row " + std::to_string(row + 1) +
                             " from the bottom");
  };
  const auto byte = [&] {
    uint8_t b = 0;
    if (!next(b)) bad("the data ends inside a run");
    return b;
  };
  // Puts `count` pixels at the current place; `value(i)` is the i-th one's index.
  // Pixels past the end of the row are dropped: ImageMagick encodes each row's
  // padding as pixels.
  const auto put = [&](int64_t count, const auto& value) {
    if (row >= rows) bad("a run past the top of the picture");
    const int64_t shown = std::clamp<int64_t>(width - x, 0, count);
    uint8_t* target = indices.data() + static_cast<std::size_t>((rows - 1 - row) * width);
    for (int64_t i = 0; i < shown; ++i) target[x + i] = map[value(i)];
    x += count;
  };
  const auto nibble = [](uint8_t pair, int64_t i) -> uint8_t {
    return i % 2 == 0 ? pair >> 4 : pair & 0x0F;
  };
  for (uint8_t count = 0; next(count);) {
    const uint8_t value = byte();
    if (count > 0) {  // a run of one value (or, at 4 bits, of two alternating)
      put(count, [&](int64_t i) { return bits == 8 ? value : nibble(value, i); });
      continue;
    }
    switch (value) {
      case 0:  // end of the row
        x = 0;
        ++row;
        break;
      case 1:  // end of the picture
        return;
      case 2: {  // a jump right and up
        const uint8_t right = byte(), up = byte();
        if (right > width - std::min<int64_t>(x, width)) bad("a jump past the end of the row");
        if (up > rows - row) bad("a jump past the top of the picture");
        x += right;
        row += up;
        break;
      }
      default: {  // `value` pixels as they are, padded to an even number of bytes
        const std::size_t bytes = bits == 8 ? value : (value + 1u) / 2;
        std::array<uint8_t, 256> literal{};
        for (std::size_t i = 0; i < bytes; ++i) literal[i] = byte();
        if (bytes % 2 == 1) byte();
        put(value, [&](int64_t i) {
          return bits == 8 ? literal[static_cast<std::size_t>(i)]
                           : nibble(literal[static_cast<std::size_t>(i / 2)], i);
        });
      }
    }
  }
  // Data that stops without its end mark keeps what it drew, as viewers do.
}

}  // namespace platform
