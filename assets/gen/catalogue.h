// Every picture and sound the game loads, with what draws or makes it. Each scene
// file adds its own entries.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "indexed.h"
#include "sound.h"

namespace art {

struct PictureJob {
  std::string name;  // file name in the data folder
  int width;
  int height;
  bool keyed;  // index 0 is see-through; the background must stay 0
  std::function<void(cairo_t*)> draw;
  // Instead of `draw`: makes the finished indices itself (pictures cut from others).
  std::function<Indexed()> make = {};
};

// Draws a picture the usual way and quantizes it.
Indexed Render(int width, int height, bool keyed, const std::function<void(cairo_t*)>& draw);

// The pixels of `changed` that differ from `base` within the box at (x, y), the rest 0:
// what must be drawn over `base` to show `changed` there.
Indexed Difference(const Indexed& base, const Indexed& changed, int x, int y, int width,
                   int height);

struct SoundJob {
  std::string name;
  std::function<Sound()> make;
};

void AddManPictures(std::vector<PictureJob>& jobs);
void AddBoyPictures(std::vector<PictureJob>& jobs);
void AddDogPictures(std::vector<PictureJob>& jobs);
void AddPlayScenePictures(std::vector<PictureJob>& jobs);
void AddPanelPictures(std::vector<PictureJob>& jobs);
void AddTitlePictures(std::vector<PictureJob>& jobs);
void AddInfoPictures(std::vector<PictureJob>& jobs);
void AddIconPicture(std::vector<PictureJob>& jobs);  // the window's, not the game's

void AddSounds(std::vector<SoundJob>& jobs);

// All of them, in a fixed order.
std::vector<PictureJob> AllPictures();
std::vector<SoundJob> AllSounds();

}  // namespace art
