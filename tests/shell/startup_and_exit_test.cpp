/*
 * Runs the whole program on a headless host and checks how it ends when a file is missing, the
 * display or keyboard fails, or the window is closed. A test sets its fault up first, calls
 * RunProgram with a limit on passes, then reads the status and what the host recorded: error
 * lines, messages, pointer calls and what is still open. Which way out was taken shows in what was
 * left undone, as not all failures run the shutdown steps.
 */
#include <gtest/gtest.h>

#include "media/ddraw.h"
#include "media/dsound.h"
#include "screens/entry/entry_screen.h"
#include "screens/game/game_screen.h"
#include "support/headless_game.h"
#include "support/missing_files.h"

namespace {
using StartUpTest = test_support::HeadlessGame;

class MissingFileTest : public test_support::HeadlessGame,
                        public ::testing::WithParamInterface<test_support::MissingFile> {};
}  // namespace

TEST_P(MissingFileTest, EndsTheProgramWhereItIsFirstNeeded) {
  const test_support::MissingFile& m = GetParam();
  UseDataWithout({m.file});
  // Stays 0 if the program ends before its first pass finishes, since the callback runs only at
  // the end of a pass.
  int passes = 0;
  const auto status = RunProgram(200, [&](int pass, const char* screen) {
    passes = pass;
    EXPECT_STRNE(screen, m.screen) << "no pass of the screen that needs it finishes";
    if (pass == 72) host.QueueClick(640, 455);  // arrives as the info screen's first frame ends
  });
  ASSERT_TRUE(status.has_value()) << "the program must end";
  EXPECT_EQ(*status, 1);
  EXPECT_EQ(passes, m.PassesFinished());
  ASSERT_FALSE(host.errorLines.empty());
  EXPECT_NE(host.errorLines[0].find(m.file), std::string::npos) << host.errorLines[0];
  // A file with a message of its own fails while the sounds load, and that way out leaves the
  // display open. The return keeps these files from the checks below, which expect an orderly
  // shutdown.
  if (m.message != nullptr) {
    // The sounds' own handler: the message, and no other step on the way out.
    EXPECT_EQ(host.messages, (std::vector<std::string>{m.message}));
    EXPECT_FALSE(host.formShown);
    EXPECT_TRUE(host.pointerCalls.empty()) << "the pointer is set up after the sounds";
    EXPECT_TRUE(host.displayOpen);
    return;
  }
  // The screen loop's handler: quietly, in order.
  EXPECT_EQ(host.errorLines.size(), 1u);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FALSE(EntryScreen::EntryLoaded) << "the title screen was unloaded on the way out";
  EXPECT_FALSE(GameScreen::GameLoaded) << "the play screen was unloaded on the way out";
  EXPECT_FALSE(host.displayOpen);
  EXPECT_FALSE(host.keyboardOpen);
  for (const auto& slot : DSound::SoundSlots) EXPECT_TRUE(slot.Free);
  // Asserted, not just expected, because back() on an empty vector is undefined.
  ASSERT_FALSE(host.pointerCalls.empty());
  EXPECT_TRUE(host.pointerCalls.back()) << "the pointer is given back";
}

// One test is made per entry; gtest needs the names from TestName to be unique and without spaces
// or punctuation.
INSTANTIATE_TEST_SUITE_P(Startup, MissingFileTest,
                         ::testing::ValuesIn(test_support::MissingFiles()),
                         [](const auto& info) { return test_support::TestName(info.param); });

TEST_F(StartUpTest, DisplayFailureShutsDownOnlyWhatWasSetUp) {
  host.failDisplay = true;
  const auto status = RunProgram(5);
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(*status, 1);
  EXPECT_FALSE(host.keyboardOpen);
  EXPECT_FALSE(host.soundOpen);
  EXPECT_EQ(host.pointerCalls, (std::vector<bool>{true})) << "only the pointer is given back";
  EXPECT_EQ(host.errorLines,
            (std::vector<std::string>{"cannot set up the display: no display is available"}));
  EXPECT_TRUE(host.messages.empty()) << "the way out is quiet, as from the screen loop";
  EXPECT_FALSE(host.formShown);
}

TEST_F(StartUpTest, KeyboardFailureIsReportedAsARunTimeErrorWithoutShutdown) {
  host.failKeyboard = true;
  const auto status = RunProgram(5);
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(*status, 1);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].rfind("Run-time error: ", 0), 0u) << host.messages[0];
  EXPECT_TRUE(host.displayOpen) << "no shutdown step runs for an unhandled error";
}

TEST_F(StartUpTest, ClosingTheWindowQuitsWithStatusZero) {
  const auto status = RunProgram(10, [&](int pass, const char*) {
    if (pass == 3) host.QueueClose();
  });
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(*status, 0);
  EXPECT_FALSE(host.displayOpen);
  EXPECT_TRUE(host.errorLines.empty());
}
