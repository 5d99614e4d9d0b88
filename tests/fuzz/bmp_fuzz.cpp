// Any bytes as a picture file: decoded and scaled, or refused with a RuntimeError.
#include <cstddef>
#include <cstdint>

#include "platform/formats/bitmap_reader.h"
#include "platform/runtime/runtime_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  try {
    const auto picture = platform::DecodeBitmap({data, size}, "fuzz.bmp");
    if (picture.indices.size() != static_cast<std::size_t>(picture.width) * picture.height) {
      __builtin_trap();
    }
    // Both ways: shrunk and stretched.
    platform::ScaledSurface(picture, 7, 5, "small");
    platform::ScaledSurface(picture, picture.width + 3,
                            picture.height * 2 > 600 ? 600 : picture.height * 2, "large");
  } catch (const platform::RuntimeError&) {
  }
  return 0;
}
