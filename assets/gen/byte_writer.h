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
  void Bytes(const std::string& s) { bytes_.insert(bytes_.end(), s.begin(), s.end()); }
  // Writes everything to the file; throws when it cannot.
  void Save(const std::string& path) const;

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace art
