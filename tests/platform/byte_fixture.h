// Small files built byte by byte in memory, for the loaders' tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/runtime_error.h"

namespace test_support {

struct Bytes {
  std::vector<uint8_t> data;

  Bytes& Tag(const char* text) {
    for (; *text != '\0'; ++text) data.push_back(static_cast<uint8_t>(*text));
    return *this;
  }
  Bytes& U8(uint32_t v) {
    data.push_back(static_cast<uint8_t>(v));
    return *this;
  }
  Bytes& U16(uint32_t v) { return U8(v).U8(v >> 8); }
  Bytes& U32(uint32_t v) { return U16(v).U16(v >> 16); }
  Bytes& Fill(std::size_t count, uint8_t v = 0) {
    data.insert(data.end(), count, v);
    return *this;
  }
  Bytes& Put32At(std::size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) data.at(at + i) = static_cast<uint8_t>(v >> (8 * i));
    return *this;
  }
  Bytes& Put16At(std::size_t at, uint32_t v) {
    for (int i = 0; i < 2; ++i) data.at(at + i) = static_cast<uint8_t>(v >> (8 * i));
    return *this;
  }
  Bytes Cut(std::size_t size) const {
    Bytes out = *this;
    out.data.resize(size);
    return out;
  }
};

// Runs `load` and returns the message of the RuntimeError it raises ("" if none).
inline std::string RefusalOf(const std::function<void()>& load) {
  try {
    load();
  } catch (const platform::RuntimeError& e) {
    return e.what();
  }
  return "";
}

}  // namespace test_support
