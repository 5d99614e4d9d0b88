/*
 * Checks how input scripts and the replay tool's arguments are read, and above all what is refused
 * and in which words. Most tests hand text straight to the parser, as a stream, as one string or
 * in pieces through Feed and then Finish, and look at the returned actions or at the error string.
 * A refusal is an empty result plus a message that names the script line or the option. The last
 * test runs the tool itself, to see that such a refusal reaches its exit status and stderr.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/runtime/printable.h"
#include "replay/command_line.h"
#include "replay_harness.h"
#include "shell/script/script.h"

using input_script::Action;

// The file gives frames 9, 3, 3, 3, 2 and the result must run 2, 3, 3, 3, 9. The sort has to be
// stable: within frame 3 the key goes down before the click and the click comes before the move,
// as written. Keys may be given by name or by number, so escape reads as key 1 and 57 stays 57.
TEST(ReplayScriptTest, ReadsActionsInFrameOrderKeepingFileOrderWithinAFrame) {
  std::istringstream in(
      "# a comment\n\n"
      "9 up space   # trailing comment\n"
      "3 down 57\n"
      "3 click 10 -20\n"
      "3 move 1 2\n"
      "2 down escape\n");
  std::string error;
  const auto script = input_script::ParseScript(in, error);
  ASSERT_TRUE(script.has_value()) << error;
  ASSERT_EQ(script->actions.size(), 5u);
  EXPECT_EQ(script->actions[0].frame, 2);
  EXPECT_EQ(script->actions[0].key, 1);
  EXPECT_EQ(script->actions[1].kind, Action::Kind::kKeyDown);
  EXPECT_EQ(script->actions[1].key, 57);
  EXPECT_EQ(script->actions[2].kind, Action::Kind::kClick);
  EXPECT_EQ(script->actions[2].y, -20);
  EXPECT_EQ(script->actions[3].kind, Action::Kind::kMove);
  EXPECT_EQ(script->actions[4].kind, Action::Kind::kKeyUp);
}

// The list covers bad frame numbers, unknown actions and keys, a key number of 256, and too few or
// too many words. A click or a move is also refused in frame 1, though the same actions are
// accepted in later frames.
TEST(ReplayScriptTest, BadLinesAreRefusedNamingTheLine) {
  const char* bad[] = {
      "0 down space", "-1 down space", "1.5 down space", "x down space", "4 jump",
      "4 down shift", "4 down 256",    "4 click 1",      "4 click a 2",  "4 move 1 2.5",
      "1 click 5 5",  "1 move 5 5",    "4 down",         "4 up y n",     "4",
  };
  for (const char* line : bad) {
    std::istringstream in(std::string("2 down y\n") + line + "\n");
    std::string error;
    EXPECT_FALSE(input_script::ParseScript(in, error).has_value()) << line;
    EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << line << " -> " << error;
  }
}

// A byte order mark must be dropped before the first word is read, or the 5 behind it would not be
// a number. The note line gives no action, which leaves three from four lines.
TEST(ReplayScriptTest, AnyLineEndAndAByteOrderMarkReadAlike) {
  const std::string lines[] = {"5 down space", "# note", "7 up space", "9 click 3 4"};
  const std::pair<std::string, std::string> styles[] = {
      {"", "\n"}, {"", "\r\n"}, {"", "\r"}, {"\xEF\xBB\xBF", "\n"}, {"\xEF\xBB\xBF", "\r"}};
  for (const auto& [start, end] : styles) {
    std::string text = start;
    for (const auto& line : lines) text += line + end;
    std::string error;
    const auto script = input_script::ParseScriptText(text, error);
    ASSERT_TRUE(script.has_value()) << error;
    ASSERT_EQ(script->actions.size(), 3u);
    EXPECT_EQ(script->actions[0].frame, 5);
    EXPECT_EQ(script->actions[1].kind, Action::Kind::kKeyUp);
    EXPECT_EQ(script->actions[2].x, 3);
  }
}

TEST(ReplayScriptTest, ALongLineIsRefusedByItsNumberAndInvisibleCharactersAreShown) {
  std::string error;
  // Seven bytes of text and 4096 letters make 4103, over the limit. The accepted line below is 12
  // bytes and 4084 spaces, exactly 4096, so trailing blanks count towards the limit and the line
  // end does not.
  const std::string longLine = "5 down " + std::string(input_script::kMaxScriptLineBytes, 'k');
  EXPECT_FALSE(input_script::ParseScriptText("2 down y\n" + longLine + "\n", error).has_value());
  EXPECT_EQ(error, "line 2: longer than 4096 bytes; a script line is FRAME ACTION ARGS");
  EXPECT_TRUE(input_script::ParseScriptText("5 down space" + std::string(4084, ' ') + "\n", error))
      << "a line of exactly the limit is read";

  // These are a no-break space, a zero-width space and an ideographic space. None of them
  // separates words, so each sticks to its neighbour and shows up escaped inside the quoted word.
  // The first literal is split in two because a hex escape would otherwise swallow the digits 74
  // that follow.
  const struct {
    std::string text;
    std::string shown;
  } invisible[] = {
      {"\xC2\xA0"
       "74 click 640 455",
       "'\\u00a074'"},
      {"74\xE2\x80\x8B click 640 455", "'74\\u200b'"},
      {"74 click\xE3\x80\x80 1 2", "'click\\u3000'"},
  };
  for (const auto& c : invisible) {
    EXPECT_FALSE(input_script::ParseScriptText(c.text, error).has_value()) << c.shown;
    EXPECT_NE(error.find(c.shown), std::string::npos) << error;
  }
  EXPECT_EQ(platform::Printable("caf\xC3\xA9"), "caf\xC3\xA9") << "letters stay as they are";

  // What is not well-formed UTF-8 is shown byte by byte, as the trace writes it.
  const struct {
    std::string text;
    std::string shown;
  } broken[] = {
      {"74 cl\xED\xA0\x80ick 1 2", "'cl\\xed\\xa0\\x80ick'"},           // a surrogate
      {"74 cl\xE0\x80\x80ick 1 2", "'cl\\xe0\\x80\\x80ick'"},           // an overlong form
      {"74 cl\xF4\x90\x80\x80ick 1 2", "'cl\\xf4\\x90\\x80\\x80ick'"},  // past U+10FFFF
      {"74 cl\xC3ick 1 2", "'cl\\xc3ick'"},                             // cut off
  };
  for (const auto& c : broken) {
    EXPECT_FALSE(input_script::ParseScriptText(c.text, error).has_value()) << c.shown;
    EXPECT_NE(error.find(c.shown), std::string::npos) << error;
  }
}

// Out of range is told apart from not a number, with the range.
TEST(ReplayScriptTest, NumbersOutOfRangeAreRefusedWithTheRange) {
  // An empty error marks a line that must be accepted, here the very ends of the 32-bit range. The
  // 20-digit frame does not fit 64 bits either, yet it must still be called out of range and not a
  // bad number.
  const struct {
    std::string line, error;
  } cases[] = {
      {"2147483648 down space",
       "line 1: frame '2147483648' is out of range: frames run from 1 to 2147483647"},
      {"99999999999999999999 down space",
       "line 1: frame '99999999999999999999' is out of range: frames run from 1 to 2147483647"},
      {"2147483647 down space", ""},
      {"5 click 2147483648 1",
       "line 1: coordinates '2147483648 1' are out of range: they run from -2147483648 to "
       "2147483647"},
      {"5 move -2147483648 2147483647", ""},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(input_script::ParseScriptText(c.line + "\n", error).has_value(), c.error.empty());
    EXPECT_EQ(error, c.error) << c.line;
  }
}

// Read in pieces cut anywhere, even between the CR and LF of a line end, a script
// reads as it does whole, line numbers and all.
TEST(ReplayScriptTest, PiecesCutAnywhereReadAsTheWhole) {
  // The text mixes a byte order mark, CR LF, an empty line and a lone CR. The closing # line is
  // more than a comment: end is filled from it, with status 3.
  const std::string text =
      "\xEF\xBB\xBF# Vossik game recorded 2027-01-02 by build test\r\n"
      "2 down y\r\n\r\n5 click 3 4\r7 up y\n# the game ended in frame 9 with status 3\r\n";
  std::string error;
  const auto whole = input_script::ParseScriptText(text, error);
  ASSERT_TRUE(whole) << error;
  ASSERT_TRUE(whole->end);
  EXPECT_EQ(whole->end->status, 3);
  // Both ends are included, so a piece may be empty, and some cuts fall inside the three bytes of
  // the mark. Each cut needs a new parser, since a parser carries its state from one Feed to the
  // next.
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    input_script::ScriptParser parser;
    ASSERT_TRUE(parser.Feed(std::string_view(text).substr(0, cut), error)) << cut << error;
    ASSERT_TRUE(parser.Feed(std::string_view(text).substr(cut), error)) << cut << error;
    const auto read = parser.Finish(error);
    ASSERT_TRUE(read) << cut << ": " << error;
    EXPECT_EQ(read->actions.size(), 3u) << cut;
    EXPECT_EQ(read->end.has_value(), true) << cut;
    EXPECT_TRUE(read->recorded) << cut;
  }
  const std::string bad = "2 down y\r\n\r\n5 wave\r\n";
  for (std::size_t cut = 0; cut <= bad.size(); ++cut) {
    input_script::ScriptParser parser;
    // The refusal may come from either Feed or only from Finish, depending on where the cut falls;
    // the message must be the same.
    const bool fed = parser.Feed(std::string_view(bad).substr(0, cut), error) &&
                     parser.Feed(std::string_view(bad).substr(cut), error) && parser.Finish(error);
    EXPECT_FALSE(fed);
    EXPECT_EQ(error, "line 3: unknown action 'wave'") << cut;
  }
}

TEST(ReplayScriptTest, AScriptOfMoreActionsThanAnyGameNeedsIsRefusedAtTheLine) {
  std::string text;
  text.reserve(input_script::kMaxScriptActions * 9);
  for (std::size_t i = 0; i <= input_script::kMaxScriptActions; ++i) text += "5 up 1\n";
  std::string error;
  EXPECT_FALSE(input_script::ParseScriptText("# note\n" + text, error));
  EXPECT_EQ(error, "line 1000002: more than 1000000 actions; no game needs as many");
  // Each line, with its line end, is 7 bytes, so this drops exactly one and leaves the permitted
  // maximum.
  text.resize(text.size() - 7);  // one action fewer
  const auto script = input_script::ParseScriptText(text, error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->actions.size(), input_script::kMaxScriptActions);
  EXPECT_EQ(sizeof(input_script::Action), 16u) << "a million actions in 16 MB";
}

TEST(ReplayCommandLineTest, HelpAsksForTheUsage) {
  std::string error;
  for (const char* word : {"--help", "-h"}) {
    const auto options = replay::ParseCommandLine({word}, error);
    ASSERT_TRUE(options.has_value()) << error;
    EXPECT_TRUE(options->help);
  }
  EXPECT_NE(replay::UsageText().find("--script FILE"), std::string::npos);
}

TEST(ReplayCommandLineTest, RefusesUnknownOptionsAndBadFrameCounts) {
  std::string error;
  // The lone - is taken as the value of --trace and not as an unknown option.
  const auto good = replay::ParseCommandLine({"--frames", "30", "--draws", "--trace", "-"}, error);
  ASSERT_TRUE(good.has_value()) << error;
  EXPECT_EQ(good->maxFrames, 30);
  EXPECT_TRUE(good->draws);
  struct Bad {
    std::vector<std::string> args;
    std::string message;
  };
  // An empty value has wording of its own, as quotes around nothing would say little. --draws
  // takes no value, so the --script after it is read as an option and is the one left without a
  // value.
  const Bad bad[] = {
      {{"--frames", "0"}, "--frames needs a whole number of at least 1, not '0'"},
      {{"--frames", "ten"}, "--frames needs a whole number of at least 1, not 'ten'"},
      {{"--frames", "5x"}, "--frames needs a whole number of at least 1, not '5x'"},
      {{"--frames", ""}, "--frames needs a whole number of at least 1, not an empty one"},
      {{"--frames", "2147483648"},
       "--frames 2147483648 is out of range: it runs from 1 to 2147483647"},
      {{"--to", "99999999999999999999", "--gif", "a.gif"},
       "--to 99999999999999999999 is out of range: it runs from 1 to 2147483647"},
      {{"--frames"}, "--frames needs a value"},
      {{"--draws", "--script"}, "--script needs a value"},
      {{"--colour"}, "unknown argument '--colour' (try --help)"},
      {{"game.txt"}, "unknown argument 'game.txt' (try --help)"},
  };
  for (const Bad& b : bad) {
    std::string message;
    EXPECT_FALSE(replay::ParseCommandLine(b.args, message).has_value()) << b.message;
    EXPECT_EQ(message, b.message);
  }
}

// The first line is valid, yet no pass may be traced: the script is read to its end before play
// starts. Counting line ends holds the tool to a single line on stderr.
TEST(ReplayCommandLineTest, BadScriptEndsWithStatusTwoBeforeAnythingRuns) {
  const auto run = replay_test::RunReplay("5 down y\n7 wave 1 2\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.passes.empty());
  EXPECT_NE(run.errors.find("line 2"), std::string::npos) << run.errors;
  EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
}
