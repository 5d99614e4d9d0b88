/*
 * Checks how pictures reach the back buffer and how finished frames reach the screen. A test draws
 * a uniformly filled picture, then compares the rectangles recorded by the host and the pixels in
 * the buffer. The flip tests set the host's clock and the last flip's tick to check the pacing of
 * frames.
 */
#include <gtest/gtest.h>

#include "media/ddraw.h"
#include "platform/runtime/runtime_error.h"
#include "platform/system.h"
#include "support/headless_game.h"

using DDraw::Rect;

namespace {

class DDrawTest : public test_support::HeadlessGame {
 protected:
  void SetUp() override {
    HeadlessGame::SetUp();
    DDraw::InitDirectDraw(platform::FormWindowHandle());
    picture = std::make_shared<platform::Surface>(200, 400, "picture.bmp");
    picture->colourKeyed = true;
    // Any non-zero value would do: it tells painted pixels from the zeros of a cleared buffer.
    for (auto& p : picture->pixels) p = 7;
  }
  DDraw::SurfaceRef picture;
};

}  // namespace

TEST_F(DDrawTest, KeyedDrawClipsToTheScreenAndWritesTheRectanglesBack) {
  struct Case {
    Rect destination, source, clippedDestination, clippedSource;
    bool draws;
  };
  // What is cut from the destination is cut from the source by the same amount: 5 off the left
  // moves the source's left edge from 0 to 5. A picture wholly off the screen gets inverted
  // rectangles, such as 900 to 800, with the source's right edge at 50 - 150 = -100. Its draw
  // still reaches the host but paints nothing.
  const Case cases[] = {
      {{-5, 10, 45, 60}, {0, 0, 50, 50}, {0, 10, 45, 60}, {5, 0, 50, 50}, true},
      {{780, 590, 830, 640}, {0, 0, 50, 50}, {780, 590, 800, 600}, {0, 0, 20, 10}, true},
      {{0, 0, 800, 600}, {0, 0, 50, 50}, {0, 0, 800, 600}, {0, 0, 50, 50}, true},
      {{900, 10, 950, 60}, {0, 0, 50, 50}, {900, 10, 800, 60}, {0, 0, -100, 50}, false},
      {{350, -400, 450, -100}, {0, 0, 100, 300}, {350, 0, 450, -100}, {0, 400, 100, 300}, false},
  };
  for (const auto& c : cases) {
    ClearDraws();
    DDraw::ClearBackBuffer();
    // Copies, because DrawSurface changes both rectangles in place.
    Rect destination = c.destination, source = c.source;
    DDraw::DrawSurface(destination, picture, source, false, 0, 0);
    EXPECT_EQ(destination, c.clippedDestination);
    EXPECT_EQ(source, c.clippedSource);
    ASSERT_EQ(host.draws.size(), 1u);
    EXPECT_EQ(host.draws[0].destination, c.clippedDestination);
    EXPECT_EQ(host.draws[0].source, c.clippedSource);
    int painted = 0;
    for (const uint8_t v : DDraw::BackBuffer->pixels) painted += v != 0;
    EXPECT_EQ(painted > 0, c.draws);
  }
}

// Clipping the left edge to 0 would add 2147483648 to a source edge already near the maximum. The
// draw must raise an error rather than wrap round.
TEST_F(DDrawTest, ClippingNearTheEndOfThe32BitRangeRaisesOverflow) {
  Rect destination{INT32_MIN, 0, 10, 10}, source{INT32_MAX - 5, 0, INT32_MAX, 10};
  EXPECT_THROW(DDraw::DrawSurface(destination, picture, source, false, 0, 0),
               platform::RuntimeError);
}

// The fast path places the picture by the last two arguments and sizes it by the source: 700 + 200
// = 900 and 300 + 400 = 700. The destination argument plays no part.
TEST_F(DDrawTest, FastDrawGoesUnclippedAndLeavesTheRectanglesAlone) {
  Rect destination{1, 2, 3, 4}, source{0, 0, 200, 400};
  DDraw::DrawSurface(destination, picture, source, true, 700, 300);
  EXPECT_EQ(destination, (Rect{1, 2, 3, 4}));
  ASSERT_EQ(host.draws.size(), 1u);
  EXPECT_TRUE(host.draws[0].fast);
  EXPECT_EQ(host.draws[0].destination, (Rect{700, 300, 900, 700}));
  EXPECT_EQ(DDraw::BackBuffer->At(799, 599), 7);
}

TEST_F(DDrawTest, DrawingAPictureThatIsNotLoadedRaises) {
  Rect destination{0, 0, 10, 10}, source{0, 0, 10, 10};
  EXPECT_THROW(DDraw::DrawSurface(destination, nullptr, source, false, 0, 0),
               platform::RuntimeError);
}

TEST_F(DDrawTest, FlipFrameWaitsUntilOneHundredMillisecondsAfterTheLastFlip) {
  struct Case {
    const char* what;
    uint32_t lastFlip;
    uint32_t clockOnEntry;
    uint32_t clockAtFlip;
    bool pumps;
  };
  // The last two cases cross the signed and the unsigned limit of the tick count. From 0xFFFFFFC0,
  // 100 ms later is 0x00000024, so elapsed time has to be taken as a wrapping 32-bit difference,
  // not by comparing the ticks.
  const Case cases[] = {
      {"first flip of a young system", 0, 40, 100, true},
      {"first flip after start-up", 0, 5000, 5000, false},
      {"exactly 100 ms already", 1000, 1100, 1100, false},
      {"99 ms: one more millisecond", 1000, 1099, 1100, true},
      {"frame took longer than its period", 1000, 1350, 1350, false},
      {"count passes half its range", 0x7FFFFFF0u, 0x80000010u, 0x80000054u, true},
      {"count wraps to zero", 0xFFFFFFC0u, 0x00000010u, 0x00000024u, true},
  };
  for (const auto& c : cases) {
    DDraw::LastFlipTick = static_cast<int32_t>(c.lastFlip);
    host.clock = c.clockOnEntry;
    const int pumpsBefore = host.pumps, presentsBefore = host.presents;
    DDraw::FlipFrame();
    EXPECT_EQ(host.clock, c.clockAtFlip) << c.what;
    EXPECT_EQ(host.presents, presentsBefore + 1) << c.what;
    // Messages are pumped only while waiting, so a late frame flips without a pump.
    EXPECT_EQ(host.pumps > pumpsBefore, c.pumps) << c.what;
    // The next period counts from the actual flip. After a frame that ended at 1350 it starts
    // there, not at 1100, so lost time is not made up.
    EXPECT_EQ(static_cast<uint32_t>(DDraw::LastFlipTick), c.clockAtFlip) << c.what;
  }
}

TEST_F(DDrawTest, FlipShowsWhatWasDrawnAndClearMakesANewBlackFrame) {
  Rect destination{10, 10, 20, 20}, source{0, 0, 10, 10};
  DDraw::DrawSurface(destination, picture, source, false, 0, 0);
  DDraw::FlipFrame();
  EXPECT_EQ(host.shown.At(15, 15), 7);
  DDraw::ClearBackBuffer();
  // ASSERT ends the test at the first wrong pixel instead of reporting each one.
  for (const uint8_t v : DDraw::BackBuffer->pixels) ASSERT_EQ(v, 0);
}
