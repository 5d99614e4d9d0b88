// The info screen: one still picture and a round start button that begins play.
#include "screens/info/info_screen.h"

#include <cmath>

#include "media/cursor.h"
#include "media/ddraw.h"
#include "media/dsound.h"
#include "screens/game/game_screen.h"
#include "screens/picture_files.h"

namespace InfoScreen {

bool InfoActive = false;
bool InfoLoaded = false;
SurfaceRef InfoBackground;
SurfaceRef InfoButtonSurface;
bool InfoButtonPressed = false;

namespace {

using platform::Rect;

// The start button: a circle of radius 40 round (640, 455).
constexpr double kButtonX = 640;
constexpr double kButtonY = 455;
constexpr double kButtonRadius = 40;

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
  ScreenPictures::LoadPicture(desc, InfoBackground, "background_info.bmp", 800, 600, false);
  ScreenPictures::LoadPicture(desc, InfoButtonSurface, "depress_button1.bmp", 200, 200);
}

void DrawInfo() {
  Rect unused{};
  Rect screen{0, 0, 800, 600};
  DDraw::DrawSurface(unused, InfoBackground, screen, true, 0, 0);
  if (InfoButtonPressed) {
    // The pressed button shows for this one frame, and play starts on the next pass.
    Rect destination{600, 400, 800, 600};
    Rect source{0, 0, 200, 200};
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
  const double distance =
      std::sqrt((x - kButtonX) * (x - kButtonX) + (y - kButtonY) * (y - kButtonY));
  if (distance < kButtonRadius) InfoButtonPressed = true;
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
