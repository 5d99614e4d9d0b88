// GIF output in a build without giflib: every GIF is refused, saying why.
#include "replay/gif_frames.h"

namespace replay {

GifFrames::~GifFrames() = default;

bool GifFrames::Open(const std::string& path, std::string& error) {
  error = "cannot write the GIF " + path + ": this build of vossik-replay has no GIF output";
  return false;
}

bool GifFrames::Add(const platform::Surface& /*screen*/, std::string& error) {
  error = "this build of vossik-replay has no GIF output";
  return false;
}

bool GifFrames::Close(std::string& error) {
  error = "this build of vossik-replay has no GIF output";
  return false;
}

}  // namespace replay
