// What --play and --speed accept before any window opens, and the one line they
// give for what they refuse.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "shell/watch/watch_session.h"
#include "support/fixture_data.h"

namespace {

TEST(LoadRecordingTest, RefusesWhatCannotBeWatchedInOneLine) {
  const std::string folder = test_support::MakeTempFolder("load-recording");
  const std::string good = folder + "/good.txt", bad = folder + "/bad.txt";
  std::ofstream(good) << "# a recording\n74 click 640 455\n80 down space\n";
  std::ofstream(bad) << "74 click 640 455\n80 press space\n";
  struct Case {
    const char* what;
    std::optional<std::string> recording, speed, record;
    std::string error;  // how the line starts; empty: accepted
    int speed_read = 1;
  };
  const Case cases[] = {
      {"a recording", good, {}, {}, ""},
      {"at 8x", good, "8", {}, "", 8},
      {"at 2x", good, "2", {}, "", 2},
      {"a speed between", good, "3", {}, "--speed takes 1, 2, 4 or 8, not 3"},
      {"no speed at all", good, "", {}, "--speed takes 1, 2, 4 or 8, not "},
      {"a speed of 16", good, "16", {}, "--speed takes 1, 2, 4 or 8, not 16"},
      {"speed alone", {}, "2", {}, "--speed needs --play FILE"},
      {"recording while watching",
       good,
       {},
       folder + "/again.txt",
       "--record cannot be used with --play"},
      {"no such file",
       folder + "/none.txt",
       {},
       {},
       "cannot read the recording " + folder + "/none.txt: no such file"},
      {"a folder", folder, {}, {}, "cannot read the recording " + folder + ": it is a folder"},
      {"a bad line", bad, {}, {}, bad + ": line 2: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    record::SessionFiles files;
    files.record = c.record;
    std::string error;
    const auto loaded = watch::LoadRecording({c.recording, c.speed}, files, error);
    // The script reader words its own reasons; the line names the file and the line.
    EXPECT_EQ(error.substr(0, c.error.size()), c.error);
    EXPECT_EQ(error.find('\n'), std::string::npos);
    ASSERT_EQ(loaded.has_value(), c.error.empty());
    if (!loaded) continue;
    EXPECT_EQ(loaded->speed, c.speed_read);
    EXPECT_EQ(loaded->script.actions.size(), 2u);
  }
}

}  // namespace
