/*
 * Gathers the picture and sound jobs from the scene files, and turns a drawing into palette
 * indices by way of a canvas that lives only for the call.
 */
#include "catalogue.h"

#include "canvas.h"
#include "quantize.h"

namespace art {

Indexed Render(int width, int height, bool keyed, const std::function<void(cairo_t*)>& draw) {
  Canvas canvas(width, height);
  draw(canvas.Context());
  return Quantize(canvas, keyed);
}

Indexed Difference(const Indexed& base, const Indexed& changed, int x, int y, int width,
                   int height) {
  // Starts all zero, so only the pixels that differ need writing.
  Indexed out{width, height, std::vector<uint8_t>(static_cast<std::size_t>(width) * height, 0)};
  for (int j = 0; j < height; ++j) {
    for (int i = 0; i < width; ++i) {
      const uint8_t now = changed.At(x + i, y + j);
      // The offset applies to the two sources only: with x 10 and y 20, their pixel (13, 22) lands
      // at (3, 2).
      if (now != base.At(x + i, y + j)) out.pixels[static_cast<std::size_t>(j) * width + i] = now;
    }
  }
  return out;
}

std::vector<PictureJob> AllPictures() {
  std::vector<PictureJob> jobs;
  AddPlayScenePictures(jobs);
  AddManPictures(jobs);
  AddBoyPictures(jobs);
  AddDogPictures(jobs);
  AddPanelPictures(jobs);
  AddTitlePictures(jobs);
  AddInfoPictures(jobs);
  AddIconPicture(jobs);
  return jobs;
}

std::vector<SoundJob> AllSounds() {
  std::vector<SoundJob> jobs;
  AddSounds(jobs);
  return jobs;
}

}  // namespace art
