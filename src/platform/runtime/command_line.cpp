/*
 * Matches each word against the caller's table and hands it to that option's apply, stopping at
 * the first non-empty message. The same table also yields the help lines.
 */
#include "platform/runtime/command_line.h"

#include <algorithm>

namespace platform {

std::string ReadCommandLine(const std::vector<std::string>& words,
                            const std::vector<CommandLineOption>& table,
                            const CommandLineWords& messages) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    const auto found = std::find_if(table.begin(), table.end(), [&](const CommandLineOption& o) {
      return std::find(o.names.begin(), o.names.end(), word) != o.names.end();
    });
    if (found == table.end()) {
      // Testing for empty first makes an empty word an operand; a lone "-" is not one.
      if (messages.operand && (word.empty() || word[0] != '-')) {
        if (std::string refusal = messages.operand(word); !refusal.empty()) return refusal;
        continue;
      }
      return messages.unknown(word);
    }
    std::string value;
    if (found->value != nullptr) {
      if (i + 1 >= words.size()) return messages.noValue(*found, word);
      // The next word is the value even if it starts with '-', and the loop then skips it.
      value = words[++i];
    }
    if (std::string refusal = found->apply(word, value); !refusal.empty()) return refusal;
  }
  return {};
}

std::string OptionLines(const std::vector<CommandLineOption>& table, std::size_t column) {
  std::string text;
  for (const CommandLineOption& option : table) {
    // Only the first name is listed, so `names` must not be empty.
    std::string left = "  " + option.names.front();
    if (option.value != nullptr) left += std::string(" ") + option.value;
    // A longer left part stays whole and pushes its help right.
    if (left.size() < column) left.resize(column, ' ');
    text += left + " " + option.help + "\n";
  }
  return text;
}

}  // namespace platform
