// The player's settings in the SDL host: read at the start; the sound keys and
// the full-screen choice kept as they change; the volume applied to the mixer.
#include <cstdio>

#include "platform/runtime/printable.h"
#include "platform/sdl/sdl_host.h"
#include "platform/shared/key_names.h"
#include "platform/shared/sound_keys.h"

namespace platform {

void SdlHost::LoadSettings() {
  ReportSettingsProblem(kept_.Load());
  keyRemap_ = KeyRemap(kept_.Current());
  scaler_.SetScaleMode(kept_.Current().scale);
}

// The line goes to the terminal only: it is no cause of a later failure, which a
// message box would name above its own.
void SdlHost::ReportSettingsProblem(const std::string& line) {
  if (!line.empty()) std::fprintf(stderr, "vossik: %s\n", Printable(line, kMessageLimit).c_str());
}

bool SdlHost::HandleSoundKey(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
  const std::string_view name = KeyName(KeyCodeOf(event.key.keysym));  // M by its label
  if (!IsSoundKey(name)) return false;
  if (event.type == SDL_KEYUP || event.key.repeat != 0) return true;
  std::string problem;
  if (const auto message = KeepSoundKey(kept_, name, problem)) Note(*message);
  ReportSettingsProblem(problem);
  ApplySoundLevel(-1);
  return true;
}

void SdlHost::KeepFullscreen() {
  Settings changed = kept_.Current();
  changed.fullscreen = fullscreen_;
  ReportSettingsProblem(kept_.Change(changed));
}

void SdlHost::ApplySoundLevel(int channel) {
  if (!audioOpen_) return;
  Mix_Volume(channel, SoundLevel(kept_.Current()) * MIX_MAX_VOLUME / 100);
}

// On the picture's message strip, for a moment.
void SdlHost::Note(const std::string& text) {
  layer_.ShowNote(text);
}

}  // namespace platform
