// Watching a recording on a stand-in for the real host: the headless host, whose
// clock stands for real time and whose keyboard stands for the watcher's. The
// game must run as the replay tool runs it, whatever the watcher does.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/headless_host.h"
#include "replay/replay_run.h"
#include "shell/script/script.h"
#include "shell/watch/watch_session.h"
#include "support/fixture_data.h"

namespace {

// A game with every kind of action: the start button, aim, a throw, the pause
// button and F1, and Escape to end it.
constexpr const char* kGame =
    "74 click 640 455\n80 down up\n81 up up\n82 down space\n88 up space\n"
    "90 move 100 100\n95 click 712 525\n100 down f1\n101 up f1\n110 down escape\n";

constexpr uint8_t kEquals = 13, kSpace = 57, kDown = 208, kEscape = 1;

// The real host as the watcher uses it: keys pressed and released at given
// times of its clock, every frame shown and every window title set kept, and
// what its observer saw (the web page's prompts come from that).
class Watcher : public platform::HeadlessHost {
 public:
  struct KeyChange {
    uint32_t at;
    uint8_t code;
    bool down;
  };
  std::vector<KeyChange> changes;
  uint32_t closeAt = UINT32_MAX;
  std::vector<uint32_t> presentedAt;
  std::vector<std::string> titles;
  int passesSeen = 0;
  bool pauseSignSeen = false;
  bool endingSeen = false;

  // A key held long enough for any look at the keyboard to see it.
  void Tap(uint32_t at, uint8_t code) {
    changes.push_back({at, code, true});
    changes.push_back({at + 150, code, false});
  }
  void ReadKeyboard(platform::KeyboardState& state) override {
    state = keys;
    for (const KeyChange& c : changes) {
      if (c.at <= clock) state[c.code] = c.down ? 0x80 : 0;
    }
  }
  void PumpMessages(platform::PumpPoint point) override {
    if (clock >= closeAt) QueueClose();
    HeadlessHost::PumpMessages(point);
  }
  void Present(const platform::Surface& backBuffer) override {
    HeadlessHost::Present(backBuffer);
    presentedAt.push_back(clock);
  }
  void SetWindowTitle(const std::string& title) override {
    if (titles.empty() || titles.back() != title) titles.push_back(title);
  }
  void NoteDraw(const platform::Surface& picture, bool fast, const platform::Rect& destination,
                const platform::Rect& source) override {
    HeadlessHost::NoteDraw(picture, fast, destination, source);
    if (picture.name == "pause.bmp") pauseSignSeen = true;
  }
  void NotePassEnd(const char* screen) override {
    HeadlessHost::NotePassEnd(screen);
    ++passesSeen;
  }
  void NoteProgramEnding() override { endingSeen = true; }
};

class WatchHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data_ = test_support::MakeTempFolder("watch-data");
    test_support::WriteFixtureData(data_);
    watcher.dataFolder = data_;
    tracePath_ = test_support::MakeTempFolder("watch-trace") + "/watched.trace";
  }

  static input_script::Script Parse(const std::string& text) {
    std::istringstream in(text);
    std::string error;
    const auto script = input_script::ParseScript(in, error);
    EXPECT_TRUE(script) << error;
    return script.value_or(input_script::Script{});
  }

  // What the replay tool writes for `text`, with every draw.
  std::string Replayed(const std::string& text) const {
    replay::Options options;
    options.draws = true;
    options.dataFolder = data_;
    std::ostringstream trace;
    replay::Replay(options, Parse(text), &trace, ".");
    return trace.str();
  }

  // Watches `text` at `speed` on the watcher and returns the exit status.
  int Watch(const std::string& text, int speed) {
    record::SessionFiles files;
    files.trace = tracePath_;
    files.draws = true;
    return watch::RunWatched(watcher, watcher, {"watched.txt", Parse(text), speed}, files);
  }
  std::string Trace() const {
    std::ifstream in(tracePath_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static std::string LastLine(const std::string& trace) {
    const auto end = trace.find_last_not_of('\n');
    return trace.substr(trace.rfind('\n', end) + 1, end - trace.rfind('\n', end));
  }
  // The time between each frame shown and the next.
  std::vector<uint32_t> Intervals() const {
    std::vector<uint32_t> out;
    for (std::size_t i = 1; i < watcher.presentedAt.size(); ++i) {
      out.push_back(watcher.presentedAt[i] - watcher.presentedAt[i - 1]);
    }
    return out;
  }

  Watcher watcher;
  std::string data_;
  std::string tracePath_;
};

TEST_F(WatchHostTest, EverySpeedGivesTheReplaysTraceAndOnlyShortensTheWait) {
  const std::string expected = Replayed(kGame);
  ASSERT_EQ(LastLine(expected), R"({"end": "exit", "frame": 110, "status": 0})");
  for (const int speed : {1, 2, 4, 8}) {
    SCOPED_TRACE("speed " + std::to_string(speed));
    watcher = Watcher();
    watcher.dataFolder = data_;
    ASSERT_EQ(Watch(kGame, speed), 0);
    EXPECT_EQ(Trace(), expected);
    // Frame 110 ends the game before it is shown.
    EXPECT_EQ(watcher.presentedAt.size(), 109u);
    EXPECT_EQ(watcher.passesSeen, 109);
    EXPECT_TRUE(watcher.pauseSignSeen);
    EXPECT_TRUE(watcher.endingSeen);
    // The whole game in a speed'th of its own time, without drifting a frame at a time.
    const uint32_t spent = watcher.presentedAt.back() - watcher.presentedAt.front();
    EXPECT_NEAR(spent, 108 * 100 / speed, 1);
    EXPECT_EQ(watcher.titles.front(), "Vossik (watching, " + std::to_string(speed) + "x)");
  }
}

TEST_F(WatchHostTest, TheWatchersKeysAndClicksNeverReachTheGame) {
  // The game's own keys, held by the watcher all along, and clicks on the
  // start and pause buttons in every frame.
  for (const uint8_t code : {21, 49, 59, 28, 30}) watcher.keys[code] = 0x80;
  for (int i = 0; i < 200; ++i) {
    watcher.QueueClick(640, 455);
    watcher.QueueClick(712, 525);
  }
  ASSERT_EQ(Watch(kGame, 8), 0);
  EXPECT_EQ(Trace(), Replayed(kGame));
}

TEST_F(WatchHostTest, SpeedKeysAndHoldChangeOnlyWhenFramesAreShown) {
  watcher.Tap(2000, kEquals);  // 2x
  watcher.Tap(4000, kSpace);   // held
  watcher.Tap(6000, kSpace);   // on again, at 2x
  watcher.Tap(6500, kDown);    // 1x
  ASSERT_EQ(Watch(kGame, 1), 0);
  EXPECT_EQ(Trace(), Replayed(kGame));
  EXPECT_EQ(watcher.titles,
            (std::vector<std::string>{"Vossik (watching, 1x)", "Vossik (watching, 2x)",
                                      "Vossik (watching, held)", "Vossik (watching, 2x)",
                                      "Vossik (watching, 1x)"}));
  int held = 0, fast = 0;
  for (std::size_t i = 0; i + 1 < watcher.presentedAt.size(); ++i) {
    const uint32_t at = watcher.presentedAt[i], gap = watcher.presentedAt[i + 1] - at;
    if (at < 1900 || at > 7000) {
      EXPECT_EQ(gap, 100u) << "after the frame shown at " << at;
    }
    if (at > 2200 && at < 3800) {
      EXPECT_EQ(gap, 50u) << "after the frame shown at " << at;
    }
    // A change of speed never stalls the frame under way.
    if (gap < 1900) {
      EXPECT_LE(gap, 100u) << "after the frame shown at " << at;
    }
    if (gap >= 1900) ++held;
    if (gap == 50) ++fast;
  }
  EXPECT_EQ(held, 1);  // one long gap: the hold, and nothing shown during it
  EXPECT_GE(fast, 30);
}

TEST_F(WatchHostTest, EscapeOrClosingTheWindowStopsWatching) {
  const std::string expected = Replayed(kGame);
  for (const bool byClose : {false, true}) {
    SCOPED_TRACE(byClose ? "window closed" : "Escape");
    watcher = Watcher();
    watcher.dataFolder = data_;
    if (byClose) {
      watcher.closeAt = 2000;
    } else {
      watcher.Tap(2000, kEscape);
    }
    ASSERT_EQ(Watch(kGame, 1), 0);
    const std::string trace = Trace();
    // Stopped about twenty frames in; what was shown is the replay's, frame for frame.
    const std::size_t lines =
        static_cast<std::size_t>(std::count(trace.begin(), trace.end(), '\n'));
    ASSERT_GE(lines, 15u);
    ASSERT_LE(lines, 25u);
    const std::string passes = trace.substr(0, trace.size() - LastLine(trace).size() - 1);
    EXPECT_EQ(expected.compare(0, passes.size(), passes), 0);
    EXPECT_EQ(LastLine(trace), R"({"end": "stopped", "frame": )" + std::to_string(lines - 1) + "}");
    EXPECT_LE(watcher.clock, 2200u);
  }
}

TEST_F(WatchHostTest, TheScriptsEndHoldsTheLastFrameUntilAKey) {
  const std::string script = "74 click 640 455\n80 down space\n";
  watcher.Tap(5000, kEquals);  // a speed key before the end is not the key that lets go
  watcher.changes.push_back({1000, 30, true});  // held on past the end: not a new key
  watcher.Tap(20000, 48);
  ASSERT_EQ(Watch(script, 1), 0);
  // Nothing shown after frame 80, and the last frame stood until the key at 20 s.
  EXPECT_EQ(watcher.presentedAt.size(), 80u);
  EXPECT_GE(watcher.clock, 20000u);
  EXPECT_LE(watcher.clock, 20200u);
  EXPECT_EQ(watcher.titles.back(), "Vossik (watching, ended: press a key)");
  replay::Options stopped;
  stopped.draws = true;
  stopped.dataFolder = data_;
  stopped.maxFrames = 80;
  std::ostringstream expected;
  replay::Replay(stopped, Parse(script), &expected, ".");
  EXPECT_EQ(Trace(), expected.str());
  EXPECT_EQ(LastLine(Trace()), R"({"end": "stopped", "frame": 80})");
}

}  // namespace

namespace {

// A recording cut short is watched as far as it goes; then the terminal is told.
TEST_F(WatchHostTest, ARecordingCutShortIsWatchedAndThenSaidToBe) {
  const std::string header = "# Vossik game recorded 2027-01-02 10:00:00 UTC by build test\n";
  const struct {
    const char* what;
    std::string text;
    std::string told;
  } cases[] = {
      {"cut inside its last line", header + "74 click 640 455\n80 down space\n83 up sp",
       "vossik: watched.txt: this recording is cut short after frame 80\n"},
      {"whole",
       header + "74 click 640 455\n80 down space\n# the game ended in frame 80 with status 0\n",
       ""},
      {"hand-written", "74 click 640 455\n80 down space\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    watcher = Watcher();
    watcher.dataFolder = data_;
    watcher.Tap(20000, 48);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Watch(c.text, 8), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.told);
    EXPECT_EQ(watcher.presentedAt.size(), 80u) << "every frame there is was shown";
  }
}

}  // namespace
