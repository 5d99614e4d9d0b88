// Any bytes as a sound file: decoded into whole frames, or refused with a RuntimeError.
#include <cstddef>
#include <cstdint>

#include "platform/formats/wav_reader.h"
#include "platform/runtime/runtime_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  try {
    const auto sound = platform::DecodeWav({data, size}, "fuzz.wav");
    if (sound.samples.size() > size || sound.samples.size() % sound.FrameBytes() != 0) {
      __builtin_trap();
    }
  } catch (const platform::RuntimeError&) {
  }
  return 0;
}
