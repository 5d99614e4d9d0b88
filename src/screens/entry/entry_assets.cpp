// Loading the title screen's 29 pictures.
#include <string>

#include "media/ddraw.h"
#include "platform/system.h"
#include "screens/entry/entry_screen.h"

namespace EntryScreen {

namespace {

// Loads `name` from the data folder at `width` x `height` into `target`. Keyed
// pictures get colour 0 as their transparent colour before anything else loads.
void LoadPicture(DDraw::SurfaceDesc& desc, SurfaceRef& target, const std::string& name, Int16 width,
                 Int16 height, bool keyed = true) {
  desc.width = width.value();
  desc.height = height.value();
  target = DDraw::LoadSurfaceFromFile(platform::DataFile(name), desc);
  if (keyed) DDraw::SetColorKey(target);
}

// The name of picture `n` of a numbered series: "shovel" 1 -> "shovel1.bmp".
std::string Numbered(const std::string& base, int32_t n) {
  return base + std::to_string(n) + ".bmp";
}

}  // namespace

void LoadEntrySurfaces() {
  // One description serves every load; only the size changes between them.
  DDraw::SurfaceDesc desc;
  desc.flags = DDraw::DDSD_CAPS + DDraw::DDSD_HEIGHT + DDraw::DDSD_WIDTH;
  desc.caps = DDraw::DDSCAPS_OFFSCREENPLAIN;

  // The background is drawn opaque, so it has no transparent colour.
  LoadPicture(desc, EntryBackground, "background_entry.bmp", 800, 600, false);
  for (int32_t n = 1; n <= 5; ++n) {
    LoadPicture(desc, DogJumpFrames[n - 1], Numbered("dogjump", n), 150, 250);
  }
  for (int32_t n = 1; n <= 12; ++n) {
    LoadPicture(desc, ShovelFrames[n - 1], Numbered("shovel", n), ShovelWidth[n - 1],
                ShovelHeight[n - 1]);
  }
  for (int32_t n = 1; n <= 11; ++n) {
    LoadPicture(desc, TitleFrames[n - 1], Numbered("title", n), TitleWidth[n - 1],
                TitleHeight[n - 1]);
  }
}

}  // namespace EntryScreen
