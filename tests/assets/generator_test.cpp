// The generator itself: the same source always writes the same bytes, and it draws
// only in entries of the palette, so flat fills stay flat.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "asset_files.h"
#include "canvas.h"
#include "draw.h"
#include "synth.h"

namespace asset_test {
namespace {

std::string Contents(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  // A file that cannot be opened reads as an empty string, so a generated name with no counterpart
  // in the data folder fails the comparison unless the generated file is empty too.
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Generator, AFreshRunWritesTheSameBytes) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const auto folder =
      std::filesystem::temp_directory_path() / ("vossik_assets_" + std::to_string(::getpid()));
  // Leftovers from an earlier process with the same id would be compared and counted as well.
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
  // The loop visits only what the run wrote, so a picture or sound it failed to write shows up
  // only in this count.
  EXPECT_EQ(compared, 99);  // the game's 98 and the window's icon
  std::filesystem::remove_all(folder);
}

TEST(Generator, DrawingRefusesAColourOneStepOffThePalette) {
  art::Canvas canvas(4, 4);
  cairo_t* cr = canvas.Context();
  // Accepting the exact colour first shows that the throws below come from the one changed
  // channel.
  for (const art::Rgb exact : {art::ink::kOutline, art::mat::kShadowedFur.shade, art::ink::kGrey222,
                               art::SkyStep(art::kSkySteps - 1)}) {
    EXPECT_NO_THROW(art::SetColour(cr, exact));
    for (int channel = 0; channel < 3; ++channel) {
      art::Rgb off = exact;
      uint8_t& v = channel == 0 ? off.r : (channel == 1 ? off.g : off.b);
      // Adding one to 255 would wrap to 0, far from one step away, so a full channel goes down to
      // 254 instead.
      v = v == 255 ? 254 : v + 1;
      EXPECT_THROW(art::SetColour(cr, off), std::runtime_error)
          << int(off.r) << "," << int(off.g) << "," << int(off.b);
    }
  }
  EXPECT_THROW(art::SetColour(cr, {0, 0, 0}), std::runtime_error) << "black is the transparent key";
}

TEST(Generator, TheLiftMakesASoundLouderWithoutRaisingItsPeak) {
  // A plucked note: a loud start and a long quiet tail.
  const art::Mono note = art::Shape(art::Tone(0.4, art::Constant(440), art::Wave::kTriangle),
                                    [](double t) { return art::Envelope(t, 0.001, 0.4); });
  // Both calls finish the same note at the same level, so only the lift can account for a
  // difference.
  auto measure = [&](double liftDb, double& peak, double& rms) {
    const art::Sound s = art::Finish({{note, art::Constant(0)}}, -12, liftDb);
    double energy = 0;
    peak = 0;
    for (std::size_t i = 0; i < s.left.size(); ++i) {
      peak = std::max({peak, double(std::abs(s.left[i])), double(std::abs(s.right[i]))});
      energy += double(s.left[i]) * s.left[i] + double(s.right[i]) * s.right[i];
    }
    // Both channels went into the energy, hence two samples for each index.
    rms = std::sqrt(energy / (2.0 * s.left.size()));
  };
  double plainPeak, plainRms, liftedPeak, liftedRms;
  measure(0, plainPeak, plainRms);
  measure(12, liftedPeak, liftedRms);
  EXPECT_NEAR(liftedPeak, plainPeak, 1e-4) << "the peak stays where the budget puts it";
  // 4 dB means an RMS about 1.58 times the plain one.
  EXPECT_GT(20 * std::log10(liftedRms / plainRms), 4.0) << "and the sound is louder";
}

}  // namespace
}  // namespace asset_test
