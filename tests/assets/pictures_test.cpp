// What the pictures show, where the game needs it: nothing cut off by its own box,
// buttons under their hit circles, the characters where the rules expect them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "asset_files.h"
#include "platform/palette.h"
#include "screens/layout.h"

namespace asset_test {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Box {
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
  long count = 0;
  bool Empty() const { return count == 0; }
};

// The opaque (non-zero) pixels of `b` inside the rectangle [x0, x1) x [y0, y1).
Box Opaque(const Bitmap& b, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
  if (x1 < 0) x1 = b.width;
  if (y1 < 0) y1 = b.height;
  Box box;
  for (int y = std::max(0, y0); y < std::min(b.height, y1); ++y) {
    for (int x = std::max(0, x0); x < std::min(b.width, x1); ++x) {
      if (b.At(x, y) == 0) continue;
      box.minX = std::min(box.minX, x);
      box.maxX = std::max(box.maxX, x);
      box.minY = std::min(box.minY, y);
      box.maxY = std::max(box.maxY, y);
      ++box.count;
    }
  }
  return box;
}

// The opaque extent of the lowest `rows` rows that hold anything: where the feet are.
Box Feet(const Bitmap& b, int rows) {
  const Box all = Opaque(b);
  return Opaque(b, 0, all.maxY - rows + 1, b.width, all.maxY + 1);
}

TEST(Pictures, KeyedPicturesAreTransparentAlongTheirBorderAndShowSomething) {
  for (const PictureSpec& spec : AllPictures()) {
    if (!spec.keyed) continue;
    SCOPED_TRACE(spec.name);
    const Bitmap b = ReadBitmap(spec.name);
    long border = 0;
    for (int x = 0; x < b.width; ++x) border += (b.At(x, 0) != 0) + (b.At(x, b.height - 1) != 0);
    for (int y = 0; y < b.height; ++y) border += (b.At(0, y) != 0) + (b.At(b.width - 1, y) != 0);
    EXPECT_EQ(border, 0) << "opaque pixels on the border: something is cut off by the box";
    EXPECT_GT(Opaque(b).count, 20);
  }
}

TEST(Pictures, OutlinesAreDrawnInANearBlackEntryNotTheTransparentOne) {
  const auto& p = platform::PlatformPalette();
  for (const char* name :
       {"man1.bmp", "boyaim1.bmp", "dog1.bmp", "rock.bmp", "shovel1.bmp", "title11.bmp"}) {
    SCOPED_TRACE(name);
    const Bitmap b = ReadBitmap(name);
    long dark = 0;
    for (uint8_t i : b.pixels) dark += i != 0 && p[i].r < 60 && p[i].g < 60 && p[i].b < 60;
    EXPECT_GT(dark, Opaque(b).count / 20) << "an outlined picture is at least a twentieth outline";
  }
}

struct Button {
  const char* background;
  const char* overlay;
  Layout::Box overlayBox;  // where the game draws the pressed overlay
  Layout::Circle circle;   // the hit circle
  Layout::Circle other;    // an overlapping neighbour's circle (radius 0: none)
};

constexpr Layout::Circle kNone{0, 0, 0};
const Button kButtons[] = {
    {"background_game.bmp", "depress_button2.bmp", Layout::kExitOverlay, Layout::kExitButton,
     kNone},
    {"background_game.bmp", "depress_button3.bmp", Layout::kMenuOverlay, Layout::kMenuButton,
     Layout::kPauseButton},
    {"background_game.bmp", "depress_button4.bmp", Layout::kPauseOverlay, Layout::kPauseButton,
     Layout::kMenuButton},
    {"background_info.bmp", "depress_button1.bmp", Layout::kStartOverlay, Layout::kStartButton,
     kNone},
};

TEST(Pictures, PressedButtonsCoverTheirHitCircleAndNothingElse) {
  for (const Button& k : kButtons) {
    SCOPED_TRACE(k.overlay);
    const Bitmap bg = ReadBitmap(k.background);
    const Bitmap over = ReadBitmap(k.overlay);
    long outside = 0, inside = 0, insideCount = 0, unchanged = 0;
    for (int y = 0; y < over.height; ++y) {
      for (int x = 0; x < over.width; ++x) {
        const double sx = k.overlayBox.left + x, sy = k.overlayBox.top + y;
        const double d = std::hypot(sx - k.circle.x, sy - k.circle.y);
        const bool byNeighbour =
            k.other.radius > 0 && std::hypot(sx - k.other.x, sy - k.other.y) < k.other.radius + 4;
        const uint8_t i = over.At(x, y);
        if (d < k.circle.radius * 0.8 && !byNeighbour) {
          ++insideCount;
          inside += i != 0;
        }
        if (i == 0) continue;
        outside += d > k.circle.radius + 1;
        unchanged += i == bg.At(static_cast<int>(sx), static_cast<int>(sy));
      }
    }
    EXPECT_EQ(outside, 0) << "pressed pixels outside the hit circle";
    EXPECT_EQ(unchanged, 0) << "overlay pixels that only repeat the background";
    ASSERT_GT(insideCount, 0);
    EXPECT_GT(inside, insideCount * 0.6) << "the pressed cap must fill its circle";
  }
}

TEST(Pictures, BackgroundButtonsHaveTheirDarkRimRightAtTheHitRadius) {
  const auto& p = platform::PlatformPalette();
  for (const Button& k : kButtons) {
    SCOPED_TRACE(k.overlay);
    const Bitmap bg = ReadBitmap(k.background);
    int dark = 0, tried = 0;
    for (int a = 0; a < 72; ++a) {
      const double sx = k.circle.x + std::cos(a * kPi / 36) * (k.circle.radius - 1.1);
      const double sy = k.circle.y + std::sin(a * kPi / 36) * (k.circle.radius - 1.1);
      if (k.other.radius > 0 && std::hypot(sx - k.other.x, sy - k.other.y) < k.other.radius + 6)
        continue;
      const platform::Rgb c =
          p[bg.At(static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)))];
      ++tried;
      dark += c.r + c.g + c.b < 3 * 90;
    }
    ASSERT_GT(tried, 30);
    EXPECT_GT(dark, tried * 0.85) << "the button's rim should run along the circle's edge";
  }
}

TEST(Pictures, TheMansFrontIsWhereRocksHitHim) {
  // Rocks hit him at his picture's x 181; in his walk the belly is his front.
  for (const char* name : {"man5.bmp", "man8.bmp"}) {
    SCOPED_TRACE(name);
    const Bitmap b = ReadBitmap(name);
    for (int y = 165; y <= 200; y += 5) {
      const Box row = Opaque(b, 0, y, b.width, y + 1);
      EXPECT_NEAR(row.maxX, 181, 8) << "row " << y;
    }
  }
}

TEST(Pictures, TheBlowLandsOnTheDog) {
  // At ManX 280 the dog's picture covers x 230..302, y 265..329 of his.
  const Bitmap blow = ReadBitmap("man1.bmp");
  EXPECT_GT(Opaque(blow, 230, 265, 302, 328).count, 400);
  // The other strike frames keep the shovel off him.
  for (const char* name : {"man3.bmp", "man4.bmp", "man5.bmp", "man6.bmp"}) {
    SCOPED_TRACE(name);
    EXPECT_LT(Opaque(ReadBitmap(name), 236, 270, 302, 328).count, 100);
  }
}

TEST(Pictures, TheManStandsOnTheSameSpotInEveryStandingPicture) {
  const Box walk = Feet(ReadBitmap("man5.bmp"), 20);
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    const Box f = Feet(ReadBitmap("man" + std::to_string(n) + ".bmp"), 20);
    EXPECT_NEAR(f.maxY, walk.maxY, 2);
    EXPECT_NEAR((f.minX + f.maxX) / 2.0, (walk.minX + walk.maxX) / 2.0, 16);
  }
  // The gloating man stands in the right half of his wider picture, where he stood.
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE("manwin" + std::to_string(n));
    const Box f = Feet(ReadBitmap("manwin" + std::to_string(n) + ".bmp"), 20);
    EXPECT_NEAR(f.maxY, walk.maxY, 2);
    EXPECT_NEAR((f.minX + f.maxX) / 2.0 - 300, (walk.minX + walk.maxX) / 2.0, 16);
  }
}

TEST(Pictures, TheManFallsOverToTheLeftAndEndsLyingDown) {
  const Box standing = Opaque(ReadBitmap("manfall1.bmp"));
  const Box lying = Opaque(ReadBitmap("manfall5.bmp"));
  EXPECT_GT(lying.maxX - lying.minX, 1.5 * (lying.maxY - lying.minY)) << "lying: wider than tall";
  EXPECT_GT(standing.maxY - standing.minY, lying.maxY - lying.minY);
  EXPECT_NEAR(lying.maxY, standing.maxY, 6) << "on the same ground";
}

TEST(Pictures, TheBoysSlingshotIsWhereTheRockStarts) {
  // The rock's top left leaves at (40, 55), (40, 40), (45, 20) of his picture.
  const struct {
    const char* aim;
    const char* fire;
    int x, y;
  } levels[] = {{"boyaim1.bmp", "boyfire1.bmp", 40, 55},
                {"boyaim3.bmp", "boyfire3.bmp", 40, 40},
                {"boyaim5.bmp", "boyfire5.bmp", 45, 20}};
  int lastTop = 1 << 30;
  for (const auto& l : levels) {
    SCOPED_TRACE(l.aim);
    for (const char* name : {l.aim, l.fire}) {
      const Bitmap b = ReadBitmap(name);
      // Something of his (the slingshot's prongs) right around the rock's place...
      EXPECT_GT(Opaque(b, l.x - 8, l.y - 8, l.x + 18, l.y + 18).count, 40) << name;
      // ...and nothing of him further out where the rock flies.
      EXPECT_EQ(Opaque(b, 0, l.y - 10, l.x - 14, l.y + 20).count, 0) << name;
    }
    const Box reach = Opaque(ReadBitmap(l.aim), 30, 0, 70, 120);
    EXPECT_LT(reach.minY, lastTop) << "a higher aim holds the slingshot higher";
    lastTop = reach.minY;
  }
}

TEST(Pictures, TheBoyStandsOnTheSameSpotInAllHisPictures) {
  const Box aim = Feet(ReadBitmap("boyaim1.bmp"), 24);
  std::vector<std::string> names = {"boyaim3.bmp", "boyaim5.bmp", "boyfire1.bmp", "boyfire3.bmp",
                                    "boyfire5.bmp"};
  for (int n = 1; n <= 10; ++n) names.push_back("boyhappy" + std::to_string(n) + ".bmp");
  for (int n = 1; n <= 5; ++n) names.push_back("boysad" + std::to_string(n) + ".bmp");
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const Bitmap b = ReadBitmap(name);
    const Box f = Feet(b, 24);
    EXPECT_NEAR(f.minX, aim.minX, 14);
    EXPECT_NEAR(f.maxX, aim.maxX, 14);
    EXPECT_LE(f.maxY, aim.maxY + 1);
    EXPECT_GE(f.maxY, aim.maxY - 24) << "only hops lift him";
    // The cheering and sad pictures' extra width is the part cut off on screen: empty.
    if (b.width == 250) {
      EXPECT_EQ(Opaque(b, 240, 0, 250, b.height).count, 0);
    }
  }
}

TEST(Pictures, EachShovelPointsLikeAClockHandAtItsHour) {
  // The blade, the heavy end, lies towards the hour: the opaque pixels' centre of mass
  // sits off the middle of the box in that direction.
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE("shovel" + std::to_string(i + 1));
    const Bitmap b = ReadBitmap("shovel" + std::to_string(i + 1) + ".bmp");
    double sx = 0, sy = 0;
    long n = 0;
    for (int y = 0; y < b.height; ++y) {
      for (int x = 0; x < b.width; ++x) {
        if (b.At(x, y) == 0) continue;
        sx += x + 0.5 - b.width / 2.0;
        sy += y + 0.5 - b.height / 2.0;
        ++n;
      }
    }
    ASSERT_GT(n, 0);
    sx /= n;
    sy /= n;
    EXPECT_GT(std::hypot(sx, sy), 20);
    const double clock = std::atan2(sx, -sy) * 180 / kPi;  // 0 up, 90 right
    double off = std::fmod(clock - 30.0 * i + 720.0, 360.0);
    if (off > 180) off -= 360;
    EXPECT_NEAR(off, 0, 4) << "points at " << clock;
  }
}

TEST(Pictures, TheTitleIsOneDesignAtElevenSizes) {
  const Bitmap full = ReadBitmap("title11.bmp");
  const Box big = Opaque(full);
  for (int n = 4; n <= 10; ++n) {
    SCOPED_TRACE("title" + std::to_string(n));
    const Bitmap b = ReadBitmap("title" + std::to_string(n) + ".bmp");
    const Box box = Opaque(b);
    const double kx = double(b.width) / full.width, ky = double(b.height) / full.height;
    EXPECT_NEAR(box.minX, big.minX * kx, 3 + b.width * 0.01);
    EXPECT_NEAR(box.maxX, big.maxX * kx, 3 + b.width * 0.01);
    EXPECT_NEAR(box.minY, big.minY * ky, 3 + b.height * 0.01);
    EXPECT_NEAR(box.maxY, big.maxY * ky, 3 + b.height * 0.01);
  }
  for (int n = 1; n <= 3; ++n)
    EXPECT_GT(Opaque(ReadBitmap("title" + std::to_string(n) + ".bmp")).count, 10);
}

TEST(Pictures, TheFullSizeTitleLeavesTheShovelBladesInTheRingUncovered) {
  // Drawn at (40, 30); the shovels' boxes at rest, and the hour each one points at.
  const Bitmap title = ReadBitmap("title11.bmp");
  const int rest[12][4] = {{350, -70, 100, 300}, {424, -20, 237, 310}, {410, 37, 310, 237},
                           {470, 250, 300, 100}, {410, 326, 310, 237}, {424, 310, 237, 310},
                           {350, 370, 100, 300}, {139, 310, 237, 310}, {90, 329, 310, 237},
                           {30, 250, 300, 100},  {80, 37, 310, 237},   {139, -20, 237, 310}};
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE("shovel" + std::to_string(i + 1));
    const double a = i * 30 * kPi / 180;
    const double cx = rest[i][0] + rest[i][2] / 2.0, cy = rest[i][1] + rest[i][3] / 2.0;
    // The blade's middle, 120 pixels out along the hand from the box's middle.
    const int bx = static_cast<int>(cx + std::sin(a) * 120) - 40;
    const int by = static_cast<int>(cy - std::cos(a) * 120) - 30;
    if (bx < 10 || by < 10 || bx >= title.width - 10 || by >= title.height - 10) continue;
    EXPECT_EQ(Opaque(title, bx - 10, by - 10, bx + 10, by + 10).count, 0);
  }
}

}  // namespace
}  // namespace asset_test
