// The rules of one game: the keys, the man's walk and strikes, the dog, the rocks.
#include "media/dinput.h"
#include "media/dsound.h"
#include "screens/game/frame_counters.h"
#include "screens/game/game_screen.h"
#include "shell/frm_vossik.h"

namespace GameScreen {

namespace {

using DInput::KeyDown;
using DSound::PlaySound;
using DSound::Sounds;

// Holding the shoot key past this adds nothing: five times it still fits a rock's speed.
constexpr Int16 kMostShotPower = 6553;

// An update's walk and strike, the dog's frames, yaps and bites, and the test for a
// lost or won game; the rocks move after it.
void UpdateManAndDog() {
  // Strike animation: a new frame every second update once he is close enough.
  if (Counters.ManAnimTick >= 1 && ManX >= 250) {
    Counters.ManAnimTick = 0;
    if (ManFrame < 7) ManFrame += 1;
    if (ManFrame == 7) ManFrame = 0;
  } else {
    CountUpTo(Counters.ManAnimTick, kMostTicks);
  }

  // Walk: 18 pixels every second update; the last step lands on the dog at 280.
  if (Counters.ManStepTick == 1) {
    Counters.ManStepTick = 0;
    if (ManX > 262) {
      ManX = 280;
    } else {
      ManX += 18;
      if (ManX > 262) ManX = 280;
    }
  } else {
    Counters.ManStepTick += 1;
  }

  // Dog idle frames swap every second update, which also ends a yap.
  if (Counters.DogFrameTick == 1) {
    Counters.DogFrameTick = 0;
    DogYapping = false;
    DogFrame = DogFrame == 0 ? 1 : 0;
  } else {
    Counters.DogFrameTick += 1;
  }

  // A yap every 25 updates; a hurt or dead dog yaps without a sound.
  if (Counters.YapTick == 24) {
    Counters.YapTick = 0;
    DogYapping = true;
    if (!DogDead && !DogHurt) PlaySound(Sounds.DogYap);
  } else {
    Counters.YapTick += 1;
  }

  // Strike frame 0 at the dog is a bite; the sixth kills it.
  if (ManX >= 280 && ManFrame == 0) {
    PlaySound(Sounds.DogHit);
    DogHurtTicks = 0;
    DogHurt = true;
    DogBites += 1;
  }
  if (ManX >= 280 && ManFrame == 0 && DogBites >= 6) {
    PlaySound(Sounds.DogDead);
    Lost = true;
    LoseTicks = 0;
    DogDead = true;
  }

  if (ManX <= 0) {
    Won = true;
    WinTicks = 0;
  }
}

// The man is hit by a rock at or left of his hit line, 181.2 pixels into his picture,
// within his height. The line is ManX as a float plus the double 181.2, summed in
// double and then rounded to float; the rock's X as a float is compared with it.
// That is the whole-number test X <= ManX + 181: every sum lies within 2^16 of zero,
// where floats are at most 2^-8 apart, so the rounding moves the line by under 0.002
// and never onto or past a whole number, the nearest of which is always 0.2 away.
bool RockHitsMan(const Rock& rock) {
  const float hitLine = static_cast<float>(static_cast<float>(ManX.value()) + 1812.0 / 10);
  return static_cast<float>(rock.X.value()) <= hitLine && rock.Y >= 125 && rock.Y <= 453;
}

void MoveRocks() {
  const int32_t last = Rocks.UpperBound();
  if (last < 0) return;
  for (int32_t i = 0; i <= last; ++i) {
    Rock& rock = Rocks[i];
    if (!rock.Active) continue;
    rock.X -= rock.SpeedX;
    rock.SpeedY -= 1;
    rock.Y -= rock.SpeedY;
    if (rock.Y >= 575) RemoveRock(i);
    if (rock.X <= 25) RemoveRock(i);
    // A rock that left the field in this very move can still have hit him on the way.
    if (RockHitsMan(rock)) {
      RemoveRock(i);
      PlaySound(Sounds.ManHit);
      ManHurt = true;
      ManHurtTicks = 0;
      ManX -= 80;
    }
  }
}

}  // namespace

void GameInput() {
  DInput::ReadKeyboard();
  if (KeyDown[DInput::DIK_ESCAPE]) FrmVossik::ExitProgram();
  if (KeyDown[DInput::DIK_Y] && (Won || Lost)) {
    UnloadGame();
    InitGame();
  }
  if (KeyDown[DInput::DIK_N] && (Won || Lost)) FrmVossik::ExitProgram();
  if (Won || Lost) return;

  if (KeyDown[DInput::DIK_F1]) {
    Paused = false;
    Buttons.PausePressed = false;
  }
  if (Paused) return;

  // Up and Down move the aim one level per press, however long the key is held.
  if (KeyDown[DInput::DIK_UP]) {
    if (!Counters.UpHeld) {
      Counters.UpHeld = true;
      if (AimLevel < 2) AimLevel += 1;
    }
  } else {
    Counters.UpHeld = false;
  }
  if (!KeyDown[DInput::DIK_DOWN]) {
    Counters.DownHeld = false;
  } else if (!Counters.DownHeld) {
    Counters.DownHeld = true;
    if (AimLevel > 0) AimLevel -= 1;
  }

  // Power counts the frames the shoot key is seen down; the rock leaves when it is
  // first seen up again.
  if (KeyDown[DInput::DIK_SPACE]) {
    if (!Counters.SpaceHeld) Counters.SpaceHeld = true;
  } else if (Counters.SpaceHeld) {
    Counters.SpaceHeld = false;
    ShootRock();
  }
  if (Counters.SpaceHeld) CountUpTo(ShotPower, kMostShotPower);
}

void UpdateGame() {
  if (Won || Lost || Paused) return;
  UpdateManAndDog();
  // The rocks still fly in the update that ends the game.
  MoveRocks();
}

void ShootRock() {
  BoyShooting = true;
  BoyShootTicks = 0;
  PlaySound(Sounds.BoyShoot);

  // The lowest free slot, or a new one at the end.
  int32_t slot = -1;
  for (int32_t i = 0; i <= Rocks.UpperBound(); ++i) {
    if (!Rocks[i].Active) {
      slot = i;
      break;
    }
  }
  if (slot < 0) {
    Rocks.RedimPreserve(Rocks.UpperBound() + 2);
    slot = Rocks.UpperBound();
  }

  Rock& rock = Rocks[slot];
  rock.Active = true;
  rock.SpeedX = ShotPower * 5;
  if (AimLevel == 0) {
    rock.SpeedY = 0;
    rock.X = 600;
    rock.Y = 315;
  } else if (AimLevel == 1) {
    rock.SpeedY = 5;
    rock.X = 600;
    rock.Y = 300;
  } else if (AimLevel == 2) {
    rock.SpeedY = 10;
    rock.X = 605;
    rock.Y = 280;
  }
  ShotPower = 0;
}

void RemoveRock(Int16 index) {
  Rocks[index].Active = false;
}

}  // namespace GameScreen
