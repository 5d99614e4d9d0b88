// The Windows message box's text: the missing or unreadable data file or folder
// first, once, in Windows' spelling with its letters as they are, then what to do,
// then the game's own words.
#include <gtest/gtest.h>

#include <string>

#include "platform/win32/win32_box_text.h"

namespace platform {
namespace {

// The space and the umlauts run through every expected text, so a box that changed the letters
// along with the slashes would not match.
const std::string kApp = "C:/Spiele ÄÖ/Vossik";
const std::string kData = kApp + "/data";
// Written out by hand rather than made from kData, so the expected spelling does not rest on a
// conversion of the test's own.
const std::string kWinData = "C:\\Spiele ÄÖ\\Vossik\\data";

// Without a line break, find gives npos and substr returns the whole text.
std::string FirstLine(const std::string& box) {
  return box.substr(0, box.find('\n'));
}

// The search goes on one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

// cause and message go into PlayerBoxText. firstLine must match in full, while advice is only a
// part to be found somewhere in the box.
struct BoxCase {
  const char* name;
  std::string cause, message;
  std::string firstLine, advice, gameWords;  // gameWords empty: the box ends with the advice
};

TEST(PlayerBoxText, LeadsWithTheFileThenWhatToDoThenTheGamesWords) {
  // The path arrives in two ways: in the cause as "path: reason", or inside a run-time error
  // message with an empty cause. In the second way gameWords is empty, because the message has
  // been turned into the first line and must not follow again.
  const BoxCase cases[] = {
      {"missing sound", kData + "/intro.wav: no such file", "Unable to initialize DirectSound.",
       "Vossik cannot go on: it could not read " + kWinData + "\\intro.wav (no such file).",
       "Unpack the zip again", "Unable to initialize DirectSound."},
      {"missing picture, no words of the game", kData + "/title1.bmp: no such file", "",
       "Vossik cannot go on: it could not read " + kWinData + "\\title1.bmp (no such file).",
       "Unpack the zip again", ""},
      {"no data folder", "",
       "Run-time error: the data folder " + kData +
           " is missing; the build makes it beside the executable",
       "Vossik cannot go on: it could not find its data folder, " + kWinData + ".",
       "Unpack the zip again", ""},
      {"data folder past what Windows takes", "",
       "Run-time error: the data folder " + kData +
           " cannot be read: it is missing, or its path (300 characters) is too long for the "
           "system",
       "Vossik cannot go on: its data folder, " + kWinData +
           ", cannot be read: it is missing, or its path (300 characters) is too long for the "
           "system.",
       "move the Vossik folder to a shorter path", ""},
      {"file past what Windows takes", kData + "/dog1.bmp: the path is too long for the system", "",
       "Vossik cannot go on: it could not read " + kWinData +
           "\\dog1.bmp (the path is too long for the system).",
       "move the Vossik folder to a shorter path", ""},
      {"data folder not a folder", "",
       "Run-time error: the data folder " + kData + " is not a folder",
       "Vossik cannot go on: its data folder, " + kWinData + ", is not a folder.",
       "Unpack the zip again", ""},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string box = PlayerBoxText(c.cause, c.message, kData, kApp);
    EXPECT_EQ(FirstLine(box), c.firstLine);
    // A file's path contains the folder's, so naming both the file and its folder would count 2.
    EXPECT_EQ(Count(box, kWinData), 1u) << box;  // one place, named once
    EXPECT_EQ(box.find(kData), std::string::npos) << "a path with forward slashes: " << box;
    const std::size_t advice = box.find(c.advice);
    // An assertion, because the position serves as an offset below; a failure here ends the test
    // and leaves the later cases unrun.
    ASSERT_NE(advice, std::string::npos) << box;
    if (c.gameWords.empty()) {
      EXPECT_EQ(box.find('\n', advice), std::string::npos) << "more after the advice: " << box;
    } else {
      // Checked first because the sizes are unsigned: for a shorter box the subtraction would wrap
      // round and substr would throw.
      ASSERT_GE(box.size(), c.gameWords.size());
      EXPECT_EQ(box.substr(box.size() - c.gameWords.size()), c.gameWords) << box;
      EXPECT_LT(advice, box.size() - c.gameWords.size());
    }
  }
}

// The second call's path lies in kApp but not under kData: its slashes are still turned, but the
// box gets neither the "cannot go on" line nor any advice, just a blank line before the message.
TEST(PlayerBoxText, WithoutADataFileTheGamesWordsAlone) {
  EXPECT_EQ(PlayerBoxText("", "Run-time error: cannot create the window", kData, kApp),
            "Run-time error: cannot create the window");
  // A cause outside the data folder comes before the game's words.
  EXPECT_EQ(PlayerBoxText("cannot open " + kApp + "/x/y.txt", "Stopped.", kData, kApp),
            "cannot open C:\\Spiele ÄÖ\\Vossik\\x\\y.txt\n\nStopped.");
}

}  // namespace
}  // namespace platform
