/*
 * Builds one surface description that callers pass from load to load; each load overwrites its
 * size, reads the file into the target and then keys it if asked.
 */
#include "screens/picture_files.h"

#include "platform/system.h"

namespace ScreenPictures {

DDraw::SurfaceDesc PictureDescription() {
  DDraw::SurfaceDesc desc;
  // These flags declare height and width valid, so both must be filled in before a load, as
  // LoadPicture does.
  desc.flags = DDraw::DDSD_CAPS + DDraw::DDSD_HEIGHT + DDraw::DDSD_WIDTH;
  desc.caps = DDraw::DDSCAPS_OFFSCREENPLAIN;
  return desc;
}

void LoadPicture(DDraw::SurfaceDesc& desc, DDraw::SurfaceRef& target, const std::string& name,
                 int32_t width, int32_t height, bool keyed) {
  desc.width = width;
  desc.height = height;
  target = DDraw::LoadSurfaceFromFile(platform::DataFile(name), desc);
  if (keyed) DDraw::SetColorKey(target);
}

std::string Numbered(const std::string& base, int32_t n) {
  return base + std::to_string(n) + ".bmp";
}

}  // namespace ScreenPictures
