/*
 * Writes made-up game data for the tests: 8-bit and 24-bit BMP pictures and silent WAV sounds.
 * MakeTempFolder gives a fresh folder, and WriteFixtureData fills a folder from the lists of
 * picture and sound names, leaving out the names in skip. Each listed picture is one flat colour
 * worked out from its name, apart from the border of keyed ones, so a test can tell from the name
 * alone what to expect on screen. The picture and sound writers build their headers from the same
 * two helpers, Put16 and Put32.
 */
#include "support/fixture_data.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/picture/palette.h"

namespace test_support {
namespace {

// Low byte first, as BMP and WAV both want, whatever the byte order of the machine: 0x1234 goes
// out as 34 12. Bits above the low 16 are dropped.
void Put16(std::ofstream& out, uint32_t v) {
  const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
  out.write(b, 2);
}
void Put32(std::ofstream& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

void WriteBmpHeader(std::ofstream& out, int32_t w, int32_t h, int bits, uint32_t paletteBytes,
                    uint32_t imageBytes) {
  out.write("BM", 2);
  // An 800 by 600 picture at 8 bits has 1024 palette bytes and 480000 image bytes, so the file
  // size is 481078 and the pixels start at 1078.
  Put32(out, 14 + 40 + paletteBytes + imageBytes);
  Put32(out, 0);
  Put32(out, 14 + 40 + paletteBytes);
  Put32(out, 40);
  Put32(out, static_cast<uint32_t>(w));
  Put32(out, static_cast<uint32_t>(h));
  Put16(out, 1);
  Put16(out, static_cast<uint32_t>(bits));
  Put32(out, 0);
  Put32(out, imageBytes);
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, bits == 8 ? 256 : 0);
  Put32(out, 0);
}

}  // namespace

const std::vector<PictureFile>& GamePictures() {
  // Built on the first call and kept until the program ends, so the reference stays valid.
  static const std::vector<PictureFile> pictures = [] {
    std::vector<PictureFile> p;
    auto series = [&p](const std::string& base, int first, int last, int32_t w, int32_t h) {
      for (int n = first; n <= last; ++n) p.push_back({base + std::to_string(n) + ".bmp", w, h});
    };
    p.push_back({"background_game.bmp", 800, 600});
    series("man", 1, 8, 302, 328);
    p.push_back({"manhit.bmp", 302, 328});
    for (const char* n : {"boyaim1", "boyaim3", "boyaim5", "boyfire1", "boyfire3", "boyfire5"}) {
      p.push_back({std::string(n) + ".bmp", 195, 203});
    }
    for (const char* n : {"dog1", "dog2", "dogyap", "doghit", "dogdead"}) {
      p.push_back({std::string(n) + ".bmp", 72, 64});
    }
    p.push_back({"rock.bmp", 10, 10});
    series("depress_button", 1, 4, 200, 200);
    for (const char* n : {"pause", "youwin", "youlose"})
      p.push_back({std::string(n) + ".bmp", 800, 600});
    series("manwin", 1, 10, 600, 340);
    series("manfall", 1, 5, 302, 328);
    series("boyhappy", 1, 10, 250, 203);
    series("boysad", 1, 5, 250, 203);
    p.push_back({"background_entry.bmp", 800, 600});
    series("dogjump", 1, 5, 150, 250);
    const int32_t shovel[12][2] = {{100, 300}, {237, 310}, {310, 237}, {300, 100},
                                   {310, 237}, {237, 310}, {100, 300}, {237, 310},
                                   {310, 237}, {300, 100}, {310, 237}, {237, 310}};
    for (int i = 0; i < 12; ++i) {
      p.push_back({"shovel" + std::to_string(i + 1) + ".bmp", shovel[i][0], shovel[i][1]});
    }
    const int32_t title[11][2] = {{40, 30},   {80, 60},   {100, 75},  {200, 150},
                                  {240, 180}, {280, 210}, {300, 225}, {400, 300},
                                  {600, 450}, {640, 480}, {720, 540}};
    for (int i = 0; i < 11; ++i) {
      p.push_back({"title" + std::to_string(i + 1) + ".bmp", title[i][0], title[i][1]});
    }
    p.push_back({"background_info.bmp", 800, 600});
    return p;
  }();
  return pictures;
}

const std::vector<std::string>& GameSounds() {
  static const std::vector<std::string> sounds = {"boyshoot.wav", "click.wav",   "dogdead.wav",
                                                  "doghit.wav",   "dogyap.wav",  "intro.wav",
                                                  "manhit.wav",   "youlose.wav", "youwin.wav"};
  return sounds;
}

// An FNV-1a hash of the name, the same on every run, folded into 1 to 255. Index 0 is left out
// because it marks the transparent border. Two names may share an index.
uint8_t FixtureIndex(const std::string& name) {
  uint32_t h = 2166136261u;
  for (const char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return static_cast<uint8_t>(1 + h % 255);
}

std::string MakeTempFolder(const std::string& tag) {
  static std::atomic<int> counter{0};
  const auto folder =
      std::filesystem::temp_directory_path() /
      ("vossik-" + tag + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  // The process id keeps parallel runs apart and the counter keeps calls apart; a folder can still
  // be left from an old process with the same id, so it is removed first.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder.string();
}

void WriteFixtureData(const std::string& folder, const std::set<std::string>& skip) {
  std::filesystem::create_directories(folder);
  for (const auto& p : GamePictures()) {
    // A skipped file is only not written; one already in the folder stays, so a test for a missing
    // file needs a fresh folder.
    if (skip.count(p.name) != 0) continue;
    const uint8_t index = FixtureIndex(p.name);
    // Keyed pictures get a transparent border, as the art has round its figures, so
    // that every drawn row has blocks of mixed transparent and opaque pixels.
    const bool border = p.keyed();
    WriteBmp8(folder + "/" + p.name, p.width, p.height, [&](int32_t x, int32_t y) {
      const bool edge = x == 0 || y == 0 || x == p.width - 1 || y == p.height - 1;
      return border && edge ? uint8_t{0} : index;
    });
  }
  for (const auto& s : GameSounds()) {
    if (skip.count(s) == 0) WriteWav(folder + "/" + s);
  }
}

void WriteBmp8(const std::string& path, int32_t width, int32_t height,
               const std::function<uint8_t(int32_t, int32_t)>& index) {
  std::ofstream out(path, std::ios::binary);
  // BMP rows are padded to a multiple of 4 bytes: a width of 195 gives 196. The padding stays
  // zero, as the loop below fills row only up to width.
  const uint32_t stride = (static_cast<uint32_t>(width) + 3u) & ~3u;
  WriteBmpHeader(out, width, height, 8, 1024, stride * static_cast<uint32_t>(height));
  for (const auto& c : platform::PlatformPalette()) {
    const char entry[4] = {static_cast<char>(c.b), static_cast<char>(c.g), static_cast<char>(c.r),
                           0};
    out.write(entry, 4);
  }
  std::vector<char> row(stride, 0);
  // A positive height in the header means the bottom row comes first. The callback still gets y
  // counted from the top.
  for (int32_t y = height - 1; y >= 0; --y) {
    for (int32_t x = 0; x < width; ++x)
      row[static_cast<std::size_t>(x)] = static_cast<char>(index(x, y));
    out.write(row.data(), static_cast<std::streamsize>(stride));
  }
}

void WriteBmp24(const std::string& path, int32_t width, int32_t height,
                const std::function<uint32_t(int32_t, int32_t)>& rgb) {
  std::ofstream out(path, std::ios::binary);
  const uint32_t stride = (static_cast<uint32_t>(width) * 3u + 3u) & ~3u;
  WriteBmpHeader(out, width, height, 24, 0, stride * static_cast<uint32_t>(height));
  std::vector<char> row(stride, 0);
  for (int32_t y = height - 1; y >= 0; --y) {
    for (int32_t x = 0; x < width; ++x) {
      const uint32_t c = rgb(x, y);
      // The callback gives 0xRRGGBB, but BMP stores blue first.
      row[static_cast<std::size_t>(x) * 3 + 0] = static_cast<char>(c & 0xFF);
      row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<char>((c >> 8) & 0xFF);
      row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<char>((c >> 16) & 0xFF);
    }
    out.write(row.data(), static_cast<std::streamsize>(stride));
  }
}

void WriteWav(const std::string& path, int frames) {
  std::ofstream out(path, std::ios::binary);
  // A frame is two 16-bit samples, 4 bytes, so 22050 frames make 88200 bytes, one second. The loop
  // below writes frames * 2 samples to match.
  const uint32_t bytes = static_cast<uint32_t>(frames) * 4;
  out.write("RIFF", 4);
  Put32(out, 36 + bytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, 2);
  Put32(out, 22050);
  Put32(out, 88200);
  Put16(out, 4);
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, bytes);
  for (int i = 0; i < frames * 2; ++i) Put16(out, 0);
}

}  // namespace test_support
