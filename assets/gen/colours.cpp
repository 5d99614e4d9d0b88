/*
 * Turns an off-palette colour into an exception whose message gives its red, green and blue
 * values.
 */
#include "colours.h"

#include <stdexcept>
#include <string>

namespace art {

void RequirePaletteColour(Rgb c) {
  if (platform::IsOpaqueEntry(c)) return;
  throw std::runtime_error("colour " + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
                           std::to_string(c.b) + " is not an entry of the palette");
}

}  // namespace art
