// A picture being drawn: a cairo image in 32-bit colour with alpha, which the
// quantizer later turns into palette indices.
#pragma once

#include <cairo.h>

#include <cstdint>

namespace art {

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* Context() const { return cr_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Premultiplied ARGB of one pixel, as cairo stores it.
  uint32_t Pixel(int x, int y) const;

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace art
