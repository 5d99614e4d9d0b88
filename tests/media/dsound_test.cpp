/*
 * Follows the sound slot table through its life: filled at start-up, reused after an unload,
 * played from and emptied. Each test begins with a newly initialised sound module, acts on it by
 * slot number, then reads the outcome from the shared `SoundSlots` table or from what `host`
 * recorded as played.
 */
#include <gtest/gtest.h>

#include "media/dsound.h"
#include "platform/system.h"
#include "support/headless_game.h"

using DSound::Sounds;
using DSound::SoundSlots;

namespace {

class DSoundTest : public test_support::HeadlessGame {
 protected:
  void SetUp() override {
    HeadlessGame::SetUp();
    DSound::InitDirectSound(platform::FormWindowHandle());
  }
  static platform::Int16 Load(const char* file) {
    return DSound::LoadSound(file, true, false, false, false, false, false, false, nullptr);
  }
};

}  // namespace

TEST_F(DSoundTest, StartUpFillsSlotsZeroToEightInOrder) {
  const platform::Int16 ids[] = {Sounds.BoyShoot, Sounds.Click,   Sounds.DogDead,
                                 Sounds.DogHit,   Sounds.DogYap,  Sounds.Intro,
                                 Sounds.ManHit,   Sounds.YouLose, Sounds.YouWin};
  // The ids double as slot indices, so this order is what makes slot 5 below the intro sound.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(ids[i].value(), i);
  ASSERT_EQ(SoundSlots.Length(), 9);
  EXPECT_EQ(SoundSlots[5].FileName, "intro.wav");
  for (const auto& slot : SoundSlots) {
    EXPECT_EQ(slot.Status, "Stopped");
    EXPECT_FALSE(slot.Free);
  }
}

TEST_F(DSoundTest, LoadTakesTheLowestFreeSlotOrGrowsByOne) {
  // Slot 5 is freed before slot 2, so getting 2 back first shows that the search goes by index and
  // not by order of release. With no slot free, the next load takes index 9.
  DSound::UnloadSound(5);
  DSound::UnloadSound(2);
  EXPECT_EQ(Load("click.wav").value(), 2);
  EXPECT_EQ(Load("click.wav").value(), 5);
  EXPECT_EQ(Load("click.wav").value(), 9);
  EXPECT_EQ(SoundSlots.Length(), 10);
  DSound::UnloadSound(3);
  EXPECT_EQ(Load("click.wav").value(), 3);
  EXPECT_EQ(SoundSlots.Length(), 10);
}

TEST_F(DSoundTest, PlayRestartsEverySoundAndMarksItPlaying) {
  DSound::PlaySound(Sounds.Click);
  DSound::PlaySound(Sounds.Click);
  DSound::PlaySound(Sounds.Intro);
  EXPECT_EQ(host.soundFilesPlayed,
            (std::vector<std::string>{"click.wav", "click.wav", "intro.wav"}));
  EXPECT_EQ(SoundSlots[Sounds.Click].Status, "playing");
  EXPECT_EQ(SoundSlots[Sounds.DogYap].Status, "Stopped");
}

TEST_F(DSoundTest, FreeSlotPlaysNothingAndABadSlotRaises) {
  DSound::UnloadSound(4);
  DSound::PlaySound(4);
  EXPECT_TRUE(host.soundsPlayed.empty());
  EXPECT_TRUE(host.slotsPlayed.empty()) << "a free slot is not listed as played";
  EXPECT_EQ(SoundSlots[4].Status, "empty");
  // Nine slots are numbered 0 to 8, so 9 is the first index outside the table.
  EXPECT_THROW(DSound::PlaySound(9), platform::RuntimeError);
}

TEST_F(DSoundTest, UnloadAllFreesEverySlotAndKeepsTheTableSize) {
  // Slot 0 is already free when everything is unloaded, so the sweep has to cope with an empty
  // slot.
  DSound::UnloadSound(0);
  DSound::UnloadAllSounds();
  ASSERT_EQ(SoundSlots.Length(), 9);
  for (const auto& slot : SoundSlots) {
    EXPECT_TRUE(slot.Free);
    EXPECT_EQ(slot.Status, "empty");
    EXPECT_FALSE(slot.Buffer.has_value());
    EXPECT_TRUE(slot.FileName.empty());
  }
}
