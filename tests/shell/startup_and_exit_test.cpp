#include <gtest/gtest.h>

#include "media/ddraw.h"
#include "media/dsound.h"
#include "screens/entry/entry_screen.h"
#include "support/headless_game.h"

namespace {
using StartUpTest = test_support::HeadlessGame;
}

TEST_F(StartUpTest, MissingSoundStopsStartUpWithTheMessageBeforeAnyScreen) {
  UseDataWithout({"intro.wav"});
  int passes = 0;
  const auto status = RunProgram(5, [&](int, const char*) { ++passes; });
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(*status, 1);
  EXPECT_EQ(host.messages, (std::vector<std::string>{"Unable to initialize DirectSound."}));
  EXPECT_EQ(passes, 0);
  EXPECT_TRUE(host.draws.empty());
  EXPECT_TRUE(host.pointerCalls.empty()) << "the pointer is set up after the sounds";
  EXPECT_FALSE(host.formShown);
  ASSERT_FALSE(host.errorLines.empty());
  EXPECT_NE(host.errorLines[0].find("intro.wav"), std::string::npos) << host.errorLines[0];
}

TEST_F(StartUpTest, MissingPictureEndsInOrderWithStatusOneAndNamesTheFile) {
  UseDataWithout({"shovel7.bmp"});
  const auto status = RunProgram(5);
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(*status, 1);
  ASSERT_EQ(host.errorLines.size(), 1u);
  EXPECT_NE(host.errorLines[0].find("shovel7.bmp"), std::string::npos) << host.errorLines[0];
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FALSE(EntryScreen::EntryActive) << "the title screen was unloaded on the way out";
  EXPECT_FALSE(host.displayOpen);
  EXPECT_FALSE(host.keyboardOpen);
  for (const auto& slot : DSound::SoundSlots) EXPECT_TRUE(slot.Free);
  EXPECT_EQ(host.pointerCalls, (std::vector<bool>{true, false, true}));
}

TEST_F(StartUpTest, DisplayFailureShutsDownOnlyWhatWasSetUp) {
  host.failDisplay = true;
  const auto status = RunProgram(5);
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(*status, 1);
  EXPECT_FALSE(host.keyboardOpen);
  EXPECT_FALSE(host.soundOpen);
  EXPECT_EQ(host.pointerCalls, (std::vector<bool>{true})) << "only the pointer is given back";
  ASSERT_EQ(host.errorLines.size(), 1u);
  EXPECT_NE(host.errorLines[0].find("display"), std::string::npos);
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
