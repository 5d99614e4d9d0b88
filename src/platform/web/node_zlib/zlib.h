// The few zlib calls the PNG writer makes, for the replay tool built to run
// under node: the deflate is node's own zlib, so no C library is needed.
#pragma once

#include <cstdint>

using Bytef = unsigned char;
using uInt = unsigned int;
using uLong = unsigned long;
using uLongf = uLong;

inline constexpr int Z_OK = 0;
inline constexpr int Z_BUF_ERROR = -5;
inline constexpr int Z_BEST_SPEED = 1;

uLong crc32(uLong crc, const Bytef* data, uInt length);
uLong compressBound(uLong sourceLength);
// zlib-wrapped deflate of `source` into `dest` (capacity *destLength), as zlib's compress2.
int compress2(Bytef* dest, uLongf* destLength, const Bytef* source, uLong sourceLength, int level);
