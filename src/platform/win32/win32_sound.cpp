// Sound buffers on DirectSound 8: one secondary buffer per sound, so playing a
// buffer again restarts it and different sounds mix together. Without a sound
// device every sound is still read and checked, and plays as silence.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/formats/wav_reader.h"
#include "platform/runtime/runtime_error.h"
#include "platform/win32/win32_host.h"

namespace platform {
namespace {

[[noreturn]] void RaiseSound(const char* what, HRESULT result) {
  char code[16];
  std::snprintf(code, sizeof(code), "0x%08lX", static_cast<unsigned long>(result));
  RaiseCallFailed(std::string(what) + " (DirectSound error " + code + ")");
}

}  // namespace

void Win32Host::OpenSound() {
  if (sound_ != nullptr) return;
  try {
    OpenSoundDevice();
  } catch (const RuntimeError& error) {
    soundTrouble_ = error.what();  // reported by the game, which plays on in silence
    throw;
  }
}

void Win32Host::OpenSoundDevice() {
  IDirectSound8* device = nullptr;
  HRESULT result = DirectSoundCreate8(nullptr, &device, nullptr);
  if (FAILED(result)) RaiseSound("cannot open the sound device", result);
  HWND owner = window_ != nullptr ? window_ : GetDesktopWindow();
  result = device->SetCooperativeLevel(owner, DSSCL_PRIORITY);
  if (FAILED(result)) {
    // A half-open device is no device: the game plays on in silence.
    device->Release();
    RaiseSound("cannot share the sound device", result);
  }
  sound_ = device;
}

int32_t Win32Host::LoadSound(const std::string& path) {
  const WavSound wav = LoadWavFile(path);
  if (sound_ == nullptr) {
    voices_[nextBuffer_] = Voice{};  // no buffer: plays as silence
    return nextBuffer_++;
  }
  WAVEFORMATEX format{};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = static_cast<WORD>(wav.channels);
  format.nSamplesPerSec = static_cast<DWORD>(wav.rate);
  format.wBitsPerSample = static_cast<WORD>(wav.bitsPerSample);
  format.nBlockAlign = static_cast<WORD>(format.nChannels * format.wBitsPerSample / 8);
  format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
  // DirectSound wants at least a few samples; a silent stub keeps an empty file playable.
  std::vector<uint8_t> samples = wav.samples;
  const std::size_t least = std::size_t{format.nBlockAlign} * 4;
  if (samples.size() < least) samples.resize(least, format.wBitsPerSample == 8 ? 0x80 : 0);

  DSBUFFERDESC description{};
  description.dwSize = sizeof(description);
  description.dwFlags = DSBCAPS_GETCURRENTPOSITION2 | DSBCAPS_CTRLVOLUME;  // the player's volume
  description.dwBufferBytes = static_cast<DWORD>(samples.size());
  description.lpwfxFormat = &format;
  IDirectSoundBuffer* buffer = nullptr;
  HRESULT result = sound_->CreateSoundBuffer(&description, &buffer, nullptr);
  if (FAILED(result)) RaiseSound(("cannot make a sound buffer for " + path).c_str(), result);

  Voice voice{buffer, std::move(samples)};
  result = FillVoice(voice);
  if (FAILED(result)) {
    buffer->Release();
    RaiseSound(("cannot fill the sound buffer for " + path).c_str(), result);
  }
  const int32_t id = nextBuffer_++;
  voices_[id] = std::move(voice);
  ApplySoundLevel();
  return id;
}

HRESULT Win32Host::FillVoice(const Voice& voice) {
  void* first = nullptr;
  void* second = nullptr;
  DWORD firstBytes = 0, secondBytes = 0;
  const HRESULT result =
      voice.buffer->Lock(0, 0, &first, &firstBytes, &second, &secondBytes, DSBLOCK_ENTIREBUFFER);
  if (FAILED(result)) return result;
  std::memcpy(first, voice.samples.data(), std::min<std::size_t>(firstBytes, voice.samples.size()));
  return voice.buffer->Unlock(first, firstBytes, second, secondBytes);
}

void Win32Host::PlaySound(int32_t buffer, bool looping) {
  const auto found = voices_.find(buffer);
  if (found == voices_.end()) RaiseCallFailed("sound buffer is not loaded");
  if (found->second.buffer == nullptr) return;  // no device: silence
  layer_.AskSound(buffer, looping);
}

void Win32Host::StartSound(int32_t buffer, bool looping) {
  const auto found = voices_.find(buffer);
  if (found == voices_.end() || found->second.buffer == nullptr) return;
  const Voice& voice = found->second;
  const DWORD flags = looping ? DSBPLAY_LOOPING : 0;
  // From the start every time: a sound still playing starts over.
  HRESULT result = voice.buffer->SetCurrentPosition(0);
  if (SUCCEEDED(result)) result = voice.buffer->Play(0, 0, flags);
  if (result == DSERR_BUFFERLOST) {
    // Another program had the device: take the buffer back and fill it again.
    result = voice.buffer->Restore();
    if (SUCCEEDED(result)) result = FillVoice(voice);
    if (SUCCEEDED(result)) result = voice.buffer->Play(0, 0, flags);
  }
  if (FAILED(result)) RaiseSound("cannot play a sound", result);
}

bool Win32Host::Sounding(int32_t buffer) const {
  const auto found = voices_.find(buffer);
  if (found == voices_.end() || found->second.buffer == nullptr) return false;
  DWORD status = 0;
  return SUCCEEDED(found->second.buffer->GetStatus(&status)) && (status & DSBSTATUS_PLAYING) != 0;
}

// A stopped DirectSound buffer keeps its place, so a sound the hold stopped goes on
// from there, and the player hears the rest of it when they come back.
void Win32Host::PauseSounds(bool paused) {
  for (auto& [id, voice] : voices_) {
    if (voice.buffer == nullptr) continue;
    if (paused) {
      DWORD status = 0;
      if (FAILED(voice.buffer->GetStatus(&status)) || (status & DSBSTATUS_PLAYING) == 0) continue;
      voice.paused = true;
      voice.pausedLooping = (status & DSBSTATUS_LOOPING) != 0;
      voice.buffer->Stop();
    } else if (voice.paused) {
      voice.paused = false;
      voice.buffer->Play(0, 0, voice.pausedLooping ? DSBPLAY_LOOPING : 0);
    }
  }
}

void Win32Host::ReleaseSound(int32_t buffer) {
  layer_.ForgetSound(buffer);
  const auto found = voices_.find(buffer);
  if (found == voices_.end()) return;
  if (found->second.buffer != nullptr) found->second.buffer->Release();  // stops as it goes
  voices_.erase(found);
}

void Win32Host::CloseSound() {
  for (auto& [id, voice] : voices_) {
    if (voice.buffer != nullptr) voice.buffer->Release();
  }
  voices_.clear();
  if (sound_ != nullptr) sound_->Release();
  sound_ = nullptr;
}

}  // namespace platform
