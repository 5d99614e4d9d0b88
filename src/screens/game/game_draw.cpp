// Drawing the play screen, the three round buttons, and the win and lose sequences.
#include <cmath>

#include "media/cursor.h"
#include "media/ddraw.h"
#include "media/dsound.h"
#include "platform/system.h"
#include "screens/entry/entry_screen.h"
#include "screens/game/game_screen.h"
#include "shell/frm_vossik.h"

namespace GameScreen {

namespace {

using DSound::PlaySound;
using DSound::Sounds;

constexpr Int16 kMostTicks = 32767;

// Draws the whole of a `width` x `height` picture with colour 0 transparent into the
// given screen rectangle; the screen's edges cut what reaches past them.
void DrawKeyed(const SurfaceRef& picture, int32_t width, int32_t height, int32_t left, int32_t top,
               int32_t right, int32_t bottom) {
  platform::Rect destination{left, top, right, bottom};
  platform::Rect source{0, 0, width, height};
  DDraw::DrawSurface(destination, picture, source, false, 0, 0);
}

void DrawBoy(const SurfaceRef& picture) {
  DrawKeyed(picture, 195, 203, 560, 260, 755, 463);
}
void DrawDog(const SurfaceRef& picture) {
  DrawKeyed(picture, 72, 64, 510, 390, 582, 454);
}
void DrawMan(const SurfaceRef& picture) {
  DrawKeyed(picture, 302, 328, ManX.value(), 125, (ManX + 302).value(), 453);
}
// The end sequences' boy is wider and reaches past the right edge.
void DrawEndBoy(const SurfaceRef& picture) {
  DrawKeyed(picture, 250, 203, 560, 260, 810, 463);
}
void DrawButtonPanel(Int16 overlay, int32_t left) {
  DrawKeyed(ButtonOverlays[overlay], 200, 200, left, 400, left + 200, 600);
}
void DrawFullScreen(const SurfaceRef& picture) {
  DrawKeyed(picture, 800, 600, 0, 0, 800, 600);
}

// How far the pointer is from (x, y); each call asks the pointer where it is afresh.
double PointerDistance(double x, double y) {
  const double px = Cursor::CursorX();
  const double py = Cursor::CursorY();
  return std::sqrt(std::pow(px - x, 2) + std::pow(py - y, 2));
}

void CountUpTo(Int16& counter, Int16 most) {
  if (counter < most) counter += 1;
}

}  // namespace

void DrawGame() {
  platform::Rect unused;
  platform::Rect whole{0, 0, 800, 600};
  DDraw::DrawSurface(unused, GameBackground, whole, true, 0, 0);

  // Each hit or throw picture shows for three frames.
  if (!Lost && !Won) {
    if (BoyShooting) {
      if (BoyShootTicks < 3) {
        BoyShootTicks += 1;
        DrawBoy(BoyShootFrames[AimLevel]);
      } else {
        BoyShooting = false;
      }
    }
    if (!BoyShooting) DrawBoy(BoyAimFrames[AimLevel]);
  }

  if (!Lost) {
    if (DogHurt) {
      if (DogHurtTicks < 3) {
        DogHurtTicks += 1;
        DrawDog(DogFrames[3]);
      } else {
        DogHurt = false;
      }
    }
    if (!DogHurt) DrawDog(DogYapping ? DogFrames[2] : DogFrames[DogFrame]);
  }

  // The man strikes only once he is close to the dog. When his hit picture runs
  // out he is left out of that one frame.
  if (!Won && !Lost) {
    if (!ManHurt) DrawMan(ManX >= 250 ? ManFrames[ManFrame] : ManFrames[4]);
    if (ManHurt) {
      if (ManHurtTicks < 3) {
        ManHurtTicks += 1;
        DrawMan(ManHitSurface);
      } else {
        ManHurt = false;
      }
    }
  }

  // The exit button shows pressed in one last frame before the program ends.
  if (Buttons.ExitPressed) {
    DrawButtonPanel(0, 0);
    PlaySound(Sounds.Click);
    DDraw::FlipFrame();
    platform::PumpMessages(platform::PumpPoint::kExtra);
    FrmVossik::ExitProgram();
  }
  if (Buttons.MenuPressed) {
    DrawButtonPanel(1, 600);
    PlaySound(Sounds.Click);
    GameActive = false;
    EntryScreen::EntryActive = true;
  }
  if (Buttons.PausePressed) {
    Paused = true;
    DrawButtonPanel(2, 600);
  }
  if (Paused) DrawFullScreen(PauseSurface);

  for (int32_t i = 0; i <= Rocks.UpperBound(); ++i) {
    const Rock& rock = Rocks[i];
    if (rock.Active) {
      DrawKeyed(RockSurface, 10, 10, rock.X.value(), rock.Y.value(), (rock.X + 10).value(),
                (rock.Y + 10).value());
    }
  }

  if (Lost) DrawLoseSequence();
  if (Won) DrawWinSequence();
}

void GameClick() {
  if (Won || Lost || Paused) return;
  // The three circles are tested apart: a click where menu and pause overlap
  // presses both.
  if (PointerDistance(95, 517) < 20) Buttons.ExitPressed = true;
  if (PointerDistance(699, 505) < 15) Buttons.MenuPressed = true;
  if (PointerDistance(712, 525) < 15) {
    Buttons.PausePressed = true;
    PlaySound(Sounds.Click);
  }
}

// The man dances over the dead dog, the boy grieves, then the lose panel.
void DrawLoseSequence() {
  CountUpTo(LoseTicks, kMostTicks);
  const SurfaceRef& man = LoseTicks < 20 ? ManWinFrames[LoseTicks / 2] : ManWinFrames[9];
  DrawKeyed(man, 600, 340, (ManX - 300).value(), 125, (ManX + 300).value(), 465);
  DrawEndBoy(LoseTicks < 10 ? BoySadFrames[LoseTicks / 2] : BoySadFrames[4]);
  if (LoseTicks > 20) DrawFullScreen(YouLoseSurface);
}

// The boy cheers, the man falls, then the win panel.
void DrawWinSequence() {
  CountUpTo(WinTicks, kMostTicks);
  DrawEndBoy(WinTicks < 20 ? BoyHappyFrames[WinTicks / 2] : BoyHappyFrames[9]);
  DrawMan(WinTicks < 5 ? ManFallFrames[WinTicks / 2] : ManFallFrames[4]);
  if (WinTicks > 20) DrawFullScreen(YouWinSurface);
}

}  // namespace GameScreen
