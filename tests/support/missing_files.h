// What a run of the whole program does when one data file is missing: the table
// that the in-process runs and the replay tool's runs are both checked against.
#pragma once

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace test_support {

struct MissingFile {
  const char* file;
  const char* screen;   // the screen whose set-up loads it; "" for a sound, loaded at start-up
  int lastPass;         // the pass in which the program ends; 0 when no pass ran
  const char* message;  // the message box shown on the way out, or nullptr for none

  // The passes that ran to their end before it.
  int PassesFinished() const { return lastPass > 0 ? lastPass - 1 : 0; }
};

// Runs that click the start button as soon as the info screen is up (see
// replay_test::StartPlay), so that play's first pass is 75.
inline const std::vector<MissingFile>& MissingFiles() {
  static const std::vector<MissingFile> files = {
      {"intro.wav", "", 0, "Unable to initialize DirectSound."},
      {"background_entry.bmp", "entry", 1, nullptr},
      {"shovel7.bmp", "entry", 1, nullptr},
      {"depress_button1.bmp", "info", 73, nullptr},
      // Pictures that no step of play ever draws are needed all the same.
      {"man8.bmp", "game", 75, nullptr},
      {"dogdead.bmp", "game", 75, nullptr},
      {"boysad5.bmp", "game", 75, nullptr},
  };
  return files;
}

inline void PrintTo(const MissingFile& m, std::ostream* os) {
  *os << m.file;
}

// "man8.bmp" -> "man8_bmp", a name a parameterized test can carry.
inline std::string TestName(const MissingFile& m) {
  std::string name = m.file;
  for (char& c : name) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) c = '_';
  }
  return name;
}

}  // namespace test_support
