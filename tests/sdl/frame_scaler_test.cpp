#include "platform/sdl/frame_scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/shared/letterbox.h"

namespace {

using platform::Box;
using platform::FrameScaler;
using platform::Surface;

constexpr uint32_t kBlack = 0xB1ACB1AC;
constexpr uint32_t kUntouched = 0xDEADBEEF;

uint32_t Colour(uint8_t index) {
  return 0x01000000u + index * 0x10101u;
}

// A window-sized buffer of 32-bit pixels, with the scaler that draws into it.
struct Screen {
  Screen(int32_t w, int32_t h)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, kUntouched) {
    std::array<uint32_t, 256> colours{};
    for (int i = 0; i < 256; ++i) colours[i] = Colour(static_cast<uint8_t>(i));
    scaler.SetColours(colours, kBlack);
    scaler.SetTarget({reinterpret_cast<uint8_t*>(pixels.data()), w * 4, w, h});
  }
  uint32_t At(int32_t x, int32_t y) const {
    return pixels[static_cast<std::size_t>(y) * width + x];
  }
  int32_t width, height;
  std::vector<uint32_t> pixels;
  FrameScaler scaler;
};

Surface Pattern(int seed) {
  Surface frame(800, 600);
  for (int32_t y = 0; y < 600; ++y) {
    for (int32_t x = 0; x < 800; ++x)
      frame.Row(y)[x] = static_cast<uint8_t>((x * 3 + y * 7 + seed) % 251);
  }
  return frame;
}

// Every pixel of the screen is black in the bars and, inside the box, the colour
// of the game pixel that the pointer would map it to.
void ExpectShows(const Screen& screen, const Surface& frame, const std::string& name) {
  const Box fit = platform::FitLetterbox(screen.width, screen.height);
  int wrong = 0;
  for (int32_t y = 0; y < screen.height && wrong < 5; ++y) {
    for (int32_t x = 0; x < screen.width && wrong < 5; ++x) {
      const bool inBox =
          x >= fit.x && x < fit.x + fit.width && y >= fit.y && y < fit.y + fit.height;
      uint32_t expected = kBlack;
      if (inBox) {
        const platform::Point g = platform::ToGamePixels(x, y, fit);
        expected = Colour(frame.At(g.x, g.y));
      }
      if (screen.At(x, y) != expected) {
        ++wrong;
        ADD_FAILURE() << name << ": pixel " << x << "," << y << " is " << std::hex
                      << screen.At(x, y) << " not " << expected;
      }
    }
  }
}

// A whole frame: the picture's box first, then rectangles that with it cover
// every pixel of the screen exactly once.
void ExpectWholeFrame(const std::vector<Box>& changed, int32_t width, int32_t height,
                      const std::string& name) {
  ASSERT_FALSE(changed.empty()) << name;
  EXPECT_EQ(changed[0], platform::FitLetterbox(width, height)) << name << ": the box first";
  std::vector<uint8_t> times(static_cast<std::size_t>(width) * height, 0);
  for (const Box& b : changed) {
    ASSERT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.width <= width && b.y + b.height <= height)
        << name << ": a rectangle off the screen";
    for (int32_t y = b.y; y < b.y + b.height; ++y) {
      for (int32_t x = b.x; x < b.x + b.width; ++x)
        ++times[static_cast<std::size_t>(y) * width + x];
    }
  }
  EXPECT_EQ(std::count(times.begin(), times.end(), 1), static_cast<std::ptrdiff_t>(times.size()))
      << name << ": not every pixel sent exactly once";
}

struct SizeCase {
  const char* name;
  int32_t width, height;
};
const SizeCase kSizes[] = {
    {"the game's own size", 800, 600},
    {"a whole multiple", 1600, 1200},
    {"uneven, bars above and below", 1280, 1024},
    {"uneven, bars at the sides", 1920, 1080},
    {"4K", 3840, 2160},
    {"smaller than the game", 640, 400},
    {"under half the game", 300, 200},
};

TEST(FrameScalerTest, TheFirstFrameFillsTheScreenLetterboxed) {
  const Surface frame = Pattern(0);
  for (const SizeCase& c : kSizes) {
    Screen screen(c.width, c.height);
    ExpectWholeFrame(screen.scaler.Show(frame), c.width, c.height, c.name);
    ExpectShows(screen, frame, c.name);
  }
}

// Prepared ahead, the target is all black and the first frame draws only the
// box; a target given after that is a new one, whose bars are still to draw.
TEST(FrameScalerTest, APreparedTargetIsBlackAndItsFirstFrameComplete) {
  const Surface frame = Pattern(1);
  for (const SizeCase& c : kSizes) {
    Screen screen(c.width, c.height);
    screen.scaler.Prepare();
    EXPECT_EQ(std::count(screen.pixels.begin(), screen.pixels.end(), kBlack),
              static_cast<std::ptrdiff_t>(screen.pixels.size()))
        << c.name;
    screen.scaler.Show(frame);
    ExpectShows(screen, frame, std::string(c.name) + ", prepared");

    Screen other(c.width, c.height);
    other.scaler.Prepare();
    other.pixels.assign(other.pixels.size(), kUntouched);  // the window's pixels, made anew
    other.scaler.SetTarget(
        {reinterpret_cast<uint8_t*>(other.pixels.data()), c.width * 4, c.width, c.height});
    other.scaler.Show(frame);
    ExpectShows(other, frame, std::string(c.name) + ", prepared before a new target");
  }
}

TEST(FrameScalerTest, ALaterFrameTouchesOnlyWhatChangedAndReportsIt) {
  for (const SizeCase& c : kSizes) {
    Screen screen(c.width, c.height);
    Surface frame = Pattern(0);
    screen.scaler.Show(frame);
    EXPECT_TRUE(screen.scaler.Show(frame).empty()) << c.name << ": a still frame";
    // Figures move at both edges and between, and a rock flies in the middle.
    for (const platform::Rect r :
         {platform::Rect{0, 100, 40, 180}, platform::Rect{100, 100, 150, 180},
          platform::Rect{780, 500, 800, 520}}) {
      for (int32_t y = r.top; y < r.bottom; ++y) {
        for (int32_t x = r.left; x < r.right; ++x) frame.Row(y)[x] = 250;
      }
    }
    frame.Row(300)[405] = 0;
    // An outline that slid: single pixels and short runs apart by more and less
    // than the distance at which spans are joined, within one strip and across two.
    for (const int32_t x : {200, 202, 203, 210, 223, 224, 225, 226, 230, 255, 256, 258})
      frame.Row(400)[x] = static_cast<uint8_t>(frame.Row(400)[x] + 1);
    // A pixel of the bar right beside the change, marked: the bars are drawn once.
    const Box fit = screen.scaler.Fit();
    std::size_t bar = 0;
    if (fit.x > 0) bar = static_cast<std::size_t>(fit.y + fit.height / 5) * c.width + fit.x - 1;
    if (fit.x == 0 && fit.y > 0) bar = static_cast<std::size_t>(fit.y - 1) * c.width + 10;
    const bool hasBar = fit.x > 0 || fit.y > 0;
    if (hasBar) screen.pixels[bar] = kUntouched;
    std::vector<uint32_t> before = screen.pixels;
    const std::vector<Box> changed = screen.scaler.Show(frame);
    if (hasBar) {
      EXPECT_EQ(screen.pixels[bar], kUntouched) << c.name << ": the bars are drawn once";
      screen.pixels[bar] = before[bar] = kBlack;
    }
    ExpectShows(screen, frame, c.name);
    int64_t area = 0;
    for (const Box& b : changed) area += int64_t{b.width} * b.height;
    EXPECT_LT(area, int64_t{c.width} * c.height / 10) << c.name;
    for (int32_t y = 0; y < c.height; ++y) {
      for (int32_t x = 0; x < c.width; ++x) {
        if (screen.At(x, y) == before[static_cast<std::size_t>(y) * c.width + x]) {
          continue;
        }
        bool reported = false;
        for (const Box& b : changed) {
          reported |= x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height;
        }
        ASSERT_TRUE(reported) << c.name << ": pixel " << x << "," << y << " changed unreported";
      }
    }
  }
}

TEST(FrameScalerTest, ANewTargetGetsTheWholeFrameAgain) {
  Screen first(1280, 1024);
  const Surface frame = Pattern(3);
  first.scaler.Show(frame);
  Screen second(1920, 1080);
  second.scaler = first.scaler;  // the same game, now in a window of another size
  second.scaler.SetTarget({reinterpret_cast<uint8_t*>(second.pixels.data()), 1920 * 4, 1920, 1080});
  ExpectWholeFrame(second.scaler.Repaint(), 1920, 1080, "repainted");
  ExpectShows(second, frame, "repainted from the last frame");
  EXPECT_TRUE(second.scaler.Repaint().empty()) << "nothing to redo";
}

}  // namespace
