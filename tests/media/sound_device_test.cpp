/*
 * Runs the whole program with the sound device made to fail. A missing device alone costs one
 * error line and the game keeps running, while a missing sound file still ends it with status 1
 * and a message.
 */
#include <gtest/gtest.h>

#include "media/dsound.h"
#include "support/headless_game.h"

namespace {
using SoundDeviceTest = test_support::HeadlessGame;
}

TEST_F(SoundDeviceTest, WithoutADeviceGoodFilesPlaySilentlyWithOneLineSayingSo) {
  host.failSound = true;
  const auto status = RunProgram(80);
  EXPECT_FALSE(status.has_value()) << "the game is still running";
  EXPECT_EQ(host.errorLines,
            (std::vector<std::string>{"no sound device is available; playing without sound"}));
  EXPECT_TRUE(host.messages.empty());
  // The slot's status must advance as usual even though nothing is heard.
  EXPECT_EQ(DSound::SoundSlots[DSound::Sounds.Intro].Status, "playing");
}

TEST_F(SoundDeviceTest, WithoutADeviceTheFilesAreStillChecked) {
  host.failSound = true;
  UseDataWithout({"youwin.wav"});
  const auto status = RunProgram(5);
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(*status, 1);
  ASSERT_EQ(host.errorLines.size(), 2u);
  // The line about the file has to come second, after one other error line.
  EXPECT_EQ(host.errorLines[1], host.DataFolder() + "/youwin.wav: no such file");
  EXPECT_EQ(host.messages, (std::vector<std::string>{"Unable to initialize DirectSound."}));
}
