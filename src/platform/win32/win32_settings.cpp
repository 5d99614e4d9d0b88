// The player's settings in the Windows host: read at the start; the sound keys
// and the full-screen choice kept as they change; the volume on every buffer.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/runtime/printable.h"
#include "platform/shared/key_names.h"
#include "platform/shared/sound_keys.h"
#include "platform/win32/win32_host.h"

namespace platform {
namespace {

// DirectSound's volume is an attenuation in hundredths of a decibel.
LONG Attenuation(int32_t level) {
  if (level <= 0) return DSBVOLUME_MIN;
  const double centibels = 2000.0 * std::log10(level / 100.0);
  return std::max<LONG>(DSBVOLUME_MIN, static_cast<LONG>(std::lround(centibels)));
}

}  // namespace

void Win32Host::LoadSettings() {
  ReportSettingsProblem(kept_.Load());
  keyRemap_ = KeyRemap(kept_.Current());
}

// Told on the console only: it is no cause for the box that a failure shows.
void Win32Host::ReportSettingsProblem(const std::string& line) {
  if (line.empty()) return;
  std::fprintf(stderr, "vossik: %s\n", Printable(line, kMessageLimit).c_str());
  std::fflush(stderr);
}

bool Win32Host::HandleSoundKey(uint8_t code, bool down, bool repeat) {
  const std::string_view name = KeyName(code);
  if (!IsSoundKey(name)) return false;
  if (!down || repeat) return true;
  std::string problem;
  if (const auto message = KeepSoundKey(kept_, name, problem)) layer_.ShowNote(*message);
  ReportSettingsProblem(problem);
  ApplySoundLevel();
  return true;
}

void Win32Host::KeepFullscreen() {
  Settings changed = kept_.Current();
  changed.fullscreen = fullscreen_;
  ReportSettingsProblem(kept_.Change(changed));
}

void Win32Host::ApplySoundLevel() {
  const LONG volume = Attenuation(SoundLevel(kept_.Current()));
  for (auto& [id, voice] : voices_) {
    if (voice.buffer != nullptr) voice.buffer->SetVolume(volume);
  }
}

}  // namespace platform
