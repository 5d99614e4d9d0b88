/*
 * Tests the two ways of copying a picture onto a surface. `BlitKeyed` takes a destination and a
 * source rectangle, can stretch, and leaves out index 0 when the source is keyed; it draws nothing
 * if a rectangle is unusable. `BlitFast` takes a position, copies every index including 0 and
 * clips to the target. The tests draw `RowPicture` or a mixed pattern on a known background and
 * then read pixels back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/picture/surface.h"

using platform::Rect;
using platform::Surface;

namespace {

// A picture whose pixel (x, y) holds 1 + y (so rows can be told apart), with
// index 0 along column 0 to show the key.
Surface RowPicture(int32_t w, int32_t h) {
  Surface s(w, h);
  s.colourKeyed = true;
  for (int32_t y = 0; y < h; ++y) {
    // The value fits a byte for up to 255 rows; in a taller picture row 255 would wrap to 0 and
    // look transparent.
    for (int32_t x = 0; x < w; ++x) s.Row(y)[x] = x == 0 ? 0 : static_cast<uint8_t>(1 + y);
  }
  return s;
}

// Zeros written over a zero background are not seen by this count, so it measures visible pixels
// only.
int CountNonZero(const Surface& s) {
  int n = 0;
  for (const uint8_t v : s.pixels) n += v != 0;
  return n;
}

}  // namespace

TEST(BlitKeyedTest, StretchesSeventyFiveRowsOntoSeventySixUsingEveryRowInOrder) {
  const Surface picture = RowPicture(10, 75);
  Surface screen(800, 600);
  platform::BlitKeyed(screen, {100, 262, 110, 338}, picture, {0, 0, 10, 75});
  int previous = 0;
  int repeats = 0;
  for (int32_t y = 262; y < 338; ++y) {
    // Destination column 105 shows source column 5, clear of the transparent column 0.
    const int row = screen.At(105, y);
    ASSERT_GE(row, previous) << "rows must come in order, at y " << y;
    ASSERT_LE(row - previous, 1) << "no source row may be skipped, at y " << y;
    repeats += row == previous;
    previous = row;
  }
  // The 76 lines climb from 1 to 75 in steps of at most one, which leaves exactly one repeat.
  EXPECT_EQ(previous, 75);
  EXPECT_EQ(repeats, 1);  // one row shows twice to fill the extra line
  EXPECT_EQ(screen.At(105, 261), 0);
  EXPECT_EQ(screen.At(105, 338), 0);
}

// The keyed copy works eight pixels at a time; every run width and alignment must
// give what a plain pixel-by-pixel copy gives, over a background that shows any
// transparent pixel written or any pixel outside the run touched.
TEST(BlitKeyedTest, UnstretchedCopyMatchesAPixelByPixelCopyForEveryWidthAndAlignment) {
  constexpr int32_t kPictureWidth = 40, kRows = 3;
  Surface picture(kPictureWidth, kRows);
  picture.colourKeyed = true;
  for (int32_t y = 0; y < kRows; ++y) {
    for (int32_t x = 0; x < kPictureWidth; ++x) {
      // Yields either 0 or a value from 1 to 250, mixing transparent and opaque pixels within any
      // group of eight. The two runs below add eight neighbouring columns of a single kind.
      uint8_t v = static_cast<uint8_t>((x * 37 + y * 11) % 7 < 3 ? 0 : 1 + (x * 29 + y) % 250);
      if (x >= 12 && x < 20) v = 0;                              // a transparent run
      if (x >= 24 && x < 32) v = static_cast<uint8_t>(200 + y);  // an opaque run
      picture.Row(y)[x] = v;
    }
  }
  // Values run from 100 to 149 and are never 0, so a transparent pixel written by mistake changes
  // the surface.
  auto background = [](int32_t width, int32_t height) {
    Surface s(width, height);
    for (int32_t y = 0; y < height; ++y) {
      for (int32_t x = 0; x < width; ++x)
        s.Row(y)[x] = static_cast<uint8_t>(100 + (x + 3 * y) % 50);
    }
    return s;
  };
  std::vector<std::string> wrong;
  for (int32_t width = 1; width <= 24; ++width) {
    for (int32_t from = 0; from <= 7; ++from) {
      for (int32_t to = 0; to <= 7; ++to) {
        // The surface has one spare row above and below and is 48 wide, while the copy ends at
        // column 31 at most. Stray writes therefore land where the comparison sees them.
        Surface copied = background(48, kRows + 2);
        Surface expected = copied;
        platform::BlitKeyed(copied, {to, 1, to + width, 1 + kRows}, picture,
                            {from, 0, from + width, kRows});
        for (int32_t y = 0; y < kRows; ++y) {
          for (int32_t x = 0; x < width; ++x) {
            const uint8_t v = picture.At(from + x, y);
            if (v != 0) expected.Row(1 + y)[to + x] = v;
          }
        }
        if (copied.pixels != expected.pixels) {
          wrong.push_back("width " + std::to_string(width) + " from " + std::to_string(from) +
                          " to " + std::to_string(to));
        }
      }
    }
  }
  // The message is only built when the check fails, so `front` is not called on an empty list.
  EXPECT_TRUE(wrong.empty()) << wrong.size() << " cases differ, the first: " << wrong.front();
}

TEST(BlitKeyedTest, IndexZeroIsTransparentOnlyForKeyedPictures) {
  Surface picture = RowPicture(4, 1);
  Surface screen(800, 600);
  platform::FillRect(screen, {0, 0, 800, 600}, 9);
  platform::BlitKeyed(screen, {0, 0, 4, 1}, picture, {0, 0, 4, 1});
  EXPECT_EQ(screen.At(0, 0), 9);
  EXPECT_EQ(screen.At(1, 0), 1);
  picture.colourKeyed = false;
  platform::BlitKeyed(screen, {0, 0, 4, 1}, picture, {0, 0, 4, 1});
  // With the key switched off, the picture's 0 replaces the background 9 that the first copy left
  // visible.
  EXPECT_EQ(screen.At(0, 0), 0);
}

TEST(BlitKeyedTest, BadRectanglesDrawNothing) {
  const Surface picture = RowPicture(50, 50);
  struct Case {
    const char* what;
    Rect destination;
    Rect source;
  };
  // The keyed copy drops the whole request instead of clipping it: the last case could have shown
  // columns 790 to 799 but must draw nothing.
  const Case cases[] = {
      {"inverted destination", {900, 10, 800, 60}, {0, 0, -100, 50}},
      {"inverted both", {350, 0, 450, -100}, {0, 400, 100, 300}},
      {"empty destination", {10, 10, 10, 60}, {0, 0, 50, 50}},
      {"source beyond the picture", {10, 10, 60, 60}, {10, 0, 60, 50}},
      {"source left of the picture", {10, 10, 60, 60}, {-5, 0, 45, 50}},
      {"destination beyond the screen", {790, 10, 840, 60}, {0, 0, 50, 50}},
  };
  for (const auto& c : cases) {
    Surface screen(800, 600);
    platform::BlitKeyed(screen, c.destination, picture, c.source);
    EXPECT_EQ(CountNonZero(screen), 0) << c.what;
  }
}

TEST(BlitFastTest, CopiesOpaqueAndClipsToTheTarget) {
  const Surface picture = RowPicture(50, 50);
  Surface screen(800, 600);
  platform::BlitFast(screen, 780, -10, picture, {0, 0, 50, 50});
  EXPECT_EQ(screen.At(780, 0), 0);   // column 0 is index 0, copied as it is
  EXPECT_EQ(screen.At(781, 0), 11);  // row 10 of the picture lands on the top row
  EXPECT_EQ(screen.At(799, 39), 50);
  // Twenty columns and forty rows remain on the screen; source column 0 holds zeros, which leaves
  // 19 * 40 = 760 visible pixels.
  EXPECT_EQ(CountNonZero(screen), 19 * 40);
  Surface untouched(800, 600);
  // The first call lies wholly outside the target; the second asks for 60 columns of a picture
  // that has 50, and is refused instead of trimmed.
  platform::BlitFast(untouched, 900, 900, picture, {0, 0, 50, 50});
  platform::BlitFast(untouched, 0, 0, picture, {0, 0, 60, 50});
  EXPECT_EQ(CountNonZero(untouched), 0);
}
