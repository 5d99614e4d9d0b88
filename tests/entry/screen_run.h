// Runs the whole program on the headless host and keeps what each pass of the
// screen loop drew and played, for the title and info screens' tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "media/dsound.h"
#include "platform/headless/headless_host.h"
#include "screens/entry/entry_screen.h"
#include "screens/game/game_screen.h"
#include "screens/info/info_screen.h"
#include "support/headless_game.h"

namespace screen_test {

using platform::HeadlessHost;
using platform::Rect;

struct Pass {
  std::string screen;  // "entry", "info" or "game"
  std::vector<HeadlessHost::DrawRecord> draws;
  std::vector<int32_t> slots;      // sound slots played in the pass
  std::vector<bool> pointerCalls;  // every pointer call since start-up
  // The screen flags and the start button's press as the pass left them.
  bool entryActive, entryLoaded, infoActive, infoLoaded, gameActive, buttonPressed;
};

class ScreenRunTest : public test_support::HeadlessGame {
 protected:
  // Runs `count` passes from start-up. `script` runs at the end of each pass,
  // after it is recorded, so input it queues arrives in the next pass's final pump.
  void Run(int count, const std::function<void(int pass)>& script = {}) {
    passes_.clear();
    const auto status = RunProgram(count, [&](int pass, const char* screen) {
      passes_.push_back({screen, host.draws, host.slotsPlayed, host.pointerCalls,
                         EntryScreen::EntryActive, EntryScreen::EntryLoaded, InfoScreen::InfoActive,
                         InfoScreen::InfoLoaded, GameScreen::GameActive,
                         InfoScreen::InfoButtonPressed});
      host.draws.clear();
      host.slotsPlayed.clear();
      if (script) script(pass);
    });
    ASSERT_FALSE(status.has_value()) << "the program ended with status " << *status;
  }

  // Pass `n`, counting from 1 as the loop does.
  const Pass& At(int n) const { return passes_.at(static_cast<std::size_t>(n - 1)); }
  int Count() const { return static_cast<int>(passes_.size()); }

  static std::vector<std::string> Names(const Pass& pass) {
    std::vector<std::string> names;
    for (const auto& d : pass.draws) names.push_back(d.picture);
    return names;
  }
  // The one draw of `picture` in `pass`; fails the test when there is not exactly one.
  static HeadlessHost::DrawRecord DrawOf(const Pass& pass, const std::string& picture) {
    const HeadlessHost::DrawRecord* found = nullptr;
    int times = 0;
    for (const auto& d : pass.draws) {
      if (d.picture == picture) {
        found = &d;
        ++times;
      }
    }
    EXPECT_EQ(times, 1) << picture << " drawn " << times << " times";
    return found ? *found : HeadlessHost::DrawRecord{};
  }
  static bool Shows(const Rect& r) { return r.right > r.left && r.bottom > r.top; }

  std::vector<Pass> passes_;
};

}  // namespace screen_test
