// The rock as the player sees it: the real game plays flights at every aim and power
// on the headless host with the generated data, and each frame's rock is measured
// against the very pixels of the scene it covers (the same game again, with an
// invisible rock, shows them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "asset_files.h"
#include "platform/picture/palette.h"
#include "platform/shared/key_table.h"
#include "screens/layout.h"
#include "support/fixture_data.h"
#include "support/headless_game.h"

namespace asset_test {
namespace {

// WCAG relative luminance of a palette entry.
double Luminance(uint8_t index) {
  const platform::Rgb c = platform::PlatformPalette()[index];
  auto linear = [](uint8_t v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The rock's pixels within `rim` steps (across edges) of its outside: its rim.
std::vector<bool> RimOf(const Bitmap& rock, int rim) {
  std::vector<bool> isRim(rock.pixels.size(), false);
  for (int y = 0; y < rock.height; ++y) {
    for (int x = 0; x < rock.width; ++x) {
      if (rock.At(x, y) == 0) continue;
      for (int dy = -rim; dy <= rim; ++dy) {
        for (int dx = -rim; dx <= rim; ++dx) {
          if (std::abs(dx) + std::abs(dy) > rim) continue;
          const int nx = x + dx, ny = y + dy;
          const bool outside =
              nx < 0 || ny < 0 || nx >= rock.width || ny >= rock.height || rock.At(nx, ny) == 0;
          if (outside) isRim[static_cast<std::size_t>(y) * rock.width + x] = true;
        }
      }
    }
  }
  return isRim;
}

struct RockSighting {
  platform::Rect at;
  std::vector<uint8_t> shown;  // the screen under the rock's box, row by row
};

class PlayerView : public test_support::HeadlessGame {
 protected:
  // Plays the same flights every time: for each aim, low to high, rocks of several
  // powers, each left to land before the next. Returns every rock drawn, frame by frame.
  std::vector<std::vector<RockSighting>> PlayFlights(const std::string& dataFolder) {
    host.dataFolder = dataFolder;
    host.recordDraws = true;
    struct Press {
      int frame;
      uint8_t key;
      bool down;
    };
    std::vector<Press> presses;
    auto tap = [&](int& frame, uint8_t key) {
      presses.push_back({frame, key, true});
      presses.push_back({frame + 1, key, false});
      frame += 2;
    };
    int f = 80;
    for (int aim = 0; aim < 3; ++aim) {
      for (const int power : {1, 2, 4, 6, 9, 12, 16, 20}) {
        // A lost game starts again, and the aim is set from the lowest.
        tap(f, platform::kKeyY);
        tap(f, platform::kKeyDown);
        tap(f, platform::kKeyDown);
        for (int up = 0; up < aim; ++up) tap(f, platform::kKeyUp);
        presses.push_back({f, platform::kKeySpace, true});
        presses.push_back({f + power, platform::kKeySpace, false});
        f += power + 24;
      }
    }
    const int lastFrame = f;
    std::vector<std::vector<RockSighting>> frames;
    RunProgram(lastFrame, [&](int pass, const char*) {
      std::vector<RockSighting> rocks;
      for (const auto& d : host.draws) {
        if (d.picture.find("rock.bmp") == std::string::npos) continue;
        RockSighting s{d.destination, {}};
        for (int32_t y = d.destination.top; y < d.destination.bottom; ++y) {
          for (int32_t x = d.destination.left; x < d.destination.right; ++x) {
            const bool on = x >= 0 && y >= 0 && x < 800 && y < 600;
            s.shown.push_back(on ? host.shown.At(x, y) : 0);
          }
        }
        rocks.push_back(std::move(s));
      }
      frames.push_back(std::move(rocks));
      // The start button, then the keys of the next frame.
      if (pass == 72) host.QueueClick(640, 455);
      for (const Press& p : presses) {
        if (p.frame == pass + 1) host.keys[p.key] = p.down ? 0x80 : 0;
      }
    });
    return frames;
  }
};

TEST_F(PlayerView, TheRockReadsOverTheGardenTheManAndTheBoy) {
  const Bitmap rock = ReadBitmap("rock.bmp");
  ASSERT_EQ(rock.width, Layout::kRockSize);
  ASSERT_EQ(rock.height, Layout::kRockSize);

  // The same data with a rock that draws nothing shows what each rock covers.
  const std::string folder = test_support::MakeTempFolder("no-rock");
  std::filesystem::copy(VOSSIK_DATA_DIR, folder + "/data");
  {
    std::ifstream in(DataPath("rock.bmp"), std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::fill(bytes.begin() + rock.dataOffset, bytes.end(), 0);
    std::ofstream(folder + "/data/rock.bmp", std::ios::binary).write(bytes.data(), bytes.size());
  }
  const auto seen = PlayFlights(VOSSIK_DATA_DIR);
  const auto under = PlayFlights(folder + "/data");
  std::filesystem::remove_all(folder);
  ASSERT_EQ(seen.size(), under.size());

  const Bitmap garden = ReadBitmap("background_game.bmp");
  const std::vector<bool> rim = RimOf(rock, 2);
  std::size_t coreSize = 0;
  for (std::size_t i = 0; i < rim.size(); ++i) coreSize += rock.pixels[i] != 0 && !rim[i];
  std::vector<double> frameContrast;
  double worst = 1e9;
  for (std::size_t frame = 0; frame < seen.size(); ++frame) {
    ASSERT_EQ(seen[frame].size(), under[frame].size()) << "frame " << frame + 1;
    for (std::size_t r = 0; r < seen[frame].size(); ++r) {
      const RockSighting& a = seen[frame][r];
      const RockSighting& b = under[frame][r];
      std::vector<double> core;  // luminance of the rock's core pixels
      double covered = 0;        // and of the garden they cover, summed
      for (std::size_t i = 0; i < a.shown.size(); ++i) {
        const uint8_t own = rock.pixels[i];
        // The core, where the screen shows the rock itself (nothing drawn over it) over
        // the garden: a rock over the man is a hit, and over the boy it is just leaving.
        const int32_t x = a.at.left + static_cast<int32_t>(i) % rock.width;
        const int32_t y = a.at.top + static_cast<int32_t>(i) / rock.width;
        if (own == 0 || rim[i] || a.shown[i] != own || x < 0 || y < 0 || x >= 800 || y >= 600 ||
            b.shown[i] != garden.At(x, y)) {
          continue;
        }
        core.push_back(Luminance(a.shown[i]));
        covered += Luminance(b.shown[i]);
      }
      // Only a rock mostly over the garden (an outline of the man can match the garden's).
      if (core.size() * 2 < coreSize) continue;
      // The core as one colour against the patch of garden it hides, as the eye takes it.
      double coreLight = 0;
      for (const double l : core) coreLight += l;
      coreLight /= core.size();
      covered /= core.size();
      const double c =
          (std::max(coreLight, covered) + 0.05) / (std::min(coreLight, covered) + 0.05);
      frameContrast.push_back(c);
      if (c < worst) worst = c;
      EXPECT_GE(c, 2.0) << "frame " << frame + 1 << ", rock at " << a.at.left << "," << a.at.top;
    }
  }
  ASSERT_GT(frameContrast.size(), 100u) << "the flights showed too few rocks";
  EXPECT_GE(Median(frameContrast), 4.5);
  RecordProperty("worst", std::to_string(worst));
  RecordProperty("median", std::to_string(Median(frameContrast)));

  // Over everything it crosses, the man and the boy included: either its core or its
  // pale halo stands out at least three times over from what it covers there.
  const std::vector<bool> halo = RimOf(rock, 1);
  int overFigures = 0;
  double worstAnywhere = 1e9;
  for (std::size_t frame = 0; frame < seen.size(); ++frame) {
    for (std::size_t r = 0; r < seen[frame].size(); ++r) {
      const RockSighting& a = seen[frame][r];
      const RockSighting& b = under[frame][r];
      // Mean luminance of the rock's shown pixels of one part, and of what they cover.
      struct Part {
        double own = 0, covered = 0;
        int n = 0;
        double Contrast() const {
          const double o = own / n, c = covered / n;
          return n == 0 ? 0 : (std::max(o, c) + 0.05) / (std::min(o, c) + 0.05);
        }
      } haloPart, corePart;
      bool overFigure = false;
      for (std::size_t i = 0; i < a.shown.size(); ++i) {
        const uint8_t own = rock.pixels[i];
        const int32_t x = a.at.left + static_cast<int32_t>(i) % rock.width;
        const int32_t y = a.at.top + static_cast<int32_t>(i) / rock.width;
        if (own == 0 || a.shown[i] != own || x < 0 || y < 0 || x >= 800 || y >= 600) continue;
        overFigure = overFigure || b.shown[i] != garden.At(x, y);
        // The core without its glint, which is there to make a pebble of it.
        const bool glint = Luminance(own) > 0.5;
        Part* part = halo[i] ? &haloPart : !rim[i] && !glint ? &corePart : nullptr;
        if (part == nullptr) continue;
        part->own += Luminance(own), part->covered += Luminance(b.shown[i]), ++part->n;
      }
      if (haloPart.n == 0 && corePart.n == 0) continue;  // hidden under a panel
      overFigures += overFigure;
      const double c = std::max(haloPart.Contrast(), corePart.Contrast());
      worstAnywhere = std::min(worstAnywhere, c);
      EXPECT_GE(c, 3.0) << "halo " << haloPart.Contrast() << ":1, core " << corePart.Contrast()
                        << ":1, frame " << frame + 1 << ", rock at " << a.at.left << "," << a.at.top
                        << (overFigure ? ", over the man or the boy" : "");
    }
  }
  EXPECT_GT(overFigures, 20) << "the flights crossed the man and the boy too seldom";
  RecordProperty("worst_anywhere", std::to_string(worstAnywhere));
}

TEST(Pictures, TheRockFillsItsBoxWithAHaloARimAHighlightAndACore) {
  const Bitmap rock = ReadBitmap("rock.bmp");
  int minX = rock.width, maxX = -1, minY = rock.height, maxY = -1;
  for (int y = 0; y < rock.height; ++y) {
    for (int x = 0; x < rock.width; ++x) {
      if (rock.At(x, y) == 0) continue;
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  }
  EXPECT_EQ(minX, 0);
  EXPECT_EQ(minY, 0);
  EXPECT_EQ(maxX, rock.width - 1);
  EXPECT_EQ(maxY, rock.height - 1);

  // A pale halo one pixel deep, a ring of dark ink inside it, a core inside that and a
  // highlight much lighter than the core.
  const std::vector<bool> halo = RimOf(rock, 1), rim = RimOf(rock, 2);
  double darkestCore = 1, brightest = 0, darkestHalo = 1, lightestRing = 0;
  long core = 0;
  for (std::size_t i = 0; i < rock.pixels.size(); ++i) {
    const uint8_t p = rock.pixels[i];
    if (p == 0) continue;
    brightest = std::max(brightest, Luminance(p));
    if (halo[i]) {
      darkestHalo = std::min(darkestHalo, Luminance(p));
    } else if (rim[i]) {
      lightestRing = std::max(lightestRing, Luminance(p));
    } else {
      ++core;
      darkestCore = std::min(darkestCore, Luminance(p));
    }
  }
  EXPECT_GE(core, 12);
  EXPECT_GT(darkestHalo, 0.5) << "the halo is pale";
  EXPECT_LT(lightestRing, 0.05) << "the ring inside it is dark ink";
  EXPECT_GE((brightest + 0.05) / (darkestCore + 0.05), 4.5) << "a highlight that shows";
}

}  // namespace
}  // namespace asset_test
