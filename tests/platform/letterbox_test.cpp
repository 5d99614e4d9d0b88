/*
 * Checks how an 800 by 600 game picture is placed on a screen and how screen points lead back into
 * it. FitLetterbox gives the box, which WholeScale and ToGamePixels then take as input; Letterbox
 * chooses between that fit and whole multiples.
 */
#include "platform/shared/letterbox.h"

#include <gtest/gtest.h>

using platform::Box;

TEST(LetterboxTest, FitsTheLargestCentredFourByThreeBox) {
  struct Case {
    int32_t w, h;
    Box box;
    // The scale rounded down, but at least 1: a box 2880 wide is 3.6 times 800 and gives 3, one
    // 640 wide gives 1.
    int32_t wholeScale;
  };
  const Case cases[] = {
      {800, 600, {0, 0, 800, 600}, 1},       {1920, 1080, {240, 0, 1440, 1080}, 1},
      {1280, 1024, {0, 32, 1280, 960}, 1},   {1600, 1200, {0, 0, 1600, 1200}, 2},
      {3840, 2160, {480, 0, 2880, 2160}, 3}, {640, 480, {0, 0, 640, 480}, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::FitLetterbox(c.w, c.h), c.box) << c.w << "x" << c.h;
    EXPECT_EQ(platform::WholeScale(c.box), c.wholeScale) << c.w << "x" << c.h;
  }
}

TEST(LetterboxTest, ScreenPointsMapToGamePixelsAndTheBarsLieOutside) {
  const Box box = platform::FitLetterbox(1920, 1080);  // 1.8 screen pixels a game pixel
  struct Case {
    double x, y;
    // Rounded down, not towards zero: x 239 gives -1/1.8 = -0.56 and so -1, outside the picture,
    // where truncation would give column 0.
    int32_t gx, gy;
  };
  const Case cases[] = {
      {240, 0, 0, 0},      {1679, 1079, 799, 599}, {240 + 640 * 1.8, 455 * 1.8, 640, 455},
      {239, 500, -1, 277}, {1680, 500, 800, 277},  {100, 100, -78, 55},
  };
  for (const auto& c : cases) {
    const auto p = platform::ToGamePixels(c.x, c.y, box);
    EXPECT_EQ(p.x, c.gx) << c.x;
    EXPECT_EQ(p.y, c.gy) << c.y;
  }
}

TEST(LetterboxTest, WholeScalingTakesTheLargestWholeMultipleCentred) {
  struct Case {
    int32_t w, h;
    // For 2399x1799 the height allows 2.998, so 2; the margins 399.5 and 299.5 are rounded down.
    Box box;
  };
  const Case cases[] = {
      {3840, 2160, {720, 180, 2400, 1800}}, {1920, 1080, {560, 240, 800, 600}},
      {1600, 1200, {0, 0, 1600, 1200}},     {2399, 1799, {399, 299, 1600, 1200}},
      {800, 600, {0, 0, 800, 600}},         {640, 480, {0, 0, 640, 480}},  // smaller: the fit
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::Letterbox(platform::ScaleMode::kWhole, c.w, c.h), c.box)
        << c.w << "x" << c.h;
  }
  EXPECT_EQ(platform::Letterbox(platform::ScaleMode::kFit, 3840, 2160),
            platform::FitLetterbox(3840, 2160));
}
