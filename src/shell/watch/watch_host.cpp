/*
 * Runs the game on a clock of its own, `clock_`, and ties it to the real one by an anchor: a pair
 * of real and virtual times from which the current speed counts. WaitForMessages moves the clock
 * on once WaitUntil has let the real time pass. Pumps and waits both go through ServeWatcher,
 * which may change the speed, hold, or throw WatchStopped out through the game's calls.
 * NotePassEnd ends each pass by loading the next one's keys.
 */
#include "shell/watch/watch_host.h"

#include <algorithm>

#include "platform/behaviour/layer.h"
#include "platform/shared/pointer_queue.h"

namespace watch {
namespace {

// While held, or at the script's end, the real host is looked at this often.
constexpr uint32_t kLookEveryMs = 50;
// A stall longer than this (a window dragged, a busy machine) is not made up by
// a burst of frames afterwards.
constexpr int32_t kMostDebtMs = 50;

}  // namespace

WatchHost::WatchHost(platform::Host& real, platform::Observer& realObserver, ScriptFeed script,
                     int speed)
    : ForwardingHost(real),
      ForwardingObserver(realObserver),
      script_(std::move(script)),
      speed_(speed) {
  // NotePassEnd applies keys from pass 2 on, so those of frame 1 must be in before the game's
  // first keyboard read.
  script_.ApplyKeys(pass_, keys_);
}

WatchHost::~WatchHost() {
  platform::behaviour::SetMark("");
}

void WatchHost::CreateForm(const platform::WindowEvents& events) {
  gameEvents_ = events;
  // The watcher's clicks and the window's close reach the viewing, not the game.
  platform::WindowEvents watcher;
  watcher.click = [this] { clicked_ = true; };
  watcher.closeRequest = [this] { closeAsked_ = true; };
  inner_.CreateForm(watcher);
  ShowMark();
}

void WatchHost::PumpMessages(platform::PumpPoint point) {
  ServeWatcher(point);
  if (point != platform::PumpPoint::kFrameEnd) return;
  // The next frame's clicks and moves, where a replay delivers them.
  platform::PointerQueue next;
  for (const input_script::Action& a : script_.ActionsOf(pass_ + 1)) {
    if (a.kind == input_script::Action::Kind::kClick) next.Click({a.x, a.y});
    if (a.kind == input_script::Action::Kind::kMove) next.Move({a.x, a.y});
  }
  next.HandOver(pointer_, gameEvents_.click);
}

void WatchHost::WaitForMessages(uint32_t milliseconds) {
  const uint32_t target = clock_ + milliseconds;
  WaitUntil(target);
  // Set only after the wait, so a stop thrown during it leaves the clock where it was.
  clock_ = target;
}

void WatchHost::NotePassEnd(const char* screen) {
  innerObserver_.NotePassEnd(screen);
  // A script without actions has last frame 0, so it is over after the first pass.
  if (pass_ >= script_.LastFrame()) {
    // The script is over: its last frame stays up until the watcher lets it go.
    ShowMark(true);
    // Forgets clicks made during play; only a new one lets the last frame go.
    clicked_ = false;
    for (;;) {
      inner_.WaitForMessages(kLookEveryMs);
      if (ReadWatcher(platform::PumpPoint::kWait) != Command::kNone || clicked_) {
        throw WatchStopped{};
      }
    }
  }
  ++pass_;
  script_.ApplyKeys(pass_, keys_);
}

Command WatchHost::ReadWatcher(platform::PumpPoint point) {
  inner_.PumpMessages(point);
  if (closeAsked_) return Command::kStop;
  platform::KeyboardState state{};
  inner_.ReadKeyboard(state);
  return controls_.Read(state);
}

void WatchHost::ServeWatcher(platform::PumpPoint point) {
  const Command command = ReadWatcher(point);
  int speed = speed_;
  switch (command) {
    case Command::kStop:
      throw WatchStopped{};
    case Command::kHold:
      Hold();
      return;
    case Command::kFaster:
      speed = std::min(speed_ * 2, kFastest);
      break;
    case Command::kSlower:
      speed = std::max(speed_ / 2, kSlowest);
      break;
    default:
      return;
  }
  // At either end of the range the speed stays the same, and so does the anchor.
  if (speed == speed_) return;
  // Must come before `speed_` changes, because Reached multiplies all the time since the anchor by
  // it: 100 ms spent at 1x would count as 200 at 2x.
  if (anchored_) Anchor(Reached(waitingFor_.value_or(clock_)));
  speed_ = speed;
  ShowMark();
}

void WatchHost::Hold() {
  // Taken before the loop, so that time spent held does not count. Anchoring there afterwards also
  // lets the loop change `speed_` freely.
  const uint32_t reached = Reached(waitingFor_.value_or(clock_));
  held_ = true;
  ShowMark();
  for (;;) {
    inner_.WaitForMessages(kLookEveryMs);
    const Command command = ReadWatcher(platform::PumpPoint::kWait);
    if (command == Command::kStop) throw WatchStopped{};
    if (command == Command::kHold) break;
    if (command == Command::kFaster) speed_ = std::min(speed_ * 2, kFastest);
    if (command == Command::kSlower) speed_ = std::max(speed_ / 2, kSlowest);
    if (command == Command::kFaster || command == Command::kSlower) ShowMark();
  }
  held_ = false;
  if (anchored_) Anchor(reached);
  ShowMark();
}

void WatchHost::WaitUntil(uint32_t virtualTime) {
  if (!anchored_) Anchor(clock_);
  waitingFor_ = virtualTime;
  struct Done {
    std::optional<uint32_t>& waitingFor;
    // A destructor, so that the wait is also forgotten when ServeWatcher throws.
    ~Done() { waitingFor.reset(); }
  } done{waitingFor_};
  for (;;) {
    ServeWatcher(platform::PumpPoint::kWait);
    // Worked out anew each round, as ServeWatcher may have moved the anchor or changed the speed.
    // With 100 ms to go from the anchor at 4x, it is due 25 ms after `realAnchor_`.
    const uint32_t due = realAnchor_ + (virtualTime - virtualAnchor_) / speed_;
    // The signed difference stays right when the 32-bit tick count wraps.
    const int32_t left = static_cast<int32_t>(due - inner_.Ticks());
    if (left <= 0) {
      // A smaller delay keeps the anchor, so the next waits make it up: 20 ms late now is 20 ms
      // less to wait.
      if (-left > kMostDebtMs) Anchor(virtualTime);
      return;
    }
    inner_.WaitForMessages(static_cast<uint32_t>(left));
  }
}

void WatchHost::Anchor(uint32_t virtualTime) {
  anchored_ = true;
  realAnchor_ = inner_.Ticks();
  virtualAnchor_ = virtualTime;
}

uint32_t WatchHost::Reached(uint32_t target) {
  if (!anchored_) return target;
  // Subtracted in 32 bits to survive a wrap, then widened so that the product cannot overflow.
  // From a virtual anchor of 1000, 30 ms at 2x reach 1060, which a target of 1050 caps.
  const uint64_t realSpent = static_cast<uint32_t>(inner_.Ticks() - realAnchor_);
  const uint64_t reached = virtualAnchor_ + realSpent * static_cast<uint64_t>(speed_);
  return static_cast<uint32_t>(std::min<uint64_t>(reached, target));
}

void WatchHost::ShowMark(bool ended) {
  inner_.SetWindowTitle(WatchMark(speed_, held_, ended));
  platform::behaviour::SetMark(WatchNote(speed_, held_, ended));
}

}  // namespace watch
