// The icon at every size the desktop and Windows ask for, drawn anew at each size
// (never scaled from a smaller picture), as PNG files and one Windows .ico.
#include <cairo.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "byte_writer.h"
#include "icon.h"

namespace art {
namespace {

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

std::string IconPng(int size) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, size / 64.0, size / 64.0);
  DrawIcon(cr);
  cairo_destroy(cr);
  std::string png;
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface, AppendBytes, &png);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot make the icon's PNG");
  return png;
}

bool InWindowsIcon(int size) {
  return size != 64 && size != 128;
}

}  // namespace

const std::vector<int>& IconSizes() {
  static const std::vector<int> sizes = {16, 24, 32, 48, 64, 128, 256};
  return sizes;
}

void WriteIconFiles(const std::string& folder) {
  std::vector<std::pair<int, std::string>> inIco;
  for (const int size : IconSizes()) {
    const std::string png = IconPng(size);
    const std::string name = std::to_string(size) + "x" + std::to_string(size) + ".png";
    ByteWriter file;
    file.Bytes(png);
    file.Save(folder + "/" + name);
    if (InWindowsIcon(size)) inIco.emplace_back(size, png);
  }
  // An .ico of PNG images: a directory of 16-byte entries, then the images.
  ByteWriter ico;
  ico.U16(0);
  ico.U16(1);  // an icon, not a cursor
  ico.U16(static_cast<uint16_t>(inIco.size()));
  uint32_t offset = 6 + 16 * static_cast<uint32_t>(inIco.size());
  for (const auto& [size, png] : inIco) {
    ico.U8(static_cast<uint8_t>(size == 256 ? 0 : size));  // 0 stands for 256
    ico.U8(static_cast<uint8_t>(size == 256 ? 0 : size));
    ico.U8(0);  // no palette
    ico.U8(0);
    ico.U16(1);  // planes
    ico.U16(32);
    ico.U32(static_cast<uint32_t>(png.size()));
    ico.U32(offset);
    offset += static_cast<uint32_t>(png.size());
  }
  for (const auto& entry : inIco) ico.Bytes(entry.second);
  ico.Save(folder + "/vossik.ico");
}

}  // namespace art
