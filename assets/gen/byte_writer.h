// Little-endian bytes for the file formats the generator writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art {

class ByteWriter {
 public:
  void U8(uint8_t v) { bytes_.push_back(v); }
  void U16(uint16_t v) {
    U8(static_cast<uint8_t>(v));
    U8(static_cast<uint8_t>(v >> 8));
  }
  void U32(uint32_t v) {
    U16(static_cast<uint16_t>(v));
    U16(static_cast<uint16_t>(v >> 16));
  }
  // Byte by byte: GCC 12's -O3 misreads a range insert into an empty vector as an overflow.
  void Bytes(const std::string& s) {
    for (const char c : s) U8(static_cast<uint8_t>(c));
  }
  // Writes everything to the file; throws when it cannot.
  void Save(const std::string& path) const;

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace art
