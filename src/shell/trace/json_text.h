// A small writer for the trace's one-line JSON objects: ", " between items,
// ": " after keys, and strings escaped so that every line is valid JSON.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/int16.h"

namespace trace {

// Appends `text` as a quoted JSON string. Valid UTF-8 passes through; quotes,
// backslashes and control characters are escaped; a byte that is not part of a
// valid UTF-8 sequence is written as the code point of the same number (\u00XX),
// so that the line stays valid JSON and shows the byte. Such a byte reads back as
// that Latin-1 letter: "caf\xe9" and "café" read back alike.
void AppendJsonString(std::string& out, std::string_view text);

class Json {
 public:
  Json& Key(const char* name);
  Json& Null() { return Raw("null"); }
  Json& Value(bool v) { return Raw(v ? "true" : "false"); }
  Json& Value(int64_t v) { return Raw(std::to_string(v)); }
  Json& Value(platform::Int16 v) { return Value(int64_t{v.value()}); }
  Json& Value(std::string_view s);
  // Exact matches, so that no text is taken for a flag or a number.
  Json& Value(const char* s) { return Value(std::string_view(s)); }
  Json& Value(const std::string& s) { return Value(std::string_view(s)); }
  Json& Open(char bracket);
  Json& Close(char bracket);
  std::string Take() { return std::move(out_); }

 private:
  Json& Raw(const std::string& text);
  void Separator();

  std::string out_;
  bool fresh_ = true;
};

}  // namespace trace
