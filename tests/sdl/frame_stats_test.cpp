/*
 * Checks the text report FrameStats builds from a start time and a pair of before and after times
 * for each frame shown.
 */
#include "platform/shared/frame_stats.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(FrameStatsTest, OneLinePerFigureFromThePresentTimes) {
  platform::FrameStats stats;
  stats.NoteStart(10.0);
  // Frames on screen at 10.080, 10.180, 10.283 and 10.384 s; the third took 3 ms to show.
  stats.NotePresent(10.0795, 10.080);
  stats.NotePresent(10.1795, 10.180);
  stats.NotePresent(10.280, 10.283);
  stats.NotePresent(10.3835, 10.384);
  const std::vector<std::string> lines = Lines(stats.Report(1.25));
  // The gaps between frames are 100, 103 and 101 ms, so the median is 101 and the worst 103.
  // Showing took 0.5, 0.5, 3 and 0.5 ms.
  const std::vector<std::string> expected = {
      "frames shown: 4",
      "frame period median: 101.0 ms",
      "frame period worst: 103.0 ms",
      "showing a frame median: 0.50 ms",
      "showing a frame worst: 3.00 ms",
      "cpu seconds: 1.250 s",
      "first frame after start: 80 ms",
  };
  EXPECT_EQ(lines, expected);
}

TEST(FrameStatsTest, NoFramesStillGivesEveryLine) {
  platform::FrameStats stats;
  const std::vector<std::string> lines = Lines(stats.Report(0));
  ASSERT_EQ(lines.size(), 7u);
  // Digits must follow the colon, so a minus sign, nan or inf from an empty list would fail the
  // match.
  const std::regex shape("[a-z ]+: [0-9]+(\\.[0-9]+)?( ms| s)?");
  for (const std::string& line : lines) EXPECT_TRUE(std::regex_match(line, shape)) << line;
}

}  // namespace
