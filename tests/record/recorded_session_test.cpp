// A session recorded on a host whose clicks come in at any pump replays, from
// its recording alone, to the very same trace.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/headless/headless_host.h"
#include "replay/replay_run.h"
#include "shell/frm_vossik.h"
#include "shell/record/record_session.h"
#include "shell/record/recording_host.h"
#include "shell/script/script.h"
#include "support/fixture_data.h"

namespace {

using platform::PumpPoint;

// The first line in which two traces differ, shortened, or "" when they are equal.
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::istringstream la(a), lb(b);
  std::string x, y;
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(la, x));
    const bool moreB = static_cast<bool>(std::getline(lb, y));
    if (!moreA && !moreB) return "";
    if (!moreA || !moreB || x != y) {
      return "line " + std::to_string(line) + ":\n  " + x.substr(0, 300) + "\n  " +
             y.substr(0, 300);
    }
  }
}

// Clicks arrive while a frame waits or in the exit button's extra pump, as a
// real window's do; keys change at the start of a frame.
class PlayerHost : public platform::HeadlessHost {
 public:
  std::map<long, platform::Point> waitClicks;  // by pass
  std::map<long, std::pair<int, bool>> keys;   // by pass: code, down
  platform::Point extraClick{712, 525};        // the pause button, in the exit's last pump
  long pass = 1;

  PlayerHost() {
    onPassEnd = [this](const char*) {
      ++pass;
      const auto key = keys.find(pass);
      if (key != keys.end()) HeadlessHost::keys[key->second.first] = key->second.second ? 0x80 : 0;
    };
  }
  void PumpMessages(PumpPoint point) override {
    HeadlessHost::PumpMessages(point);
    const auto click = waitClicks.find(pass);
    if (point == PumpPoint::kWait && click != waitClicks.end()) {
      ClickNow(click->second.x, click->second.y);
      waitClicks.erase(click);
    }
    if (point == PumpPoint::kExtra) ClickNow(extraClick.x, extraClick.y);
  }
};

// A session of a few clicks and keys, played to its end; returns its recording
// and puts its trace in `live`.
std::string RecordedSession(const std::string& data, std::string& live) {
  PlayerHost player;
  player.dataFolder = data;
  player.waitClicks = {{74, {640, 455}}, {90, {712, 525}}, {100, {95, 517}}};
  player.keys = {{80, {200, true}}, {81, {200, false}}, {82, {57, true}},
                 {86, {57, false}}, {95, {59, true}},   {96, {59, false}}};
  std::ostringstream trace, recording;
  record::RecordingHost recorder(player, player, {&trace, true, &recording, true, {}});
  const int status = FrmVossik::RunProgram(recorder, recorder);
  recorder.Finish(status);
  EXPECT_EQ(status, 0);
  live = trace.str();
  return recording.str();
}

TEST(RecordedSessionTest, ClicksFromAnyPumpReplayToTheSameTrace) {
  const std::string data = test_support::MakeTempFolder("recorded-session");
  test_support::WriteFixtureData(data);
  std::string live;
  const std::string script = RecordedSession(data, live);

  // A click made while frame P waits is the next frame's click, as the format has it;
  // the one in the exit's extra pump never reached the game and is not recorded.
  EXPECT_EQ(script.rfind("# Vossik game recorded ", 0), 0u) << script;
  for (const char* line :
       {"\n75 click 640 455\n", "\n91 click 712 525\n", "\n101 click 95 517\n", "\n80 down up\n",
        "\n81 up up\n", "\n82 down space\n", "\n86 up space\n"}) {
    EXPECT_NE(script.find(line), std::string::npos) << line << " missing from\n" << script;
  }
  EXPECT_EQ(script.find("click 712 525\n", script.find("101 click")), std::string::npos) << script;
  EXPECT_NE(live.find("\"Paused\": true"), std::string::npos);

  std::istringstream in(script);
  std::string error;
  const auto parsed = input_script::ParseScript(in, error);
  ASSERT_TRUE(parsed) << error;
  replay::Options options;
  options.draws = true;
  options.dataFolder = data;
  std::ostringstream replayed;
  EXPECT_EQ(replay::Replay(options, *parsed, &replayed, data), 0);
  EXPECT_EQ(FirstDifference(replayed.str(), live), "");
  std::filesystem::remove_all(data);
}

// A recording whose game ends otherwise than its end line says is no replay of it.
TEST(RecordedSessionTest, AReplayThatEndsOtherwiseThanRecordedSaysSo) {
  const std::string data = test_support::MakeTempFolder("changed-end");
  test_support::WriteFixtureData(data);
  std::string live;
  const std::string whole = RecordedSession(data, live);
  const std::size_t end = whole.rfind("# the game ended in frame ");
  ASSERT_NE(end, std::string::npos);
  const std::string endLine = whole.substr(end);
  const struct {
    std::string endLine;
    int status;
    std::string told;
  } cases[] = {
      {endLine, 0, ""},
      {endLine.substr(0, endLine.size() - 2) + "3\n", 1, "with status 0, not as recorded ("},
      {"# the game ended in frame 9 with status 0\n", 1,
       ", not as recorded (in frame 9 with status 0)"},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto script = input_script::ParseScriptText(whole.substr(0, end) + c.endLine, error);
    ASSERT_TRUE(script) << error;
    replay::Options options;
    options.dataFolder = data;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(replay::Replay(options, *script, nullptr, data), c.status) << c.endLine;
    const std::string told = ::testing::internal::GetCapturedStderr();
    if (c.told.empty()) {
      EXPECT_EQ(told, "");
    } else {
      EXPECT_NE(told.find("vossik-replay: the game ended in frame "), std::string::npos) << told;
      EXPECT_NE(told.find(c.told), std::string::npos) << told;
    }
  }
  std::filesystem::remove_all(data);
}

// Cut at any line end, or anywhere inside its last line, a recording reads as
// cut short after the last frame it still holds whole; only the whole one reads
// as ended, where and as the game ended.
TEST(RecordedSessionTest, ARecordingCutAnywhereReadsAsCutShort) {
  const std::string data = test_support::MakeTempFolder("cut-session");
  test_support::WriteFixtureData(data);
  std::string live;
  const std::string whole = RecordedSession(data, live);
  std::filesystem::remove_all(data);
  const std::string endLine = live.substr(live.rfind("{\"end\""));

  std::string error;
  const auto read = input_script::ParseScriptText(whole, error);
  ASSERT_TRUE(read) << error;
  ASSERT_TRUE(read->end);
  EXPECT_FALSE(read->CutShort());
  EXPECT_EQ(endLine, "{\"end\": \"exit\", \"frame\": " + std::to_string(read->end->frame) +
                         ", \"status\": " + std::to_string(read->end->status) + "}\n");

  std::vector<std::size_t> cuts;
  for (std::size_t at = whole.find('\n'); at + 1 < whole.size(); at = whole.find('\n', at + 1)) {
    cuts.push_back(at + 1);  // after each line end but the last
  }
  const std::size_t lastLine = cuts.back();
  for (std::size_t at = lastLine; at + 1 < whole.size(); ++at) cuts.push_back(at + 1);
  ASSERT_GT(cuts.size(), 20u);
  for (const std::size_t cut : cuts) {
    const std::string text = whole.substr(0, cut);
    const auto script = input_script::ParseScriptText(text, error);
    ASSERT_TRUE(script) << "cut at " << cut << ": " << error;
    EXPECT_TRUE(script->CutShort()) << "cut at " << cut;
    // The last frame named by a line that is still whole.
    long lastWhole = 0;
    std::size_t wholeActions = 0;
    std::istringstream lines(text.substr(0, text.rfind('\n') + 1));
    for (std::string line; std::getline(lines, line);) {
      if (!line.empty() && line[0] != '#') lastWhole = std::stol(line), ++wholeActions;
    }
    EXPECT_EQ(input_script::CutShortWords(*script),
              "this recording is cut short after frame " + std::to_string(lastWhole))
        << "cut at " << cut;
    EXPECT_EQ(script->actions.size(), wholeActions) << "a part of a line is no action";
  }
  // Without the recorder's header the same lines are a script like any other.
  const auto handWritten = input_script::ParseScriptText(
      whole.substr(whole.find('\n') + 1, lastLine - whole.find('\n') - 1), error);
  ASSERT_TRUE(handWritten) << error;
  EXPECT_FALSE(handWritten->CutShort());
}

}  // namespace

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A session ended by closing the window: the recording says where, since a
// replay has no close and plays on from there.
class ClosedSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = test_support::MakeTempFolder("closed-session");
    test_support::WriteFixtureData(folder + "/data");
    host.appFolder = folder;
    host.QueueClose();
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::string folder;
  platform::HeadlessHost host;
};

TEST_F(ClosedSessionTest, RecordingAndTraceEndWithTheSession) {
  record::SessionFiles files;
  files.record = folder + "/game.txt";
  files.trace = folder + "/trace.jsonl";
  EXPECT_EQ(record::RunRecorded(host, host, files), 0);
  const std::string script = ReadFile(*files.record);
  EXPECT_EQ(script.rfind("# Vossik game recorded ", 0), 0u) << script;
  EXPECT_NE(script.find("\n# the window was closed in frame 1;"), std::string::npos) << script;
  EXPECT_NE(script.find("\n# the game ended in frame 1 with status 0\n"), std::string::npos);
  const std::string trace = ReadFile(*files.trace);
  EXPECT_NE(trace.find("\n{\"end\": \"exit\", \"frame\": 1, \"status\": 0}\n"), std::string::npos)
      << trace;
}

TEST_F(ClosedSessionTest, AnOutputThatCannotBeWrittenIsNamedAtOnceAndTheGamePlaysOn) {
  for (const bool isTrace : {true, false}) {
    SCOPED_TRACE(isTrace ? "trace" : "recording");
    platform::HeadlessHost player;
    player.appFolder = folder;
    long passes = 0;
    std::string toldBy;  // what stderr held when the fifth pass ended
    player.onPassEnd = [&](const char*) {
      if (++passes == 5) {
        toldBy = ::testing::internal::GetCapturedStderr();
        player.QueueClose();
      }
    };
    record::SessionFiles files;
    (isTrace ? files.trace : files.record) = "/dev/full";
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(record::RunRecorded(player, player, files), 1);
    const std::string what = isTrace ? "trace" : "recording";
    EXPECT_EQ(toldBy, "vossik: cannot write the " + what +
                          " /dev/full: no space left on device; the game plays on without it\n");
    EXPECT_GE(passes, 5) << "the game went on";
  }
}

TEST_F(ClosedSessionTest, AnOutputThatCannotBeOpenedIsRefusedWithTheCause) {
  record::SessionFiles files;
  files.record = folder + "/none/game.txt";
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(record::RunRecorded(host, host, files), 2);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "vossik: cannot write the recording " + *files.record + ": no such file\n");
}

}  // namespace

namespace {

TEST_F(ClosedSessionTest, TwoOutputsIntoOneFileAreRefusedBeforeTheGame) {
  std::filesystem::create_symlink(folder + "/game.txt", folder + "/link");
  const struct {
    std::string record, trace, problem;
  } cases[] = {
      {folder + "/game.txt", folder + "/link",
       "the recording and the trace cannot both go to " + folder + "/game.txt"},
      {"/dev/stdout", "-", "the recording and the trace cannot both go to /dev/stdout"},
      {"-", "-", ""},  // a recording named "-" is a file of that name
      {folder + "/game.txt", folder + "/trace.jsonl", ""},
  };
  for (const auto& c : cases) {
    record::SessionFiles files;
    files.record = c.record;
    files.trace = c.trace;
    EXPECT_EQ(record::SessionFilesProblem(files, false), c.problem) << c.record << " " << c.trace;
  }
}

}  // namespace
