/*
 * Builds JSON text piece by piece in one string. Key, Value and Open go through Separator, and
 * fresh_ tells it whether a comma is due. The caller pairs the brackets and puts a key before each
 * value in an object.
 */
#include "shell/trace/json_text.h"

#include "platform/runtime/utf8.h"

namespace trace {
namespace {

void AppendUnicodeEscape(std::string& out, unsigned char code) {
  static const char kHex[] = "0123456789abcdef";
  out += "\\u00";
  out += kHex[code >> 4];
  out += kHex[code & 0xF];
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const std::size_t length = platform::Utf8SequenceLength(text, i);
      if (length == 0) {
        AppendUnicodeEscape(out, c);
        ++i;
      } else {
        // The whole sequence is copied and stepped over at once, so its later bytes are not tested
        // on their own.
        out.append(text.substr(i, length));
        i += length;
      }
      continue;
    }
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          AppendUnicodeEscape(out, c);
        } else {
          out += static_cast<char>(c);
        }
    }
    ++i;
  }
  out += '"';
}

Json& Json::Key(const char* name) {
  Separator();
  AppendJsonString(out_, name);
  out_ += ": ";
  // The value belongs right after the colon, so it must get no comma.
  fresh_ = true;
  return *this;
}

Json& Json::Value(std::string_view s) {
  Separator();
  AppendJsonString(out_, s);
  return *this;
}

Json& Json::Open(char bracket) {
  Separator();
  out_ += bracket;
  fresh_ = true;
  return *this;
}

Json& Json::Close(char bracket) {
  out_ += bracket;
  // Even after an empty pair of brackets the next item needs a comma.
  fresh_ = false;
  return *this;
}

Json& Json::Raw(const std::string& text) {
  Separator();
  out_ += text;
  return *this;
}

void Json::Separator() {
  if (!fresh_) out_ += ", ";
  fresh_ = false;
}

}  // namespace trace
