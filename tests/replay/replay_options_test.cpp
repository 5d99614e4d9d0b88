// The replay tool's GIF options: a range goes with a GIF and runs forwards. And
// its --version line.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "replay/command_line.h"

namespace {

// The text in what becomes the test's name through the lambda that closes the list, so it must be
// unique and hold only letters, digits and underscores, as GoogleTest requires.
struct Refusal {
  const char* what;
  std::vector<std::string> args;
  std::string message;
};

class GifOptionRefusalTest : public ::testing::TestWithParam<Refusal> {};

// The whole message is compared, so rewording one in the parser means changing its rows below too.
TEST_P(GifOptionRefusalTest, IsRefusedSayingWhy) {
  std::string error;
  EXPECT_FALSE(replay::ParseCommandLine(GetParam().args, error).has_value());
  EXPECT_EQ(error, GetParam().message);
}

// The word play passes as a value of --from and is refused only for want of --gif, while title is
// refused as no number. The backwards row gives --to 4 ahead of --from 5, so the two can be
// compared only once both are read.
INSTANTIATE_TEST_SUITE_P(
    Cases, GifOptionRefusalTest,
    ::testing::Values(Refusal{"from_without_gif",
                              {"--from", "3"},
                              "--from and --to choose the passes of a GIF: they need --gif"},
                      Refusal{"from_play_without_gif",
                              {"--from", "play"},
                              "--from and --to choose the passes of a GIF: they need --gif"},
                      Refusal{"from_a_word_but_play",
                              {"--gif", "a.gif", "--from", "title"},
                              "--from needs a whole number of at least 1, not 'title'"},
                      Refusal{"to_without_gif",
                              {"--to", "3"},
                              "--from and --to choose the passes of a GIF: they need --gif"},
                      Refusal{"backwards",
                              {"--gif", "a.gif", "--to", "4", "--from", "5"},
                              "--to 4 comes before --from 5"},
                      Refusal{"zero",
                              {"--gif", "a.gif", "--from", "0"},
                              "--from needs a whole number of at least 1, not '0'"},
                      Refusal{"not_a_number",
                              {"--gif", "a.gif", "--to", "9x"},
                              "--to needs a whole number of at least 1, not '9x'"},
                      Refusal{"gif_without_file", {"--gif"}, "--gif needs a value"}),
    [](const auto& info) { return std::string(info.param.what); });

// A range of one pass, 9 to 9, is not backwards. That call also puts --to ahead of the --gif it
// depends on, so the need for a GIF cannot be judged while options are still being read.
TEST(GifOptionsTest, RangeDefaultsToTheWholeRun) {
  std::string error;
  const auto whole = replay::ParseCommandLine({"--gif", "a.gif"}, error);
  ASSERT_TRUE(whole) << error;
  EXPECT_EQ(whole->gif, "a.gif");
  EXPECT_EQ(whole->gifFrom, 1);
  EXPECT_FALSE(whole->gifTo.has_value());
  const auto part = replay::ParseCommandLine({"--to", "9", "--gif", "b.gif", "--from", "9"}, error);
  ASSERT_TRUE(part) << error;
  EXPECT_EQ(part->gifFrom, 9);
  EXPECT_EQ(part->gifTo, 9);
  const auto play = replay::ParseCommandLine({"--gif", "c.gif", "--from", "play"}, error);
  ASSERT_TRUE(play) << error;
  EXPECT_TRUE(play->gifFromPlay);
  EXPECT_FALSE(part->gifFromPlay);
}

TEST(ReplayVersionTest, TheToolsNameAndTheProjectsVersionOnOneLine) {
  // Only stdout comes through this pipe; a version line written to stderr would leave out empty.
  FILE* tool = popen(VOSSIK_REPLAY_BIN " --version", "r");
  ASSERT_NE(tool, nullptr);
  std::string out;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, tool) != nullptr) out += buffer;
  // pclose waits for the tool and returns its wait status, which is 0 only for a normal exit with
  // code 0.
  EXPECT_EQ(pclose(tool), 0);
  EXPECT_EQ(out, "vossik-replay " VOSSIK_TEST_PROJECT_VERSION "\n");
}

}  // namespace
