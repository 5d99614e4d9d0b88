// 8-bit uncompressed Windows bitmaps in the platform palette.
#pragma once

#include <string>

#include "indexed.h"

namespace art {

// Writes a bottom-up BI_RGB bitmap with the 256-entry platform palette, rows padded
// to four bytes. Throws when the file cannot be written.
void WriteBmp(const std::string& path, const Indexed& picture);

// Reads back a bitmap written by WriteBmp (indices only). Throws on anything else.
Indexed ReadBmp(const std::string& path);

}  // namespace art
