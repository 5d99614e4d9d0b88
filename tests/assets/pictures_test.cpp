// What the pictures show, where the game needs it: nothing cut off by its own box,
// buttons under their hit circles, the characters where the rules expect them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "asset_files.h"
#include "platform/picture/palette.h"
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

// The opaque extent of the lowest `rows` rows that hold anything, left of `x1`: where
// the feet are.
Box Feet(const Bitmap& b, int rows, int x1 = -1) {
  if (x1 < 0) x1 = b.width;
  const Box all = Opaque(b, 0, 0, x1);
  return Opaque(b, 0, all.maxY - rows + 1, x1, all.maxY + 1);
}

// The gloating pictures are drawn with ManX 280, where the man stops at the dog, and
// hold the dead dog on his place: where the dog's box lies in them.
constexpr int kGloatManX = 280;
constexpr int kDeadDogLeft = Layout::kDog.left - (kGloatManX - Layout::kManWinWidth / 2);

TEST(Pictures, KeyedPicturesAreTransparentAlongTheirBorderAndShowSomething) {
  for (const ExpectedPicture& expected : AllPictures()) {
    if (!expected.keyed) continue;
    SCOPED_TRACE(expected.name);
    const Bitmap b = ReadBitmap(expected.name);
    // The rock is drawn whole in its 10 x 10 box: its edge is the box's.
    const bool fillsItsBox = expected.name == "rock.bmp";
    long border = 0;
    for (int x = 0; x < b.width; ++x) border += (b.At(x, 0) != 0) + (b.At(x, b.height - 1) != 0);
    for (int y = 0; y < b.height; ++y) border += (b.At(0, y) != 0) + (b.At(b.width - 1, y) != 0);
    if (!fillsItsBox) {
      EXPECT_EQ(border, 0) << "opaque pixels on the border: something is cut off by the box";
    }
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
  Layout::Area overlayBox;  // where the game draws the pressed overlay
  Layout::Circle circle;    // the hit circle
  Layout::Circle other;     // an overlapping neighbour's circle (radius 0: none)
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

TEST(Pictures, TheBlowLandsOnTheDogAndTheDogIsSeenBeingHit) {
  // He strikes from ManX 280; the dog's box, in his picture's pixels.
  constexpr int kStrikeX = 280;
  const int dx = Layout::kDog.left - kStrikeX, dy = Layout::kDog.top - Layout::kManTop;
  const Bitmap blow = ReadBitmap("man1.bmp");
  EXPECT_GT(Opaque(blow, dx, dy, dx + Layout::kDog.width, dy + Layout::kDog.height).count, 150)
      << "the shovel reaches the dog";
  // The man is drawn over the dog: most of the yelping dog still shows.
  const Bitmap dog = ReadBitmap("doghit.bmp");
  long shown = 0, all = 0;
  for (int y = 0; y < dog.height; ++y) {
    for (int x = 0; x < dog.width; ++x) {
      if (dog.At(x, y) == 0) continue;
      ++all;
      shown += blow.At(dx + x, dy + y) == 0;
    }
  }
  ASSERT_GT(all, 0);
  EXPECT_GT(shown, all * 0.8) << "only " << shown << " of the dog's " << all << " pixels show";
  // The other strike frames keep the shovel off him.
  for (const char* name : {"man3.bmp", "man4.bmp", "man5.bmp", "man6.bmp"}) {
    SCOPED_TRACE(name);
    EXPECT_LT(Opaque(ReadBitmap(name), dx + 6, dy + 5, Layout::kManWidth, Layout::kManHeight).count,
              100);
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
  // The gloating man stands in the right half of his wider picture, where he stood (the
  // dog lies right of his feet).
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE("manwin" + std::to_string(n));
    const Box f = Feet(ReadBitmap("manwin" + std::to_string(n) + ".bmp"), 20, kDeadDogLeft - 8);
    EXPECT_NEAR(f.maxY, walk.maxY, 2);
    EXPECT_NEAR((f.minX + f.maxX) / 2.0 - 300, (walk.minX + walk.maxX) / 2.0, 16);
  }
}

TEST(Pictures, TheGloatReadsWholeUnderTheLosePanel) {
  // The dog dies with the man at ManX 280; his wide picture then starts 20 pixels left
  // of the screen.
  const int left = kGloatManX - Layout::kManWinWidth / 2;
  const Bitmap panel = ReadBitmap("youlose.bmp");
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE("manwin" + std::to_string(n));
    const Bitmap b = ReadBitmap("manwin" + std::to_string(n) + ".bmp");
    EXPECT_EQ(Opaque(b, 0, 0, -left + 4, b.height).count, 0) << "cut by the screen's left edge";
    long hidden = 0;
    for (int y = 0; y < b.height; ++y) {
      for (int x = -left; x < b.width; ++x) {
        hidden += b.At(x, y) != 0 && panel.At(left + x, Layout::kManTop + y) != 0;
      }
    }
    EXPECT_EQ(hidden, 0) << "pixels of the gloat under the panel";
  }
}

// Pixels of exactly `colour` inside the rectangle [x0, x1) x [y0, y1).
Box OfColour(const Bitmap& b, platform::Rgb colour, int x0, int y0, int x1, int y1) {
  const uint8_t index = platform::NearestPaletteIndex(colour);
  Box box;
  for (int y = std::max(0, y0); y < std::min(b.height, y1); ++y) {
    for (int x = std::max(0, x0); x < std::min(b.width, x1); ++x) {
      if (b.At(x, y) != index) continue;
      box.minX = std::min(box.minX, x), box.maxX = std::max(box.maxX, x);
      box.minY = std::min(box.minY, y), box.maxY = std::max(box.maxY, y);
      ++box.count;
    }
  }
  return box;
}

TEST(Pictures, TheMansEyesShowWhileHeSwingsTheShovel) {
  // The whites of his eyes and teeth in his head's rows, as many as when he walks.
  const Box walking =
      OfColour(ReadBitmap("man5.bmp"), platform::mat::kWhite.base, 0, 0, Layout::kManWidth, 130);
  ASSERT_GT(walking.count, 40);
  for (const char* name : {"man3.bmp", "man4.bmp", "man6.bmp"}) {
    const Box whites =
        OfColour(ReadBitmap(name), platform::mat::kWhite.base, 0, 0, Layout::kManWidth, 130);
    EXPECT_GE(whites.count, walking.count * 0.9) << name;
  }
}

TEST(Pictures, TheGloatingManHoldsTheShovelOverHisCap) {
  for (int n = 7; n <= 10; ++n) {
    SCOPED_TRACE("manwin" + std::to_string(n));
    const Bitmap b = ReadBitmap("manwin" + std::to_string(n) + ".bmp");
    const Box cap = OfColour(b, platform::mat::kOlive.base, 300, 0, b.width, b.height);
    ASSERT_FALSE(cap.Empty());
    const Box shaft = OfColour(b, platform::mat::kWood.base, cap.minX, 0, cap.maxX + 1, 150);
    ASSERT_FALSE(shaft.Empty());
    EXPECT_LT(shaft.maxY, cap.minY) << "the handle across his cap or his eyes";
  }
}

TEST(Pictures, TheDeadDogLiesWhereHeSatInEveryGloatingPicture) {
  // The play screen draws no dog once he is dead, and the gloat covers his place.
  const Box dead = Opaque(ReadBitmap("dogdead.bmp"));
  const int top = Layout::kDog.top - Layout::kManTop;
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE("manwin" + std::to_string(n));
    const Bitmap b = ReadBitmap("manwin" + std::to_string(n) + ".bmp");
    const Box there =
        Opaque(b, kDeadDogLeft - 8, top + dead.minY - 2, b.width, top + dead.maxY + 3);
    EXPECT_GT(there.count, dead.count * 0.8);
    EXPECT_NEAR(there.maxY, top + dead.maxY, 2) << "on the ground where he sat";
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

TEST(Pictures, TheBoysSlingshotSitsInHisFistAtEveryAim) {
  // Around the fork: the wood of the slingshot and the skin of his fist are at most an
  // outline apart.
  for (const char* name : {"boyaim1.bmp", "boyaim3.bmp", "boyaim5.bmp", "boyfire1.bmp",
                           "boyfire3.bmp", "boyfire5.bmp"}) {
    const Bitmap b = ReadBitmap(name);
    std::vector<std::pair<int, int>> wood, skin;
    const uint8_t woodIndex = platform::NearestPaletteIndex(platform::mat::kWood.base);
    const uint8_t skinIndex = platform::NearestPaletteIndex(platform::mat::kSkin.base);
    for (int y = 0; y < 90; ++y) {
      for (int x = 20; x < 85; ++x) {
        if (b.At(x, y) == woodIndex) wood.push_back({x, y});
        if (b.At(x, y) == skinIndex) skin.push_back({x, y});
      }
    }
    ASSERT_FALSE(wood.empty()) << name;
    ASSERT_FALSE(skin.empty()) << name;
    double nearest = 1e9;
    for (const auto& w : wood) {
      for (const auto& k : skin)
        nearest = std::min(nearest, std::hypot(w.first - k.first, w.second - k.second));
    }
    EXPECT_LE(nearest, 5) << name << ": the slingshot floats off his fist";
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

// A title shovel's opaque pixels where its flight leaves it, in screen pixels.
struct ScreenPixel {
  int x, y;
};
std::vector<ScreenPixel> ShovelAtRest(int hour) {
  const Layout::Area& box = Layout::kShovelsAtRest[hour];
  const Bitmap b = ReadBitmap("shovel" + std::to_string(hour + 1) + ".bmp");
  EXPECT_EQ(b.width, box.width);
  EXPECT_EQ(b.height, box.height);
  std::vector<ScreenPixel> pixels;
  for (int y = 0; y < b.height; ++y) {
    for (int x = 0; x < b.width; ++x) {
      if (b.At(x, y) != 0) pixels.push_back({box.left + x, box.top + y});
    }
  }
  return pixels;
}

double FromRingCentre(const ScreenPixel& p) {
  return std::hypot(p.x + 0.5 - Layout::kRingCentreX, p.y + 0.5 - Layout::kRingCentreY);
}

TEST(Pictures, TheShovelsAtRestFormARingWholeOnTheScreenAndApart) {
  std::vector<int> owner(800 * 600, -1);
  for (int hour = 0; hour < 12; ++hour) {
    SCOPED_TRACE("shovel" + std::to_string(hour + 1));
    const std::vector<ScreenPixel> pixels = ShovelAtRest(hour);
    ASSERT_GT(pixels.size(), 500u);
    double sx = 0, sy = 0, nearest = 1e9, farthest = 0;
    long offScreen = 0, overlapping = 0;
    for (const ScreenPixel& p : pixels) {
      sx += p.x + 0.5 - Layout::kRingCentreX;
      sy += p.y + 0.5 - Layout::kRingCentreY;
      nearest = std::min(nearest, FromRingCentre(p));
      farthest = std::max(farthest, FromRingCentre(p));
      if (p.x < 0 || p.y < 0 || p.x >= 800 || p.y >= 600) {
        ++offScreen;
        continue;
      }
      int& o = owner[static_cast<std::size_t>(p.y) * 800 + p.x];
      overlapping += o >= 0;
      o = hour;
    }
    EXPECT_EQ(offScreen, 0) << "cut off by the screen's edge";
    EXPECT_EQ(overlapping, 0) << "lies over the shovel before it";
    sx /= pixels.size();
    sy /= pixels.size();
    // It lies along its hour's ray, like a clock hand about the ring's centre...
    const double clock = std::atan2(sx, -sy) * 180 / kPi;  // 0 up, 90 right
    double off = std::fmod(clock - 30.0 * hour + 720.0, 360.0);
    if (off > 180) off -= 360;
    EXPECT_NEAR(off, 0, 3) << "points at " << clock;
    // ...with the heavy blade at the outer end.
    EXPECT_GT(std::hypot(sx, sy), (nearest + farthest) / 2);
  }
}

TEST(Pictures, TheFullSizeTitleLeavesTheShovelBladesInTheRingUncovered) {
  const Bitmap title = ReadBitmap("title11.bmp");
  const Layout::Area at = Layout::kTitleAtRest;
  for (int hour = 0; hour < 12; ++hour) {
    SCOPED_TRACE("shovel" + std::to_string(hour + 1));
    const std::vector<ScreenPixel> pixels = ShovelAtRest(hour);
    double farthest = 0;
    for (const ScreenPixel& p : pixels) farthest = std::max(farthest, FromRingCentre(p));
    // The blade: the outer 45 pixels of the shovel.
    long blade = 0, covered = 0;
    for (const ScreenPixel& p : pixels) {
      if (FromRingCentre(p) < farthest - 45) continue;
      ++blade;
      const int tx = p.x - at.left, ty = p.y - at.top;
      covered += tx >= 0 && ty >= 0 && tx < title.width && ty < title.height && title.At(tx, ty);
    }
    ASSERT_GT(blade, 200);
    EXPECT_LT(covered, blade / 20) << covered << " of " << blade << " blade pixels under the title";
  }
}

TEST(Pictures, TheDogsJumpStaysInViewUnderTheFullSizeTitle) {
  // The title screen draws the jump into (325, 200)-(475, 450), then the title over it.
  constexpr int kJumpLeft = 325, kJumpTop = 200;
  const Bitmap title = ReadBitmap("title11.bmp");
  const Layout::Area at = Layout::kTitleAtRest;
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE("dogjump" + std::to_string(n));
    const Bitmap dog = ReadBitmap("dogjump" + std::to_string(n) + ".bmp");
    long hidden = 0;
    for (int y = 0; y < dog.height; ++y) {
      for (int x = 0; x < dog.width; ++x) {
        const int tx = kJumpLeft + x - at.left, ty = kJumpTop + y - at.top;
        hidden += dog.At(x, y) != 0 && title.At(tx, ty) != 0;
      }
    }
    EXPECT_EQ(hidden, 0) << "pixels of the dog behind the lettering";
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

// The play screen's sky, in a strip that nothing stands in: every row a dither of two
// neighbouring steps of the sky's ramp, and the rows change as they go down instead of
// holding one flat colour for a band of twenty.
TEST(Pictures, TheSkyIsDitheredNotBanded) {
  const Bitmap garden = ReadBitmap("background_game.bmp");
  const auto stepOf = [](uint8_t index) {
    for (int i = 0; i < platform::kSkySteps; ++i) {
      if (platform::NearestPaletteIndex(platform::SkyStep(i)) == index) return i;
    }
    return -1;
  };
  constexpr int kLeft = 380, kRight = 500, kBottom = 200;
  std::vector<uint8_t> previous;
  int sameRows = 0, longestSame = 0, mixedRows = 0, lowest = platform::kSkySteps, highest = -1;
  for (int y = 0; y < kBottom; ++y) {
    std::vector<uint8_t> row;
    int low = platform::kSkySteps, high = -1;
    for (int x = kLeft; x < kRight; ++x) {
      const int step = stepOf(garden.At(x, y));
      ASSERT_GE(step, 0) << "not the sky at " << x << "," << y;
      low = std::min(low, step), high = std::max(high, step);
      row.push_back(garden.At(x, y));
    }
    EXPECT_LE(high - low, 1) << "row " << y << " mixes steps that are not neighbours";
    mixedRows += high > low;
    lowest = std::min(lowest, low), highest = std::max(highest, high);
    sameRows = row == previous ? sameRows + 1 : 0;
    longestSame = std::max(longestSame, sameRows);
    previous = row;
  }
  EXPECT_GE(highest - lowest, 6) << "the ramp runs from the zenith towards the haze";
  EXPECT_GT(mixedRows, kBottom * 3 / 4) << "rows of one flat colour";
  EXPECT_LE(longestSame, 2) << "a band of " << longestSame + 1 << " equal rows";
}

// The title's first sizes (frames 32 to 36 of the title screen) are drawn over the
// jumping dog: none of their pixels lands on his at the frame that shows them.
TEST(Pictures, TheZoomingTitleStaysClearOfTheDogAsItStarts) {
  constexpr int kJumpLeft = 325, kJumpTop = 200;
  const struct {
    int frame, title, left, top, right, bottom;  // where the title screen draws it
  } frames[] = {{32, 1, 380, 285, 420, 315},
                {33, 2, 360, 270, 440, 330},
                {34, 3, 350, 262, 450, 338},
                {35, 4, 300, 225, 500, 375},
                {36, 5, 280, 210, 520, 390}};
  for (const auto& f : frames) {
    SCOPED_TRACE("frame " + std::to_string(f.frame));
    const Bitmap title = ReadBitmap("title" + std::to_string(f.title) + ".bmp");
    const Bitmap dog = ReadBitmap("dogjump" + std::to_string(f.frame % 5 + 1) + ".bmp");
    const int w = f.right - f.left, h = f.bottom - f.top;
    long over = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // A keyed draw stretches the picture to its destination.
        const bool lettering = title.At(x * title.width / w, y * title.height / h) != 0;
        const int dx = f.left + x - kJumpLeft, dy = f.top + y - kJumpTop;
        over += lettering && dx >= 0 && dy >= 0 && dx < dog.width && dy < dog.height &&
                dog.At(dx, dy) != 0;
      }
    }
    EXPECT_EQ(over, 0) << "pixels of title" << f.title << " over the dog";
  }
}

}  // namespace
}  // namespace asset_test
