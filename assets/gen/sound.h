// A finished sound: two channels of samples in -1..1 at the game's rate.
#pragma once

#include <vector>

namespace art {

constexpr int kSampleRate = 22050;

struct Sound {
  std::vector<float> left;
  std::vector<float> right;
};

}  // namespace art
