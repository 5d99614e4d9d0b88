#include "zlib.h"

#include <emscripten.h>

#include <array>

namespace {

// Deflates into node's memory and copies the result in when it fits; returns
// its length, or -1 when it does not fit.
EM_JS(int, NodeDeflate,
      (const unsigned char* source, unsigned long length, unsigned char* dest,
       unsigned long capacity, int level),
      {
        const zlib = require("zlib");
        const packed = zlib.deflateSync(HEAPU8.subarray(source, source + length), {level : level});
        if (packed.length > capacity) return -1;
        HEAPU8.set(packed, dest);
        return packed.length;
      });

std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

}  // namespace

uLong crc32(uLong crc, const Bytef* data, uInt length) {
  static const std::array<uint32_t, 256> table = MakeCrcTable();
  if (data == nullptr) return 0;
  uint32_t c = static_cast<uint32_t>(crc) ^ 0xFFFFFFFFu;
  for (uInt i = 0; i < length; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

uLong compressBound(uLong sourceLength) {
  // zlib's own bound, with room for the wrapper.
  return sourceLength + (sourceLength >> 12) + (sourceLength >> 14) + (sourceLength >> 25) + 13;
}

int compress2(Bytef* dest, uLongf* destLength, const Bytef* source, uLong sourceLength, int level) {
  const int written = NodeDeflate(source, sourceLength, dest, *destLength, level);
  if (written < 0) return Z_BUF_ERROR;
  *destLength = static_cast<uLongf>(written);
  return Z_OK;
}
