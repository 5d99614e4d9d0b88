// The faces in the poses held longest: what of each eye (and the laughing man's
// open mouth) is left to see once arms, the shovel and the ears are drawn over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "asset_files.h"
#include "platform/picture/palette.h"

namespace asset_test {
namespace {

long CountOf(const Bitmap& b, platform::Rgb colour, int x0, int y0, int x1, int y1) {
  const uint8_t index = platform::NearestPaletteIndex(colour);
  long n = 0;
  for (int y = std::max(0, y0); y < std::min(b.height, y1); ++y) {
    for (int x = std::max(0, x0); x < std::min(b.width, x1); ++x) n += b.At(x, y) == index;
  }
  return n;
}

struct Feature {
  const char* picture;
  const char* reference;  // the same feature, seen whole in a pose where nothing covers it
  platform::Rgb colour;
  int x0, y0, x1, y1;  // where the head is, in both pictures
  double share;        // of the reference's pixels that must show
};

// The man's eye whites (and, as he grits them in man6 and man7, his teeth: more than
// his walking eyes alone), the boy's eye whites, the dog's eye (its own near-black,
// whatever its shape), and the tongue in the gloating man's laughing mouth (his eyes
// shut as he laughs).
constexpr platform::Rgb kWhite = platform::mat::kWhite.base;
constexpr platform::Rgb kDogEye =
    platform::Mix(platform::mat::kNavy.shade, platform::ink::kOutline, 1, 2);
constexpr platform::Rgb kTongue = platform::mat::kPink.base;
const Feature kFeatures[] = {
    {"man6.bmp", "man5.bmp", kWhite, 0, 0, 302, 130, 1.1},
    {"man7.bmp", "man5.bmp", kWhite, 0, 0, 302, 130, 1.1},
    {"boyfire5.bmp", "boyfire1.bmp", kWhite, 0, 0, 195, 110, 0.7},
    {"manwin7.bmp", "manwin5.bmp", kTongue, 280, 0, 500, 200, 0.7},
    {"manwin8.bmp", "manwin5.bmp", kTongue, 280, 0, 500, 200, 0.7},
    {"manwin9.bmp", "manwin5.bmp", kTongue, 280, 0, 500, 200, 0.7},
    {"manwin10.bmp", "manwin5.bmp", kTongue, 280, 0, 500, 200, 0.7},
    {"doghit.bmp", "dog1.bmp", kDogEye, 0, 0, 72, 64, 0.5},
    {"dogdead.bmp", "dog1.bmp", kDogEye, 0, 0, 72, 64, 0.5},
    {"dogjump2.bmp", "dogjump3.bmp", kDogEye, 0, 0, 150, 250, 0.7},
    {"dogjump5.bmp", "dogjump3.bmp", kDogEye, 0, 0, 150, 250, 0.7},
};

TEST(Faces, TheEyesAndTheLaughShowInEveryNamedPose) {
  for (const Feature& f : kFeatures) {
    SCOPED_TRACE(f.picture);
    const long seen = CountOf(ReadBitmap(f.picture), f.colour, f.x0, f.y0, f.x1, f.y1);
    const long whole = CountOf(ReadBitmap(f.reference), f.colour, f.x0, f.y0, f.x1, f.y1);
    std::printf("%-13s %4ld of %4ld (%s)\n", f.picture, seen, whole, f.reference);
    ASSERT_GT(whole, 3) << f.reference << " shows none of it";
    EXPECT_GE(seen, f.share * whole) << seen << " pixels of " << whole << " in " << f.reference;
  }
}

}  // namespace
}  // namespace asset_test
