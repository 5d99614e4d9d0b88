/*
 * Checks the command-line reader and the option listing against a small table with one switch and
 * one option that takes a value. The callbacks in the table and in Words write what they are given
 * into a Line, which the tests then inspect. ReadCommandLine returns the refusal as text, and an
 * empty string means that every word was accepted.
 */
#include "platform/runtime/command_line.h"

#include <gtest/gtest.h>

using platform::CommandLineOption;

namespace {

struct Line {
  bool quiet = false;
  std::string file;
  std::vector<std::string> operands;
  // The callbacks capture this, so the table may be used only while this Line is alive and has not
  // moved. A null second field marks a switch; a name there, as in "FILE", marks an option that
  // needs a value.
  std::vector<CommandLineOption> Table() {
    return {
        {{"--quiet", "-q"},
         nullptr,
         "say nothing",
         [this](const std::string&, const std::string&) {
           quiet = true;
           return std::string();
         }},
        {{"--file"},
         "FILE",
         "read FILE",
         [this](const std::string& name, const std::string& value) {
           // The value is stored before it is judged, so a refused "bad" is still left in file.
           file = value;
           return value == "bad" ? name + " refuses bad" : std::string();
         }},
    };
  }
};

// A null line leaves words.operand empty, which tells the reader that operands are not taken.
platform::CommandLineWords Words(Line* line) {
  platform::CommandLineWords words;
  words.unknown = [](const std::string& word) { return "unknown " + word; };
  words.noValue = [](const CommandLineOption& option, const std::string& name) {
    return name + " needs " + option.value;
  };
  if (line != nullptr) {
    words.operand = [line](const std::string& word) {
      line->operands.push_back(word);
      return std::string();
    };
  }
  return words;
}

}  // namespace

TEST(CommandLineTest, ReadsSwitchesValuesAndOperandsAndStopsAtTheFirstRefusal) {
  struct Case {
    std::vector<std::string> words;
    bool operands;
    std::string refusal;
  };
  // In the "bad" case --bogus would be refused too; the expected text shows that reading ends
  // before it.
  const Case cases[] = {
      {{"-q", "--file", "a", "x", "y"}, true, ""},
      {{"x"}, false, "unknown x"},        // without an operand reader a word is unknown
      {{"-x", "y"}, true, "unknown -x"},  // a dash word is never an operand
      {{"--file"}, true, "--file needs FILE"},
      {{"--file", "bad", "--bogus"}, true, "--file refuses bad"},
      {{"--file", "-q"}, true, ""},  // a value may start with a dash
  };
  for (const auto& c : cases) {
    // A new Line for each case, so that nothing stored by one is seen by the next.
    Line line;
    EXPECT_EQ(platform::ReadCommandLine(c.words, line.Table(), Words(c.operands ? &line : nullptr)),
              c.refusal)
        << c.words.front();
  }
  Line line;
  ASSERT_EQ(
      platform::ReadCommandLine({"a", "--quiet", "--file", "f", "b"}, line.Table(), Words(&line)),
      "");
  EXPECT_TRUE(line.quiet);
  EXPECT_EQ(line.file, "f");
  EXPECT_EQ(line.operands, (std::vector<std::string>{"a", "b"}));
}

TEST(CommandLineTest, ListsEachOptionByItsFirstNameInAColumn) {
  // The short name -q is read on the command line but is not listed.
  Line line;
  EXPECT_EQ(platform::OptionLines(line.Table(), 12),
            "  --quiet    say nothing\n"
            "  --file FILE read FILE\n");
}
