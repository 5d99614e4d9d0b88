// A test fixture that runs the game's code on the headless host with stand-in data.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "platform/headless/headless_host.h"

namespace test_support {

// Thrown from a pass-end hook to stop a program run early.
struct StopRun {};

class HeadlessGame : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Points the host at a fresh data folder that lacks `missing`.
  void UseDataWithout(const std::set<std::string>& missing);

  // What start-up does before the screen loop: display, keyboard, sounds, pointer.
  void StartMedia();

  // Runs the whole program from start-up, as a fresh process would. `eachPass` sees every pass end
  // (pass numbers from 1). Returns the exit status, or nothing when `maxPasses` ran first.
  std::optional<int> RunProgram(
      int maxPasses, const std::function<void(int pass, const char* screen)>& eachPass = {});

  void PressKey(int code) { host.keys[static_cast<std::size_t>(code)] = 0x80; }
  void ReleaseKey(int code) { host.keys[static_cast<std::size_t>(code)] = 0; }

  // Names of the pictures drawn since the last ClearDraws, in order.
  std::vector<std::string> DrawnPictures() const;
  void ClearDraws() { host.draws.clear(); }

  platform::HeadlessHost host;

 private:
  std::string ownFolder_;
};

}  // namespace test_support
