/*
 * Keeps a table of sound slots in front of the host's sound buffers, so that callers handle a
 * sound by slot number alone. InitDirectSound opens the device, makes the table and fills it with
 * the game's sounds, and has to run before a sound is played. LoadSound takes the first free slot
 * or adds one at the end; UnloadSound hands the buffer back and frees the slot for reuse without
 * moving the others, so their numbers stay valid.
 */
#include "media/dsound.h"

#include "platform/host.h"
#include "platform/observer.h"
#include "platform/runtime/runtime_error.h"
#include "platform/system.h"

namespace DSound {

platform::GrowableArray<SoundSlot> SoundSlots;
SoundIds Sounds;

namespace {

EventSink formSink;  // the main window; it offers no end-of-play callback
// Raised before use, so the first id is 1 and an EventId of 0 means none was asked for.
int32_t lastEventId = 0;

Int16 LoadGameSound(const char* file) {
  return LoadSound(file, true, false, false, false, false, false, false, &formSink);
}

// Without a sound device the game still checks its sounds and plays on in silence.
void OpenSoundDevice() {
  try {
    platform::CurrentHost().OpenSound();
  } catch (const platform::RuntimeError& error) {
    // Layer::NoteReport recognises this exact ending and does not keep such a line as a failure,
    // so the two texts must change together.
    platform::CurrentHost().ReportError(std::string(error.what()) + "; playing without sound");
  }
}

}  // namespace

void InitDirectSound(int32_t window) {
  (void)window;
  try {
    OpenSoundDevice();
    SoundSlots.Redim(1);
    // A new slot has Free false by default; without this the first sound would go to slot 1
    // instead of 0.
    SoundSlots[0].Free = true;
    SoundSlots[0].Status = "empty";
    Sounds.BoyShoot = LoadGameSound("boyshoot.wav");
    Sounds.Click = LoadGameSound("click.wav");
    Sounds.DogDead = LoadGameSound("dogdead.wav");
    Sounds.DogHit = LoadGameSound("doghit.wav");
    Sounds.DogYap = LoadGameSound("dogyap.wav");
    Sounds.Intro = LoadGameSound("intro.wav");
    Sounds.ManHit = LoadGameSound("manhit.wav");
    Sounds.YouLose = LoadGameSound("youlose.wav");
    Sounds.YouWin = LoadGameSound("youwin.wav");
  } catch (const platform::RuntimeError& error) {
    // The cause on its own line, then the game's own message.
    platform::CurrentHost().ReportError(error.what());
    platform::ShowMessage("Unable to initialize DirectSound.");
    platform::EndProgram(1);
  }
}

Int16 LoadSound(const std::string& FileName, bool FromFile, bool FromResource, bool Notify,
                bool CtrlFrequency, bool CtrlPan, bool CtrlVolume, bool Looping, EventSink* sink) {
  (void)sink;  // nothing listens for a sound's end; see Notify below
  Int16 slot = -1;
  for (int32_t i = 0; i <= SoundSlots.UpperBound(); ++i) {
    if (SoundSlots[i].Free) {
      slot = i;
      break;
    }
  }
  if (slot == -1) {
    // With slots 0 to 4 taken, UpperBound() is 4, the new slot is 5 and the table grows to 6
    // entries.
    slot = Int16(SoundSlots.UpperBound()) + 1;
    SoundSlots.RedimPreserve(slot.value() + 1);
  }
  SoundSlot& s = SoundSlots[slot];
  s.Free = false;
  s.FromFile = FromFile;
  s.FromResource = FromResource;
  s.FileName = FileName;
  s.Status = "Stopped";
  s.Notify = Notify;
  s.CtrlFrequency = CtrlFrequency;
  s.Looping = Looping;
  s.CtrlPan = CtrlPan;
  s.CtrlVolume = CtrlVolume;
  if (FromFile) {
    s.Buffer = platform::CurrentHost().LoadSound(platform::DataFile(FileName));
  } else if (FromResource) {
    platform::RaiseFileError(FileName, "the program carries no sound resources");
  }
  if (Notify) s.EventId = ++lastEventId;  // nothing listens for the end of play
  return slot;
}

// A free slot is skipped silently, while a taken slot without a Buffer, such as one loaded with
// neither FromFile nor FromResource, raises an error.
void PlaySound(Int16 slot) {
  SoundSlot& s = SoundSlots[slot];
  if (s.Free) return;
  // Every play starts from the beginning; the host rewinds.
  if (!s.Buffer) platform::RaiseCallFailed("Object variable not set (a sound that is not loaded)");
  platform::CurrentHost().PlaySound(*s.Buffer, s.Looping);
  platform::CurrentObserver().NoteSound(slot.value());
  s.Status = "playing";
}

// Unloading an empty slot releases nothing, because Buffer is reset after the first release.
void UnloadSound(Int16 slot) {
  SoundSlot& s = SoundSlots[slot];
  if (s.Buffer) platform::CurrentHost().ReleaseSound(*s.Buffer);
  s.Buffer.reset();
  s.Notify = s.CtrlFrequency = s.Looping = s.CtrlPan = s.CtrlVolume = false;
  s.FromFile = s.FromResource = false;
  s.EventId = 0;
  s.Free = true;
  s.FileName.clear();
  s.Status = "empty";
}

void UnloadAllSounds() {
  for (int32_t i = 0; i <= SoundSlots.UpperBound(); ++i) UnloadSound(i);
}

// Only forgets the table: the host's buffers are released by UnloadAllSounds, which needs the
// slots still in place.
void ResetModule() {
  SoundSlots.Erase();
  Sounds = {};
  lastEventId = 0;
}

const char* SoundName(Int16 slot) {
  const std::pair<const Int16*, const char*> names[] = {
      {&Sounds.BoyShoot, "BoyShoot"}, {&Sounds.Click, "Click"},     {&Sounds.DogDead, "DogDead"},
      {&Sounds.DogHit, "DogHit"},     {&Sounds.DogYap, "DogYap"},   {&Sounds.Intro, "Intro"},
      {&Sounds.ManHit, "ManHit"},     {&Sounds.YouLose, "YouLose"}, {&Sounds.YouWin, "YouWin"}};
  // Compares with the current values in Sounds; after the normal loading order slot 4 gives
  // "DogYap". If two fields held the same number, the earlier name would win.
  for (const auto& [field, name] : names) {
    if (*field == slot) return name;
  }
  return "";
}

}  // namespace DSound
