// A fresh game in which no key is pressed, update by update from its first: the
// man walks up to the dog, bites it six times and kills it. Play's own tests and
// the replay tool's are both checked against this one timeline.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace test_support {

inline constexpr int kUntouchedUpdates = 65;  // how far the timeline goes
inline constexpr int kUntouchedDogDiesAtUpdate = 56;

// ManX after the given updates.
inline const std::map<int, int>& UntouchedManX() {
  static const std::map<int, int> x = {{1, 60},   {2, 78},   {21, 240}, {22, 258},
                                       {23, 258}, {24, 280}, {60, 280}};
  return x;
}

// The sounds of every update that has any, by their names in `Sounds`, in order.
inline const std::map<int, std::vector<std::string>>& UntouchedSounds() {
  static const std::map<int, std::vector<std::string>> sounds = {
      {25, {"DogYap"}}, {27, {"DogHit"}}, {28, {"DogHit"}}, {41, {"DogHit"}},
      {42, {"DogHit"}}, {50, {"DogYap"}}, {55, {"DogHit"}}, {56, {"DogHit", "DogDead"}}};
  return sounds;
}

}  // namespace test_support
