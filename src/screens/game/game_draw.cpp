// Drawing the play screen, the three round buttons, and the win and lose sequences.
#include <cmath>

#include "media/cursor.h"
#include "media/ddraw.h"
#include "media/dsound.h"
#include "platform/system.h"
#include "screens/entry/entry_screen.h"
#include "screens/game/frame_counters.h"
#include "screens/game/game_screen.h"
#include "screens/layout.h"
#include "shell/frm_vossik.h"

namespace GameScreen {

namespace {

using DSound::PlaySound;
using DSound::Sounds;

// Draws the whole of a `width` x `height` picture with colour 0 transparent into the
// given screen rectangle; the screen's edges cut what reaches past them.
void DrawKeyed(const SurfaceRef& picture, int32_t width, int32_t height, int32_t left, int32_t top,
               int32_t right, int32_t bottom) {
  platform::Rect destination{left, top, right, bottom};
  platform::Rect source{0, 0, width, height};
  DDraw::DrawSurface(destination, picture, source, false, 0, 0);
}

// The whole picture into a fixed box of the screen.
void DrawInBox(const SurfaceRef& picture, const Layout::Area& box) {
  DrawKeyed(picture, box.width, box.height, box.left, box.top, box.right(), box.bottom());
}
void DrawMan(const SurfaceRef& picture) {
  DrawKeyed(picture, Layout::kManWidth, Layout::kManHeight, ManX.value(), Layout::kManTop,
            (ManX + Layout::kManWidth).value(), Layout::kManTop + Layout::kManHeight);
}
void DrawButtonPanel(Int16 overlay, const Layout::Area& box) {
  DrawInBox(ButtonOverlays[overlay], box);
}

// Whether the pointer is inside the circle; each call asks the pointer where it is afresh.
bool PointerIn(const Layout::Circle& circle) {
  const double px = Cursor::CursorX();
  const double py = Cursor::CursorY();
  return std::sqrt(std::pow(px - circle.x, 2) + std::pow(py - circle.y, 2)) < circle.radius;
}

}  // namespace

void DrawGame() {
  platform::Rect unused;
  platform::Rect whole{0, 0, DDraw::kScreenWidth, DDraw::kScreenHeight};
  DDraw::DrawSurface(unused, GameBackground, whole, true, 0, 0);

  // Each hit or throw picture shows for three frames.
  if (!Lost && !Won) {
    if (BoyShooting) {
      if (BoyShootTicks < 3) {
        BoyShootTicks += 1;
        DrawInBox(BoyShootFrames[AimLevel], Layout::kBoy);
      } else {
        BoyShooting = false;
      }
    }
    if (!BoyShooting) DrawInBox(BoyAimFrames[AimLevel], Layout::kBoy);
  }

  if (!Lost) {
    if (DogHurt) {
      if (DogHurtTicks < 3) {
        DogHurtTicks += 1;
        DrawInBox(DogFrames[3], Layout::kDog);
      } else {
        DogHurt = false;
      }
    }
    if (!DogHurt) DrawInBox(DogYapping ? DogFrames[2] : DogFrames[DogFrame], Layout::kDog);
  }

  // The man strikes only once he is close to the dog. His hit picture is handled
  // first, like the boy's and the dog's, so the frame in which it runs out shows
  // him back on his feet rather than not at all.
  if (!Won && !Lost) {
    if (ManHurt) {
      if (ManHurtTicks < 3) {
        ManHurtTicks += 1;
        DrawMan(ManHitSurface);
      } else {
        ManHurt = false;
      }
    }
    if (!ManHurt) DrawMan(ManX >= 250 ? ManFrames[ManFrame] : ManFrames[4]);
  }

  // The exit button shows pressed in one last frame before the program ends.
  if (Buttons.ExitPressed) {
    DrawButtonPanel(0, Layout::kExitOverlay);
    PlaySound(Sounds.Click);
    DDraw::FlipFrame();
    platform::PumpMessages(platform::PumpPoint::kExtra);
    FrmVossik::ExitProgram();
  }
  if (Buttons.MenuPressed) {
    DrawButtonPanel(1, Layout::kMenuOverlay);
    PlaySound(Sounds.Click);
    GameActive = false;
    EntryScreen::EntryActive = true;
  }
  if (Buttons.PausePressed) {
    Paused = true;
    DrawButtonPanel(2, Layout::kPauseOverlay);
  }
  if (Paused) DrawInBox(PauseSurface, Layout::kScreen);

  for (int32_t i = 0; i <= Rocks.UpperBound(); ++i) {
    const Rock& rock = Rocks[i];
    if (rock.Active) {
      DrawKeyed(RockSurface, Layout::kRockSize, Layout::kRockSize, rock.X.value(), rock.Y.value(),
                (rock.X + Layout::kRockSize).value(), (rock.Y + Layout::kRockSize).value());
    }
  }

  if (Lost) DrawLoseSequence();
  if (Won) DrawWinSequence();
}

void GameClick() {
  if (Won || Lost || Paused) return;
  // The three circles are tested apart: a click where menu and pause overlap
  // presses both.
  if (PointerIn(Layout::kExitButton)) Buttons.ExitPressed = true;
  if (PointerIn(Layout::kMenuButton)) Buttons.MenuPressed = true;
  if (PointerIn(Layout::kPauseButton)) {
    Buttons.PausePressed = true;
    PlaySound(Sounds.Click);
  }
}

// The man dances over the dead dog, the boy grieves, then the lose panel.
void DrawLoseSequence() {
  CountUpTo(LoseTicks, kMostTicks);
  const SurfaceRef& man = LoseTicks < 20 ? ManWinFrames[LoseTicks / 2] : ManWinFrames[9];
  constexpr int32_t kHalf = Layout::kManWinWidth / 2;
  DrawKeyed(man, Layout::kManWinWidth, Layout::kManWinHeight, (ManX - kHalf).value(),
            Layout::kManTop, (ManX + kHalf).value(), Layout::kManTop + Layout::kManWinHeight);
  DrawInBox(LoseTicks < 10 ? BoySadFrames[LoseTicks / 2] : BoySadFrames[4], Layout::kEndBoy);
  if (LoseTicks > 20) DrawInBox(YouLoseSurface, Layout::kScreen);
}

// The boy cheers, the man falls, then the win panel.
void DrawWinSequence() {
  CountUpTo(WinTicks, kMostTicks);
  DrawInBox(WinTicks < 20 ? BoyHappyFrames[WinTicks / 2] : BoyHappyFrames[9], Layout::kEndBoy);
  DrawMan(WinTicks < 5 ? ManFallFrames[WinTicks / 2] : ManFallFrames[4]);
  if (WinTicks > 20) DrawInBox(YouWinSurface, Layout::kScreen);
}

}  // namespace GameScreen
