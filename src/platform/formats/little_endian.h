// Little-endian fields of a file held in memory. Callers check the range first;
// reading outside it is a programming error, caught here rather than read past.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/runtime/runtime_error.h"

namespace platform {

class LittleEndian {
 public:
  explicit LittleEndian(std::span<const uint8_t> bytes) : bytes_(bytes), wholeSize_(bytes.size()) {}
  // The first part of a file of `wholeSize` bytes: Holds and size() tell of the
  // whole file, and reading past the part held is refused.
  LittleEndian(std::span<const uint8_t> head, std::size_t wholeSize)
      : bytes_(head), wholeSize_(wholeSize) {}

  std::size_t size() const { return wholeSize_; }
  // Whether `count` bytes from `offset` lie inside the file, without overflowing.
  bool Holds(uint64_t offset, uint64_t count) const {
    return offset <= wholeSize_ && count <= wholeSize_ - offset;
  }
  uint8_t U8(std::size_t at) const { return bytes_[Check(at, 1)]; }
  uint16_t U16(std::size_t at) const {
    Check(at, 2);
    return static_cast<uint16_t>(bytes_[at] | bytes_[at + 1] << 8);
  }
  uint32_t U32(std::size_t at) const {
    Check(at, 4);
    return uint32_t{bytes_[at]} | uint32_t{bytes_[at + 1]} << 8 | uint32_t{bytes_[at + 2]} << 16 |
           uint32_t{bytes_[at + 3]} << 24;
  }
  int32_t I32(std::size_t at) const { return static_cast<int32_t>(U32(at)); }
  bool Tag(std::size_t at, const char (&tag)[5]) const {
    if (!Holds(at, 4) || at + 4 > bytes_.size()) return false;
    for (std::size_t i = 0; i < 4; ++i) {
      if (bytes_[at + i] != static_cast<uint8_t>(tag[i])) return false;
    }
    return true;
  }
  std::span<const uint8_t> Bytes(std::size_t at, std::size_t count) const {
    Check(at, count);
    return bytes_.subspan(at, count);
  }

 private:
  std::size_t Check(std::size_t at, std::size_t count) const {
    if (at > bytes_.size() || count > bytes_.size() - at) RaiseSubscriptOutOfRange();
    return at;
  }
  std::span<const uint8_t> bytes_;
  std::size_t wholeSize_;
};

}  // namespace platform
