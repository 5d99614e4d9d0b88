/*
 * Checks how a list of command-line words becomes options plus an error text, and that the help
 * and version texts agree with what the parser accepts. The tests pass literal words to
 * ParseOptions and read the returned result, so they share no state and can run in any order. An
 * empty error means the words were understood.
 */
#include "shell/options.h"

#include <gtest/gtest.h>

namespace {

using shell::ParseOptions;

TEST(OptionsTest, TheCommandLineAsTheGameUnderstandsIt) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    bool help, stats, window;
    const char* error;  // the start of the error, or "" when understood
  };
  // Flags are checked in refused rows too: for --stats --fast, stats is still true beside the
  // error.
  const Case cases[] = {
      {"nothing: full screen, no figures", {}, false, false, false, ""},
      {"figures in a window", {"--window", "--stats"}, false, true, true, ""},
      {"help", {"--help"}, true, false, false, ""},
      {"an option said twice", {"--stats", "--stats"}, false, true, false, ""},
      {"unknown", {"--stats", "--fast"}, false, true, false, "unknown option --fast"},
      {"a word that is no option", {"window"}, false, false, false, "unknown option window"},
  };
  for (const Case& c : cases) {
    const shell::ParseResult r = ParseOptions(c.words);
    EXPECT_EQ(r.options.help, c.help) << c.name;
    EXPECT_EQ(r.options.stats, c.stats) << c.name;
    EXPECT_EQ(r.options.window, c.window) << c.name;
    // Searching back from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << c.name << ": " << r.error;
    // Every string starts with "", so the prefix test alone would let an unexpected error through.
    EXPECT_EQ(r.error.empty(), std::string(c.error).empty()) << c.name;
  }
}

TEST(OptionsTest, TheGameHoldsWhileUnfocusedUnlessTold) {
  EXPECT_FALSE(ParseOptions({}).options.noFocusPause);
  EXPECT_TRUE(ParseOptions({"--window", "--no-focus-pause"}).options.noFocusPause);
}

TEST(OptionsTest, SettingsComeFromTheFileAskedForAndHelpListsTheirKeys) {
  EXPECT_FALSE(ParseOptions({}).options.settingsFile);
  EXPECT_EQ(ParseOptions({"--settings", "/tmp/mine.ini"}).options.settingsFile, "/tmp/mine.ini");
  EXPECT_EQ(ParseOptions({"--settings"}).error, "--settings needs FILE");
  const std::string help = shell::HelpText();
  for (const char* key : {"fullscreen =", "mute =", "volume =", "scale =", "window_scale =",
                          "key_up, key_down, key_throw, key_yes, key_no, key_resume, key_quit",
                          "vossik/settings.ini", "M switches the sound"}) {
    EXPECT_NE(help.find(key), std::string::npos) << key;
  }
}

TEST(OptionsTest, VersionIsTheProjectsNumber) {
  EXPECT_TRUE(ParseOptions({"--version"}).options.version);
  EXPECT_FALSE(ParseOptions({}).options.version);
  EXPECT_EQ(shell::VersionText(), std::string("vossik ") + VOSSIK_TEST_PROJECT_VERSION + "\n");
}

TEST(OptionsTest, HelpListsEveryOptionOnItsOwnLine) {
  const std::string help = shell::HelpText();
  EXPECT_EQ(help.rfind("usage: vossik", 0), 0u);
  for (const char* option : {"--help", "--window", "--stats", "--no-focus-pause"}) {
    // The line break, indent and trailing space make a mention inside a sentence or a longer
    // option's name not count.
    EXPECT_NE(help.find(std::string("\n  ") + option + " "), std::string::npos) << option;
    // Only options that stand alone fit this list; --settings without its file gives an error.
    EXPECT_TRUE(ParseOptions({option}).error.empty()) << option;
  }
}

}  // namespace
