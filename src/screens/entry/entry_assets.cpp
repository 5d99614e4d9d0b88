// Loading the title screen's 29 pictures.
#include "media/ddraw.h"
#include "screens/entry/entry_screen.h"
#include "screens/picture_files.h"

namespace EntryScreen {

using ScreenPictures::LoadPicture;
using ScreenPictures::Numbered;

void LoadEntrySurfaces() {
  // One description serves every load; only the size changes between them.
  DDraw::SurfaceDesc desc = ScreenPictures::PictureDescription();

  // The background is drawn opaque, so it has no transparent colour.
  LoadPicture(desc, EntryBackground, "background_entry.bmp", DDraw::kScreenWidth,
              DDraw::kScreenHeight, false);
  for (int32_t n = 1; n <= 5; ++n) {
    LoadPicture(desc, DogJumpFrames[n - 1], Numbered("dogjump", n), 150, 250);
  }
  for (int32_t n = 1; n <= 12; ++n) {
    LoadPicture(desc, ShovelFrames[n - 1], Numbered("shovel", n), ShovelWidth[n - 1].value(),
                ShovelHeight[n - 1].value());
  }
  for (int32_t n = 1; n <= 11; ++n) {
    LoadPicture(desc, TitleFrames[n - 1], Numbered("title", n), TitleWidth[n - 1].value(),
                TitleHeight[n - 1].value());
  }
}

}  // namespace EntryScreen
