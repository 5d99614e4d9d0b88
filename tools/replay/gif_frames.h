// An animated GIF of the screen, one frame per pass: the game's palette as the
// colour table, 10 cs a frame, and each frame stored as the rectangle that
// changed since the one before, left in place for the next, with its unchanged
// pixels transparent.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/picture/rect.h"
#include "platform/picture/screen_size.h"
#include "platform/picture/surface.h"

struct GifFileType;

namespace replay {

// The smallest rectangle holding every pixel in which `now` differs from
// `before`; nothing when they are equal.
std::optional<platform::Rect> ChangedRect(const platform::Surface& before,
                                          const platform::Surface& now);

class GifFrames {
 public:
  GifFrames() = default;
  GifFrames(const GifFrames&) = delete;
  GifFrames& operator=(const GifFrames&) = delete;
  ~GifFrames();

  // Starts the file; on failure returns false and sets `error`. A build without
  // giflib (the Windows one) refuses every GIF here.
  bool Open(const std::string& path, std::string& error);
  // Adds what the screen shows as the next frame.
  bool Add(const platform::Surface& screen, std::string& error);
  // Ends the file: with no frame added, a GIF is not valid and the file is refused.
  bool Close(std::string& error);
  int frames() const { return frames_; }

 private:
  bool Failed(const char* what, std::string& error);

  std::FILE* out_ = nullptr;
  GifFileType* file_ = nullptr;
  std::string path_;
  platform::Surface last_{platform::kGameWidth, platform::kGameHeight};
  std::vector<uint8_t> row_;  // one row of a frame as it is stored
  int frames_ = 0;
};

}  // namespace replay
