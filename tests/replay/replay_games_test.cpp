// Whole games through the replay tool, checked against the game's rules at the
// frames that matter.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "replay_harness.h"
#include "support/fixture_data.h"
#include "support/missing_files.h"
#include "support/untouched_game.h"

using replay_test::kFirstPlayPass;
using ReplayRun = replay_test::Run;
using replay_test::RunReplay;
using replay_test::StartPlay;

namespace {

// Play update k runs in pass kFirstPlayPass - 1 + k.
long PassOfUpdate(long k) {
  // Both numberings start at 1, so update 1 is pass 75 and update 20 is pass 94.
  return kFirstPlayPass - 1 + k;
}

std::vector<std::string> Sounds(const nlohmann::json& pass) {
  return pass.at("sounds").get<std::vector<std::string>>();
}

// Each entry of `draws` is a list whose first item is the picture's name. The lookup throws when a
// pass has no `draws`, so the runs asked about here are started with --draws.
bool Drew(const nlohmann::json& pass, const std::string& picture) {
  for (const auto& d : pass.at("draws")) {
    if (d.at(0) == picture) return true;
  }
  return false;
}

// Aims at the top level, then throws with three frames of power every four frames.
std::string WinningScript(long until) {
  // Up is tapped twice, let go in between so that the game sees two presses. Each throw then holds
  // space from frame f to f + 3: with `until` at 700 the last one goes down at 696 and up at 699.
  // The last release can fall as late as `until` + 2.
  std::string s = StartPlay();
  s += "76 down up\n77 up up\n78 down up\n79 up up\n";
  for (long f = 80; f < until; f += 4) {
    s += std::to_string(f) + " down space\n" + std::to_string(f + 3) + " up space\n";
  }
  return s;
}

}  // namespace

TEST(ReplayGamesTest, UntouchedGameRunsTheFreshStartTimelineUntilTheDogDies) {
  // The n comes long after play begins in pass 75 and is the only input after the start click, so
  // the game up to there runs untouched. It also ends the run, which the checks on `end` below
  // rely on.
  const ReplayRun run = RunReplay(StartPlay() + "160 down n\n", {"--draws"});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Pass(72).at("screen"), "entry");
  EXPECT_EQ(run.Pass(73).at("screen"), "info");
  EXPECT_EQ(Sounds(run.Pass(74)), (std::vector<std::string>{"Click"}));
  ASSERT_EQ(run.FirstGamePass(), kFirstPlayPass);

  // The two maps are filled differently. `manX` takes only the updates that the expected table
  // lists, while `heard` takes each update that made a sound, so a sound at an unlisted update
  // fails the comparison too.
  std::map<int, int> manX;
  std::map<int, std::vector<std::string>> heard;
  for (int k = 1; k <= test_support::kUntouchedUpdates; ++k) {
    const auto& pass = run.Pass(PassOfUpdate(k));
    if (test_support::UntouchedManX().count(k) != 0) manX[k] = pass.at("game").at("ManX");
    if (!Sounds(pass).empty()) heard[k] = Sounds(pass);
  }
  EXPECT_EQ(manX, test_support::UntouchedManX());
  EXPECT_EQ(heard, test_support::UntouchedSounds());

  // LoseTicks is already 1 in the update that kills the dog, so 20 updates later it is 21. The
  // panel must appear exactly there: absent at kDeath + 19, drawn at kDeath + 20.
  constexpr long kDeath = test_support::kUntouchedDogDiesAtUpdate;
  const auto& death = run.Pass(PassOfUpdate(kDeath)).at("game");
  EXPECT_TRUE(death.at("Lost"));
  EXPECT_TRUE(death.at("DogDead"));
  EXPECT_EQ(death.at("DogBites"), 6);
  EXPECT_EQ(death.at("LoseTicks"), 1);
  EXPECT_FALSE(Drew(run.Pass(PassOfUpdate(kDeath + 19)), "youlose.bmp"));
  EXPECT_TRUE(Drew(run.Pass(PassOfUpdate(kDeath + 20)), "youlose.bmp"));
  EXPECT_EQ(run.Pass(PassOfUpdate(kDeath + 20)).at("game").at("LoseTicks"), 21);

  EXPECT_EQ(run.end.at("end"), "exit");
  EXPECT_EQ(run.end.at("frame"), 160);
  EXPECT_EQ(run.end.at("status"), 0);
  EXPECT_EQ(run.passes.size(), 160u);
}

TEST(ReplayGamesTest, WonGameShowsItsPanelAndYStartsANewGameInTheSameFrame) {
  // The winning pass is not known beforehand. This first run finds it, and the second run's script
  // is then built around it, with y pressed after the win. The limit of 700 ends the first run,
  // whose script never answers the panel.
  const ReplayRun first = RunReplay(WinningScript(700), {"--draws", "--frames", "700"});
  long won = 0;
  // The loop stops at the first pass with Won set; 0 can stand for "not found" because passes are
  // numbered from 1.
  for (long p = kFirstPlayPass; p <= static_cast<long>(first.passes.size()) && won == 0; ++p) {
    if (first.Pass(p).at("game").at("Won")) won = p;
  }
  ASSERT_NE(won, 0) << "the scripted throws never won the game";
  EXPECT_LE(first.Pass(won).at("game").at("ManX").get<int>(), 0);
  // A hit can leave him below 0 for a frame; the win is judged after his step.
  EXPECT_FALSE(first.Pass(won - 1).at("game").at("Won"));
  EXPECT_EQ(first.Pass(won).at("game").at("WinTicks"), 1);
  EXPECT_FALSE(Drew(first.Pass(won + 19), "youwin.bmp"));
  EXPECT_TRUE(Drew(first.Pass(won + 20), "youwin.bmp"));

  // The panel is up from won + 20, so y arrives five passes later. The second script starts no
  // throw from won - 4 on, so its last release comes at won - 2 at the latest. Its frame limit
  // equals `restart`, which makes the restarting pass the last one traced.
  const long restart = won + 25;
  const auto& frozen = first.Pass(restart - 1).at("game");
  const ReplayRun second = RunReplay(WinningScript(won - 4) + std::to_string(restart) + " down y\n",
                                     {"--frames", std::to_string(restart)});
  ASSERT_EQ(second.passes.size(), static_cast<std::size_t>(restart)) << second.errors;
  const auto& fresh = second.Pass(restart).at("game");
  EXPECT_FALSE(fresh.at("Won"));
  EXPECT_EQ(fresh.at("WinTicks"), 0);
  // The counters carried over from the won game drive the new game's first update.
  const int step = frozen.at("Counters").at("ManStepTick");
  // A step is 18 pixels: a step counter left at 1 makes him step in the very first update, from 60
  // to 78, and otherwise he still stands at 60.
  EXPECT_EQ(fresh.at("ManX"), step == 1 ? 78 : 60);
  const int yap = frozen.at("Counters").at("YapTick");
  // YapTick runs from 0 to 24 and wraps: 7 becomes 8, 24 becomes 0. A new game that reset it would
  // break this.
  EXPECT_EQ(fresh.at("Counters").at("YapTick"), yap == 24 ? 0 : yap + 1);
}

TEST(ReplayGamesTest, MenuButtonReturnsToATitleThatStartsFromItsFirstFrame) {
  struct Case {
    int x, y;
    bool pauseShownOnTheWay;
  };
  // Both points press the menu button, but only the second also makes the same pass draw
  // pause.bmp. Either way the next pass must be the title.
  for (const Case c : {Case{699, 505, false}, Case{705, 515, true}}) {
    const ReplayRun run = RunReplay(
        StartPlay() + "80 click " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n",
        {"--draws", "--frames", "82"});
    // Leaving takes one pass: pass 80 is still the game, drawn with the button down, and pass 81
    // is the title's first, with its countdown, its sound and its hidden cursor as at a fresh
    // start.
    const auto& left = run.Pass(80);
    EXPECT_EQ(left.at("screen"), "game");
    EXPECT_TRUE(Drew(left, "depress_button3.bmp")) << c.x;
    EXPECT_EQ(Drew(left, "pause.bmp"), c.pauseShownOnTheWay) << c.x;
    const auto& title = run.Pass(81);
    EXPECT_EQ(title.at("screen"), "entry");
    EXPECT_EQ(title.at("entry").at("EntryCountdown"), 31);
    EXPECT_EQ(Sounds(title), (std::vector<std::string>{"Intro"}));
    EXPECT_FALSE(title.at("CursorShown"));
  }
}

TEST(ReplayGamesTest, PauseFreezesPlayUntilF1) {
  const ReplayRun run =
      RunReplay(StartPlay() + "80 click 712 525\n90 down f1\n", {"--frames", "95"});
  // A script's click for frame 80 is delivered at the end of pass 79. This button sounds at once,
  // so the sound is traced in pass 79, while the paused state is first looked for in pass 80.
  EXPECT_EQ(Sounds(run.Pass(79)), (std::vector<std::string>{"Click"}))
      << "the pause button clicks when it is pressed";
  // Pass 80 is the first paused one, so its ManX is the value that must hold through pass 89. F1
  // is seen in pass 90, and by pass 95 he must have moved again.
  const int x = run.Pass(80).at("game").at("ManX");
  for (long p = 80; p < 90; ++p) {
    EXPECT_TRUE(run.Pass(p).at("game").at("Paused")) << p;
    EXPECT_EQ(run.Pass(p).at("game").at("ManX"), x) << p;
  }
  EXPECT_FALSE(run.Pass(90).at("game").at("Paused"));
  EXPECT_FALSE(run.Pass(90).at("game").at("Buttons").at("PausePressed"));
  EXPECT_NE(run.Pass(95).at("game").at("ManX"), x);
}

TEST(ReplayGamesTest, ExitButtonShowsItsPressedPictureThenEnds) {
  // The pictures need a folder of their own, since RunReplay deletes the one it works in before it
  // returns. This test therefore removes it itself at the end.
  const std::string pictures = test_support::MakeTempFolder("exit-frames");
  const ReplayRun run =
      RunReplay(StartPlay() + "80 click 95 517\n", {"--draws", "--png", pictures});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.end.at("frame"), 80);
  ASSERT_EQ(run.passes.size(), 80u);
  EXPECT_TRUE(Drew(run.Pass(80), "depress_button2.bmp"));
  EXPECT_EQ(Sounds(run.Pass(80)), (std::vector<std::string>{"Click"}));
  // The pressed exit button is on the screen when the program ends.
  const uint8_t pressed = test_support::FixtureIndex("depress_button2.bmp");
  // The same pixel in the frame before must differ, or a match in frame 80 would prove nothing
  // about the press. Frame 81 must not exist: the run ends with the pressed picture.
  EXPECT_EQ(replay_test::PngIndexAt(pictures + "/frame-00080.png", 95, 517), pressed);
  EXPECT_NE(replay_test::PngIndexAt(pictures + "/frame-00079.png", 95, 517), pressed);
  EXPECT_TRUE(std::filesystem::exists(pictures + "/frame-00001.png"));
  EXPECT_FALSE(std::filesystem::exists(pictures + "/frame-00081.png"));
  std::filesystem::remove_all(pictures);
}

TEST(ReplayGamesTest, EscapeDuringTheTitleWaitsForPlay) {
  // The script never lets escape up. The title and the info screen run their usual length
  // regardless, and the first pass of play is the one that ends the run.
  const ReplayRun run = RunReplay("5 down escape\n" + StartPlay());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.Pass(72).at("screen"), "entry");
  EXPECT_EQ(run.end.at("frame"), kFirstPlayPass);
  EXPECT_EQ(run.passes.size(), static_cast<std::size_t>(kFirstPlayPass));
}

// One case for each missing data file, with the pass the run should reach and the cause it should
// report.
class ReplayMissingFileTest : public ::testing::TestWithParam<test_support::MissingFile> {};

TEST_P(ReplayMissingFileTest, EndsTheRunWithStatusOneAndItsCause) {
  const test_support::MissingFile& m = GetParam();
  const ReplayRun run = RunReplay(StartPlay(), {}, {m.file});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.end.at("end"), "exit");
  EXPECT_EQ(run.end.at("status"), 1);
  EXPECT_EQ(run.end.at("frame"), m.lastPass);
  ASSERT_EQ(run.passes.size(), static_cast<std::size_t>(m.lastPass));
  // A `lastPass` of 0 means the run ended before any pass, and back() must not be called on an
  // empty vector.
  if (m.lastPass > 0) {
    EXPECT_EQ(run.passes.back().at("screen"), m.screen);
  }
  EXPECT_NE(run.errors.find(m.file), std::string::npos) << run.errors;
  // A case without a message is checked only for the file's name in the error text.
  if (m.message != nullptr) {
    EXPECT_NE(run.errors.find(m.message), std::string::npos) << run.errors;
  }
}

// The last argument names each case; GoogleTest needs these names to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Replay, ReplayMissingFileTest,
                         ::testing::ValuesIn(test_support::MissingFiles()),
                         [](const auto& info) { return test_support::TestName(info.param); });

TEST(ReplayGamesTest, FrameLimitStopsTheRun) {
  // Reaching the limit is reported as "stopped" with status 0, which tells it apart from a game
  // that ended by itself with "exit".
  const ReplayRun run = RunReplay("", {"--frames", "10"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.passes.size(), 10u);
  EXPECT_EQ(run.end.at("end"), "stopped");
  EXPECT_EQ(run.end.at("frame"), 10);
}

TEST(ReplayGamesTest, AClickInTheHandOverFrameIsForgottenWhenPlaySetsUp) {
  // The second click comes in the pump that ends the info screen's last pass: play
  // is already active, so its exit button takes it, but setting up play clears it.
  const ReplayRun run = RunReplay(StartPlay() + "75 click 95 517\n", {"--frames", "80"});
  // Had the press survived, the exit button would have ended the run as in the exit test above,
  // with "exit" and fewer than 80 passes.
  EXPECT_EQ(run.end.at("end"), "stopped") << "the game must not have ended";
  const auto& first = run.Pass(kFirstPlayPass);
  EXPECT_EQ(first.at("screen"), "game");
  EXPECT_FALSE(first.at("game").at("Buttons").at("ExitPressed"));
  EXPECT_EQ(run.passes.size(), 80u);
}
