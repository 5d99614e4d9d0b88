// The info screen: one still picture and a round start button that begins play.
#include "screens/info/info_screen.h"

#include <cmath>

#include "media/cursor.h"
#include "media/ddraw.h"
#include "media/dsound.h"
#include "screens/game/game_screen.h"
#include "screens/layout.h"
#include "screens/picture_files.h"

namespace InfoScreen {

bool InfoActive = false;
bool InfoLoaded = false;
SurfaceRef InfoBackground;
SurfaceRef InfoButtonSurface;
bool InfoButtonPressed = false;

namespace {

using platform::Rect;

}  // namespace

void InitInfo() {
  // The title screen hid the pointer; the start button needs it.
  Cursor::ToggleCursor();
  // A click that came before the screen was up does not count.
  InfoButtonPressed = false;
  InfoActive = true;
  InfoLoaded = true;
  LoadInfoSurfaces();
}

void LoadInfoSurfaces() {
  // One description serves both loads; only the size changes between them.
  DDraw::SurfaceDesc desc = ScreenPictures::PictureDescription();
  ScreenPictures::LoadPicture(desc, InfoBackground, "background_info.bmp", DDraw::kScreenWidth,
                              DDraw::kScreenHeight, false);
  ScreenPictures::LoadPicture(desc, InfoButtonSurface, "depress_button1.bmp", 200, 200);
}

void DrawInfo() {
  Rect unused{};
  Rect screen{0, 0, DDraw::kScreenWidth, DDraw::kScreenHeight};
  DDraw::DrawSurface(unused, InfoBackground, screen, true, 0, 0);
  if (InfoButtonPressed) {
    // The pressed button shows for this one frame, and play starts on the next pass.
    constexpr Layout::Area kPressed = Layout::kStartOverlay;
    Rect destination{kPressed.left, kPressed.top, kPressed.right(), kPressed.bottom()};
    Rect source{0, 0, kPressed.width, kPressed.height};
    DDraw::DrawSurface(destination, InfoButtonSurface, source, false, 0, 0);
    DSound::PlaySound(DSound::Sounds.Click);
    InfoActive = false;
    GameScreen::GameActive = true;
  }
}

void InfoClick() {
  const double x = Cursor::CursorX();
  const double y = Cursor::CursorY();
  // A point exactly on the circle is outside; a miss never undoes a hit.
  constexpr Layout::Circle kButton = Layout::kStartButton;
  const double distance =
      std::sqrt((x - kButton.x) * (x - kButton.x) + (y - kButton.y) * (y - kButton.y));
  if (distance < kButton.radius) InfoButtonPressed = true;
}

void UnloadInfo() {
  InfoActive = false;
  InfoLoaded = false;
  InfoBackground.reset();
  InfoButtonSurface.reset();
}

void ResetModule() {
  UnloadInfo();
  InfoButtonPressed = false;
}

}  // namespace InfoScreen
