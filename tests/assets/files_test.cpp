// Every file the game loads is there, in the format and size it is loaded at, and
// other tools read it the same way.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "asset_files.h"
#include "platform/picture/palette.h"

namespace asset_test {
namespace {

// Compares two sets of names, so a missing file and a stray one both fail. Files with other
// endings are ignored.
TEST(AssetFiles, TheDataFolderHoldsExactlyTheGamesPicturesAndSounds) {
  std::set<std::string> expected;
  for (const ExpectedPicture& p : AllPictures()) expected.insert(p.name);
  for (const std::string& s : AllSounds()) expected.insert(s);
  // A set drops repeats, so a name listed twice would show here as a count that is too low.
  ASSERT_EQ(expected.size(), 98u);
  expected.insert("icon.bmp");  // the window's icon, which the game itself never loads
  std::set<std::string> found;
  for (const auto& f : std::filesystem::directory_iterator(VOSSIK_DATA_DIR)) {
    const std::string name = f.path().filename().string();
    if (name.ends_with(".bmp") || name.ends_with(".wav")) found.insert(name);
  }
  EXPECT_EQ(found, expected);
}

TEST(AssetFiles, PicturesAreEightBitUncompressedBottomUpBitmapsInThePlatformPalette) {
  const auto& palette = platform::PlatformPalette();
  for (const ExpectedPicture& expected : AllPictures()) {
    SCOPED_TRACE(expected.name);
    const Bitmap b = ReadBitmap(expected.name);
    EXPECT_EQ(b.width, expected.width);
    EXPECT_EQ(b.height, expected.height) << "a positive height: rows stored bottom-up";
    EXPECT_EQ(b.infoSize, 40u);
    EXPECT_EQ(b.planes, 1);
    EXPECT_EQ(b.bits, 8);
    EXPECT_EQ(b.compression, 0u) << "BI_RGB";
    // In a bitmap header 0 stands for the full count of the depth, which is 256 at eight bits.
    EXPECT_TRUE(b.colours == 0 || b.colours == 256) << b.colours;
    // Worked out here from the expected width, apart from the reader's own sum. A picture 10 wide
    // and 4 high has rows of 12 bytes and a file of 1078 + 48 = 1126.
    const std::size_t stride = (static_cast<std::size_t>(expected.width) + 3) / 4 * 4;
    EXPECT_EQ(b.dataOffset, 14u + 40u + 1024u);
    EXPECT_EQ(b.fileSize, b.bytesOnDisk);
    EXPECT_EQ(b.bytesOnDisk, b.dataOffset + stride * expected.height);
    EXPECT_TRUE(b.paddingZero);
    // Has to be an ASSERT, because the loop below indexes the palette and ReadBitmap leaves it
    // empty for headers it does not go on with.
    ASSERT_EQ(b.palette.size(), 1024u);
    for (int i = 0; i < 256; ++i) {
      // Entries are stored blue, green, red and a fourth byte, so red is at offset 2.
      const platform::Rgb c{b.palette[4 * i + 2], b.palette[4 * i + 1], b.palette[4 * i]};
      ASSERT_EQ(c, palette[i]) << "palette entry " << i;
    }
  }
}

TEST(AssetFiles, ImageMagickReadsEveryPictureAtItsSizeWithAPalette) {
  if (std::string(VOSSIK_IDENTIFY).empty())
    GTEST_SKIP() << "ImageMagick's identify is not installed";
  for (const ExpectedPicture& expected : AllPictures()) {
    SCOPED_TRACE(expected.name);
    // Error output is merged in, so when the tool fails its message turns up in the failed checks
    // below.
    const std::string out =
        RunCommand(std::string(VOSSIK_IDENTIFY) + " -format '%w %h %[colors] %r' '" +
                   DataPath(expected.name) + "' 2>&1");
    std::istringstream in(out);
    int w = 0, h = 0, colours = 0;
    std::string cls;
    in >> w >> h >> colours >> cls;
    EXPECT_EQ(w, expected.width) << out;
    EXPECT_EQ(h, expected.height) << out;
    // Only an upper limit, as a picture need not use every palette entry.
    EXPECT_LE(colours, 256) << out;
    EXPECT_EQ(cls, "PseudoClass") << "read as a palette picture: " << out;
  }
}

TEST(AssetFiles, SoxReadsEverySoundAsSixteenBitStereoPcmAt22050Hz) {
  if (std::string(VOSSIK_SOX).empty()) GTEST_SKIP() << "sox is not installed";
  for (const std::string& name : AllSounds()) {
    SCOPED_TRACE(name);
    // Appended rather than "'" + ...: GCC 12 warns falsely (-Wrestrict) on that form.
    std::string path = "'";
    path += DataPath(name);
    path += "'";
    const std::string sox = VOSSIK_SOX;
    // The output is compared as printed, with its line end, so a warning from the tool fails the
    // check too.
    EXPECT_EQ(RunCommand(sox + " --i -r " + path + " 2>&1"), "22050\n");
    EXPECT_EQ(RunCommand(sox + " --i -c " + path + " 2>&1"), "2\n");
    EXPECT_EQ(RunCommand(sox + " --i -b " + path + " 2>&1"), "16\n");
    EXPECT_EQ(RunCommand(sox + " --i -e " + path + " 2>&1"), "Signed Integer PCM\n");
    // Reads the same file with the tests' own reader, so the header is checked without relying on
    // sox alone.
    const Wave w = ReadWave(name);
    EXPECT_EQ(w.format, 1);
    EXPECT_EQ(w.channels, 2);
    EXPECT_EQ(w.bits, 16);
    EXPECT_EQ(w.rate, 22050u);
  }
}

TEST(AssetFiles, PaletteKeepsBlackForTransparencyAloneAndHasANearBlackOutline) {
  const auto& p = platform::PlatformPalette();
  EXPECT_EQ(p[0], (platform::Rgb{0, 0, 0}));
  bool nearBlack = false;
  for (int i = 1; i < 256; ++i) {
    EXPECT_NE(p[i], (platform::Rgb{0, 0, 0})) << "entry " << i;
    // All three parts must be below 48 in the same entry: (40, 40, 47) counts, (48, 0, 0) does
    // not.
    nearBlack = nearBlack || (p[i].r < 48 && p[i].g < 48 && p[i].b < 48);
  }
  EXPECT_TRUE(nearBlack);
  // Black is the closest colour to (1, 1, 1), so this holds only if the search passes over entry
  // 0. Otherwise a very dark colour would land on the entry kept for transparency.
  EXPECT_NE(platform::NearestPaletteIndex({1, 1, 1}), 0);
}

}  // namespace
}  // namespace asset_test
