#include "replay/gif_frames.h"

#include <gif_lib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/picture/palette.h"

namespace replay {
namespace {

constexpr int kDelayCentiseconds = 10;  // ten frames a second, as the game runs

// giflib writes through this into our own file, opened as every other output is.
int WriteToFile(GifFileType* gif, const GifByteType* bytes, int length) {
  auto* file = static_cast<std::FILE*>(gif->UserData);
  return static_cast<int>(std::fwrite(bytes, 1, static_cast<std::size_t>(length), file));
}

// A palette index that no pixel of `area` uses, or NO_TRANSPARENT_COLOR.
int UnusedIndex(const platform::Surface& screen, const platform::Rect& area) {
  bool used[256] = {};
  for (int32_t y = area.top; y < area.bottom; ++y) {
    const uint8_t* row = screen.Row(y);
    for (int32_t x = area.left; x < area.right; ++x) used[row[x]] = true;
  }
  for (int i = 255; i >= 0; --i) {
    if (!used[i]) return i;
  }
  return NO_TRANSPARENT_COLOR;
}

}  // namespace

GifFrames::~GifFrames() {
  if (file_ != nullptr) EGifCloseFile(file_, nullptr);
  if (out_ != nullptr) std::fclose(out_);
}

bool GifFrames::Failed(const char* what, std::string& error) {
  const int code = file_ != nullptr ? file_->Error : 0;
  error = "cannot write the GIF " + path_ + ": " + what + " (" + GifErrorString(code) + ")";
  return false;
}

bool GifFrames::Open(const std::string& path, std::string& error) {
  path_ = path;
  out_ = std::fopen(path.c_str(), "wb");
  if (out_ == nullptr) {
    error = "cannot write the GIF " + path + ": " + std::strerror(errno);
    return false;
  }
  int code = 0;
  file_ = EGifOpen(out_, WriteToFile, &code);
  if (file_ == nullptr) {
    error = "cannot write the GIF " + path + ": " + GifErrorString(code);
    return false;
  }
  EGifSetGifVersion(file_, true);
  GifColorType colours[256];
  const auto& palette = platform::PlatformPalette();
  for (std::size_t i = 0; i < palette.size(); ++i) {
    colours[i] = {palette[i].r, palette[i].g, palette[i].b};
  }
  ColorMapObject* map = GifMakeMapObject(256, colours);
  const bool described = EGifPutScreenDesc(file_, last_.width, last_.height, 8, 0, map) == GIF_OK;
  GifFreeMapObject(map);
  if (!described) return Failed("the screen description", error);
  // Played over and over, as a shared animation is expected to.
  static const GifByteType kLoop[] = {1, 0, 0};
  if (EGifPutExtensionLeader(file_, APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
      EGifPutExtensionBlock(file_, 11, "NETSCAPE2.0") != GIF_OK ||
      EGifPutExtensionBlock(file_, 3, kLoop) != GIF_OK ||
      EGifPutExtensionTrailer(file_) != GIF_OK) {
    return Failed("the loop", error);
  }
  return true;
}

bool GifFrames::Add(const platform::Surface& screen, std::string& error) {
  // The first frame is whole; an unchanged frame still takes its 10 cs, as one pixel.
  platform::Rect area{0, 0, screen.width, screen.height};
  int transparent = NO_TRANSPARENT_COLOR;
  if (frames_ > 0) {
    area = ChangedRect(last_, screen).value_or(platform::Rect{0, 0, 1, 1});
    // Inside the rectangle, what did not change is written as a colour the rectangle
    // does not use, shown as transparent: the picture below stays and the long runs
    // of one index pack far smaller than the scenery would.
    transparent = UnusedIndex(screen, area);
  }
  GraphicsControlBlock control{DISPOSE_DO_NOT, false, kDelayCentiseconds, transparent};
  GifByteType extension[4];
  EGifGCBToExtension(&control, extension);
  if (EGifPutExtension(file_, GRAPHICS_EXT_FUNC_CODE, 4, extension) != GIF_OK) {
    return Failed("a frame's timing", error);
  }
  const int32_t width = area.right - area.left;
  if (EGifPutImageDesc(file_, area.left, area.top, width, area.bottom - area.top, false, nullptr) !=
      GIF_OK) {
    return Failed("a frame's place", error);
  }
  row_.resize(static_cast<std::size_t>(width));
  for (int32_t y = area.top; y < area.bottom; ++y) {
    const uint8_t* now = screen.Row(y) + area.left;
    const uint8_t* before = last_.Row(y) + area.left;
    for (int32_t x = 0; x < width; ++x) {
      row_[static_cast<std::size_t>(x)] =
          transparent != NO_TRANSPARENT_COLOR && now[x] == before[x] ? transparent : now[x];
    }
    if (EGifPutLine(file_, row_.data(), width) != GIF_OK) return Failed("a frame's pixels", error);
  }
  last_.pixels = screen.pixels;
  ++frames_;
  return true;
}

bool GifFrames::Close(std::string& error) {
  int code = 0;
  const bool closed = EGifCloseFile(file_, &code) == GIF_OK;
  file_ = nullptr;
  const bool written = std::fclose(out_) == 0;
  out_ = nullptr;
  if (!closed || !written) {
    error = "cannot write the GIF " + path_ + ": " +
            (closed ? std::string("the disk refused it") : GifErrorString(code));
    return false;
  }
  if (frames_ == 0) {
    std::remove(path_.c_str());
    error = "no pass of the run fell in the GIF's range: " + path_ + " was not written";
    return false;
  }
  return true;
}

}  // namespace replay
