// DSound: the table of sound slots; the screens play a sound by its slot number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/checked_array.h"
#include "platform/runtime/int16.h"

namespace DSound {

using platform::Int16;

struct SoundSlot {
  std::optional<int32_t> Buffer;  // the host's sound buffer
  std::string Status;             // "empty", "Stopped" or "playing"
  int32_t EventId = 0;
  bool CtrlVolume = false;
  bool CtrlFrequency = false;
  bool CtrlPan = false;
  bool Looping = false;
  bool Notify = false;
  std::string FileName;
  bool FromFile = false;
  bool FromResource = false;
  bool Free = false;
};

// Slot numbers of the game's nine sounds, in loading order.
struct SoundIds {
  Int16 BoyShoot;
  Int16 Click;
  Int16 DogDead;
  Int16 DogHit;
  Int16 DogYap;
  Int16 Intro;
  Int16 ManHit;
  Int16 YouLose;
  Int16 YouWin;
};

// Whoever should hear of a sound's end; no sound of the game asks for it.
struct EventSink {};

extern platform::GrowableArray<SoundSlot> SoundSlots;
extern SoundIds Sounds;

void InitDirectSound(int32_t window);
Int16 LoadSound(const std::string& FileName, bool FromFile, bool FromResource, bool Notify,
                bool CtrlFrequency, bool CtrlPan, bool CtrlVolume, bool Looping, EventSink* sink);
void PlaySound(Int16 slot);
void UnloadSound(Int16 slot);
void UnloadAllSounds();

// Every module variable back to its value when the program starts.
void ResetModule();

// The field name of `Sounds` that holds `slot`, for traces; empty when none does.
const char* SoundName(Int16 slot);

}  // namespace DSound
