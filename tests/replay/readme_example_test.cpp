// The README's replay example, read from the README itself, does what it says.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "replay/command_line.h"
#include "replay_harness.h"

namespace {

// The README's indented lines, four spaces taken off, from the first that starts
// with `first` to the end of that indented block.
std::string IndentedBlock(const std::string& first) {
  std::ifstream readme(VOSSIK_README);
  std::string block;
  bool inside = false;
  for (std::string line; std::getline(readme, line);) {
    const bool indented = line.rfind("    ", 0) == 0;
    if (!inside && indented && line.compare(4, first.size(), first) == 0) inside = true;
    if (inside && !indented) break;
    if (inside) block += line.substr(4) + "\n";
  }
  return block;
}

std::vector<std::string> Sounds(const nlohmann::json& pass) {
  return pass.at("sounds").get<std::vector<std::string>>();
}

TEST(ReadmeExampleTest, ItsCommandLineIsAccepted) {
  std::istringstream words(IndentedBlock("build/bin/vossik-replay "));
  std::vector<std::string> args;
  for (std::string word; words >> word && word != "#";) args.push_back(word);
  ASSERT_GE(args.size(), 2u) << "no replay command in the README";
  args.erase(args.begin());
  std::string error;
  const auto options = replay::ParseCommandLine(args, error);
  ASSERT_TRUE(options.has_value()) << error;
  EXPECT_EQ(options->script, "game.txt");
}

TEST(ReadmeExampleTest, ItsScriptStartsPlayThrowsARockWithTenFramesOfPowerAndQuits) {
  const std::string script = IndentedBlock("# game.txt");
  ASSERT_NE(script.find("click"), std::string::npos) << "no example script in the README";
  const replay_test::Run run = replay_test::RunReplay(script);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.FirstGamePass(), replay_test::kFirstPlayPass) << "the click must start play";

  // Space is seen down in frames 80 to 89 and up in frame 90, which throws.
  const auto& thrown = run.Pass(90);
  EXPECT_EQ(Sounds(thrown), (std::vector<std::string>{"BoyShoot"}));
  const auto& rock = thrown.at("game").at("Rocks").at(0);
  EXPECT_EQ(rock.at(2), 10 * 5) << "speed: five pixels for every frame of power";
  EXPECT_TRUE(rock.at(4));

  EXPECT_EQ(run.end.at("end"), "exit");
  EXPECT_EQ(run.end.at("frame"), 120);
  EXPECT_EQ(run.end.at("status"), 0);
}

}  // namespace
