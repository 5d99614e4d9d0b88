// The icon as the desktop shows it: at 16, 32 and 256 pixels, on a light panel and on a
// dark one, it fills most of its square and most of it stands out from the panel.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

double Linear(double v) {
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(double r, double g, double b) {
  return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b);
}

struct OnPanel {
  double filled;    // share of the square the icon covers (at least half opaque)
  double standing;  // share of that which contrasts at least 3:1 with the panel
};

OnPanel Look(const std::string& png, double panel) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
  EXPECT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << png;
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const double panelLight = Luminance(panel, panel, panel);
  long covered = 0, standing = 0;
  for (int y = 0; y < h && data != nullptr; ++y) {
    for (int x = 0; x < w; ++x) {
      uint32_t p;
      std::memcpy(&p, data + y * stride + x * 4, 4);
      const double a = (p >> 24) / 255.0;
      if (a < 0.5) continue;
      ++covered;
      // Premultiplied: the icon's colour plus what of the panel shows through.
      const auto over = [&](int shift) { return ((p >> shift) & 255) / 255.0 + panel * (1 - a); };
      const double l = Luminance(over(16), over(8), over(0));
      standing += (std::max(l, panelLight) + 0.05) / (std::min(l, panelLight) + 0.05) >= 3;
    }
  }
  cairo_surface_destroy(s);
  return {double(covered) / (w * h), covered ? double(standing) / covered : 0};
}

TEST(Icon, ReadsAtEverySizeOnLightAndDarkPanels) {
  for (const int size : {16, 32, 256}) {
    for (const double panel : {0.95, 0.12}) {
      SCOPED_TRACE(std::to_string(size) + " px on a panel of grey " + std::to_string(panel));
      const std::string n = std::to_string(size);
      const OnPanel look = Look(std::string(VOSSIK_ICON_DIR) + "/" + n + "x" + n + ".png", panel);
      EXPECT_GE(look.filled, 0.6) << "a small mark in an empty square";
      EXPECT_GE(look.standing, 0.5) << "lost in the panel";
    }
  }
}

}  // namespace
