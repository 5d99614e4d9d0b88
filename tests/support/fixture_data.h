// Small stand-in data for tests: every picture the game loads, at its size, as an
// 8-bit bitmap in the platform palette, and a tiny sound for each of its sounds.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace test_support {

struct PictureFile {
  std::string name;
  int32_t width;
  int32_t height;
  // Every picture but the three backgrounds is drawn with colour 0 transparent.
  bool keyed() const { return name.rfind("background_", 0) != 0; }
};

// Every picture of the three screens, with the size the game asks for.
const std::vector<PictureFile>& GamePictures();
const std::vector<std::string>& GameSounds();

// The palette index the stand-in picture `name` is filled with (never 0); keyed
// pictures have a one-pixel border of index 0 round it.
uint8_t FixtureIndex(const std::string& name);

// A new empty folder under the system's temporary folder.
std::string MakeTempFolder(const std::string& tag);

// Writes the stand-in data into `folder` (created if needed), leaving out `skip`.
void WriteFixtureData(const std::string& folder, const std::set<std::string>& skip = {});

void WriteBmp8(const std::string& path, int32_t width, int32_t height,
               const std::function<uint8_t(int32_t, int32_t)>& index);
void WriteBmp24(const std::string& path, int32_t width, int32_t height,
                const std::function<uint32_t(int32_t, int32_t)>& rgb);
void WriteWav(const std::string& path, int frames = 441);

}  // namespace test_support
