#include "platform/runtime/printable.h"

#include <cstdint>
#include <cstdio>

#include "platform/runtime/utf8.h"

namespace platform {
namespace {

// Bytes in a well-formed UTF-8 sequence at `at` that is no control character, or 0.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
  const std::size_t n = Utf8SequenceLength(text, at);
  const auto second = n > 0 ? static_cast<unsigned char>(text[at + 1]) : 0;
  if (static_cast<unsigned char>(text[at]) == 0xC2 && second < 0xA0) return 0;  // the C1 controls
  return n;
}

// The code point of a well-formed sequence.
uint32_t CodePoint(std::string_view sequence) {
  const auto lead = static_cast<unsigned char>(sequence[0]);
  uint32_t value = sequence.size() == 2   ? lead & 0x1F
                   : sequence.size() == 3 ? lead & 0x0F
                                          : lead & 0x07;
  for (std::size_t i = 1; i < sequence.size(); ++i) {
    value = value << 6 | (static_cast<unsigned char>(sequence[i]) & 0x3F);
  }
  return value;
}

// Characters that look like a space or like nothing: a word holding one reads
// the same as one without, so a refusal shows them by number.
bool LooksInvisible(uint32_t c) {
  return c == 0xA0 || c == 0xAD || c == 0x1680 || c == 0x180E || (c >= 0x2000 && c <= 0x200F) ||
         (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F) || c == 0x3000 || c == 0xFEFF;
}

}  // namespace

std::string Printable(std::string_view text, std::size_t limit) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size() && out.size() < limit) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      ++at;
    } else if (const std::size_t n = c >= 0x80 ? Utf8Length(text, at) : 0; n > 0) {
      const uint32_t point = CodePoint(text.substr(at, n));
      if (LooksInvisible(point)) {
        char escaped[9];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(point));
        out += escaped;
      } else {
        out.append(text.substr(at, n));
      }
      at += n;
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out += escaped;
      ++at;
    }
  }
  if (at < text.size()) out += "... (" + std::to_string(text.size() - at) + " more bytes)";
  return out;
}

}  // namespace platform
