// For builds made where giflib is not to be had (the cross builds): the same
// command line, and a clear refusal of --gif.
#include "replay/gif_frames.h"

namespace replay {

// Nothing is opened in this build: the handles stay empty and are let go as in the giflib one.
GifFrames::~GifFrames() {
  if (out_ != nullptr) std::fclose(out_);
  file_ = nullptr;
}

bool GifFrames::Failed(const char* what, std::string& error) {
  error = "cannot write the GIF " + path_ + ": " + what;
  return false;
}

bool GifFrames::Open(const std::string& path, std::string& error) {
  path_ = path;
  return Failed("this build of vossik-replay has no GIF output (it was built without giflib)",
                error);
}

bool GifFrames::Add(const platform::Surface& /*screen*/, std::string& error) {
  return Failed("no GIF output in this build", error);
}

bool GifFrames::Close(std::string& error) {
  return Failed("no GIF output in this build", error);
}

}  // namespace replay
