// The generator itself: the same source always writes the same bytes, and every
// colour the art is drawn in is an entry of the palette, so flat fills stay flat.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "asset_files.h"
#include "colours.h"
#include "platform/palette.h"

namespace asset_test {
namespace {

std::string Contents(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Generator, AFreshRunWritesTheSameBytes) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("vossik_assets_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  const std::string command = std::string(VOSSIK_ASSETGEN) + " '" + folder.string() +
                              "' --fonts '" + VOSSIK_FONT_DIR + "' > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  int compared = 0;
  for (const auto& f : std::filesystem::directory_iterator(folder)) {
    SCOPED_TRACE(f.path().filename().string());
    EXPECT_EQ(Contents(f.path()), Contents(DataPath(f.path().filename().string())));
    ++compared;
  }
  EXPECT_EQ(compared, 99);  // the game's 98 and the window's icon
  std::filesystem::remove_all(folder);
}

TEST(Generator, EveryArtColourIsAnEntryOfThePalette) {
  const auto& palette = platform::PlatformPalette();
  int count = 0;
  const art::Rgb* colours = art::AllArtColours(count);
  ASSERT_GT(count, 0);
  for (int i = 0; i < count; ++i) {
    const platform::Rgb c = colours[i];
    EXPECT_EQ(palette[platform::NearestPaletteIndex(c)], c)
        << "colour " << int(c.r) << "," << int(c.g) << "," << int(c.b) << " is not in the palette";
  }
}

}  // namespace
}  // namespace asset_test
