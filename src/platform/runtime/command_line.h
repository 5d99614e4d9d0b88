// A command line read against a table of options: the game's, the replay tool's
// and the art generator's. Each program keeps its own table and its own words
// for what goes wrong; the reading is the same.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct CommandLineOption {
  std::vector<std::string> names;  // "--help", "-h"
  const char* value = nullptr;     // the value's name ("FILE"); nullptr for a switch
  const char* help = "";
  // Takes the option as typed and its value (empty for a switch); returns an
  // empty string, or the message that refuses the value.
  std::function<std::string(const std::string& name, const std::string& value)> apply;
};

struct CommandLineWords {
  // The message for a word that names no option.
  std::function<std::string(const std::string& word)> unknown;
  // The message for an option whose value is missing at the end of the line.
  std::function<std::string(const CommandLineOption& option, const std::string& name)> noValue;
  // Takes a word that is no option (one that does not start with '-'); returns
  // an empty string or its refusal. Unset: such words are unknown.
  std::function<std::string(const std::string& word)> operand;
};

// Applies every word in turn; returns the first refusal, or an empty string.
std::string ReadCommandLine(const std::vector<std::string>& words,
                            const std::vector<CommandLineOption>& table,
                            const CommandLineWords& messages);

// One line an option, "  --name VALUE" padded to `column`, then its help.
std::string OptionLines(const std::vector<CommandLineOption>& table, std::size_t column);

}  // namespace platform
