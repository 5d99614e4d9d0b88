// Clicks and pointer moves that came in between the game's pumps, held until a
// pump hands them over in the order they came, so that the game sees each click
// with the pointer where it was made, as from a window's message queue. The web
// host, the headless host, the recording and the watcher all hold them here.
#pragma once

#include <deque>
#include <functional>

#include "platform/picture/rect.h"

namespace platform {

struct PointerEvent {
  Point at;
  bool click = true;  // false: the pointer only moved there
};

class PointerQueue {
 public:
  void Click(Point at) { events_.push_back({at, true}); }
  void Move(Point at) { events_.push_back({at, false}); }
  bool Empty() const { return events_.empty(); }

  // Hands every event to `deliver`, oldest first, including those queued while
  // delivering.
  template <typename Deliver>
  void HandOver(Deliver&& deliver) {
    while (!events_.empty()) {
      const PointerEvent event = events_.front();
      events_.pop_front();
      deliver(event);
    }
  }

  // The usual delivery: the pointer moves to each event in turn, and `click`
  // runs for each click.
  void HandOver(Point& pointer, const std::function<void()>& click) {
    HandOver([&](const PointerEvent& event) {
      pointer = event.at;
      if (event.click && click) click();
    });
  }

 private:
  std::deque<PointerEvent> events_;
};

}  // namespace platform
