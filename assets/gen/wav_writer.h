// 16-bit PCM stereo WAV files at the game's rate.
#pragma once

#include <string>

#include "sound.h"

namespace art {

// Writes the sound as RIFF/WAVE, PCM 16-bit, two channels, kSampleRate.
// Samples outside -1..1 are clamped. Throws when the file cannot be written.
void WriteWav(const std::string& path, const Sound& sound);

}  // namespace art
