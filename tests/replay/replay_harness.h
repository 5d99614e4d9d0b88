// Runs vossik-replay on stand-in data and reads back its trace.
#pragma once

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

namespace replay_test {

struct Run {
  int status = -1;
  std::vector<nlohmann::json> passes;  // one per pass, in order
  nlohmann::json end;                  // the last line
  std::string errors;                  // what the tool wrote on stderr

  // The trace line of pass `frame` (numbered from 1).
  const nlohmann::json& Pass(long frame) const {
    return passes.at(static_cast<std::size_t>(frame - 1));
  }
  // The first pass whose `screen` is "game", or 0.
  long FirstGamePass() const;
};

// Runs the tool with `args` and `script` on stand-in data lacking `missing`.
Run RunReplay(const std::string& script, const std::vector<std::string>& args = {},
              const std::set<std::string>& missing = {});

// The palette index at (x, y) of a PNG written by the tool, or -1.
int PngIndexAt(const std::string& path, int x, int y);

// A script that clicks the start button as soon as the info screen is up, so that
// play's first frame is pass 75.
std::string StartPlay();
inline constexpr long kFirstPlayPass = 75;

}  // namespace replay_test
