/*
 * Checks that queued moves and clicks are handed over in order, with the caller's pointer set to
 * each click's own place before the callback runs.
 */
#include "platform/shared/pointer_queue.h"

#include <gtest/gtest.h>

#include <vector>

using platform::Point;

TEST(PointerQueueTest, EachClickSeesThePointerWhereItWasMadeInTheOrderTheyCame) {
  platform::PointerQueue queue;
  queue.Move({5, 6});
  queue.Click({10, 20});
  queue.Click({30, 40});
  queue.Move({50, 60});
  Point pointer{400, 300};
  std::vector<std::pair<int32_t, int32_t>> clicks;
  bool requeued = false;
  queue.HandOver(pointer, [&] {
    clicks.emplace_back(pointer.x, pointer.y);
    // A click that arrives while one is handled waits for the same hand-over.
    if (!requeued) queue.Click({70, 80});
    // Without this flag each click would queue another, and HandOver, which also serves clicks
    // added meanwhile, would not come to an end.
    requeued = true;
  });
  const std::vector<std::pair<int32_t, int32_t>> expected{{10, 20}, {30, 40}, {70, 80}};
  EXPECT_EQ(clicks, expected);
  // The move to {50, 60} came before the added click, so the pointer ends where that click was
  // made.
  EXPECT_EQ(pointer.x, 70);
  EXPECT_EQ(pointer.y, 80);
  EXPECT_TRUE(queue.Empty());
}
