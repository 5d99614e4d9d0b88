// The SDL host: the game in a real window, with real keys, pointer and sound.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <vector>

#include "platform/host.h"
#include "platform/letterbox.h"

namespace platform {

class SdlHost : public Host {
 public:
  SdlHost();
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // sdl_system.cpp
  void CreateForm(const WindowEvents& events) override;
  int32_t WindowHandle() override;
  void ShowForm() override;
  void PumpMessages(PumpPoint point) override;
  void WaitForMessages(uint32_t milliseconds) override;
  std::string AppFolder() override;
  uint32_t Ticks() override;

  // sdl_message.cpp
  void ShowMessage(const std::string& text) override;
  void ReportError(const std::string& line) override;

  // sdl_video.cpp
  void OpenDisplay() override;
  void Present(const Surface& backBuffer) override;
  void CloseDisplay() override;

  // sdl_input.cpp
  void OpenKeyboard() override;
  void ReadKeyboard(KeyboardState& state) override;
  void CloseKeyboard() override;
  void ShowPointer(bool show) override;
  Point PointerPosition() override;

  // sdl_sound.cpp
  void OpenSound() override;
  int32_t LoadSound(const std::string& path) override;
  void PlaySound(int32_t buffer, bool looping) override;
  void ReleaseSound(int32_t buffer) override;

 private:
  void HandleEvent(const SDL_Event& event);
  void ToggleFullscreen();
  void RenderFrame();
  Box Letterbox() const;  // where the game sits in the renderer's output
  void DestroyDisplay();

  WindowEvents events_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Palette* palette_ = nullptr;
  SDL_Surface* indexed_ = nullptr;   // the back buffer's indices with the palette
  SDL_Texture* frame_ = nullptr;     // 800x600, what the game drew
  SDL_Texture* upscaled_ = nullptr;  // the frame at a whole multiple, crisp
  int upscale_ = 0;
  bool hasFrame_ = false;
  std::vector<uint8_t> lastFrame_;  // the indices last shown
  bool fullscreen_ = true;
  std::string lastReport_;  // the cause a message box names above its message
  bool audioOpen_ = false;
  std::map<int32_t, Mix_Chunk*> chunks_;  // buffer id = mixer channel; none without a device
  std::map<int32_t, std::vector<Uint8>> samples_;  // what each chunk plays; it owns none
  int32_t nextBuffer_ = 0;
};

}  // namespace platform
