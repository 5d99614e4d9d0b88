/*
 * Decodes BMP pictures to one byte a pixel, an index into the platform palette. DecodeBitmap takes
 * a file already in memory and LoadBitmapFile one on disk; both go through ReadHeader, which
 * refuses what cannot be decoded, and then DecodeScaled, which picks source rows and columns by
 * nearest pixel. They differ in the RowReader they pass: one hands out views of the memory, the
 * other refills a single buffer from disk, so a row is valid just until the next is asked for.
 * Run-length pictures branch off and are decoded whole, because their rows have no fixed place in
 * the file.
 */
#include "platform/formats/bitmap_reader.h"

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>

#include "platform/formats/bitmap_run_length.h"
#include "platform/formats/file_read.h"
#include "platform/formats/little_endian.h"
#include "platform/picture/nearest_colour.h"
#include "platform/picture/palette.h"
#include "platform/runtime/runtime_error.h"

namespace platform {
namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr uint32_t kCoreHeaderBytes = 12;  // the oldest form, 16-bit sizes
constexpr uint32_t kInfoHeaderBytes = 40;

enum Compression : uint32_t {
  kRgb = 0,
  kRle8 = 1,
  kRle4 = 2,
  kBitFields = 3,
  kJpeg = 4,
  kPng = 5,
  kAlphaBitFields = 6
};

// The longest picture header taken: the newest known form has 124 bytes, and a
// longer, later one is read by the fields it shares with them; the bound keeps a
// broken size from asking for a read of gigabytes.
constexpr uint32_t kMaxHeaderBytes = 65536;
// What is read of a file before its header is known: the header, masks and palette.
constexpr std::size_t kHeadBytes = kFileHeaderBytes + kMaxHeaderBytes + 16 + 256 * 4;

// Ends the refusals that saving the picture in another form would cure; empty, truncated or
// wrongly sized files are refused without it.
const std::string kSaveAs = "; save it as an uncompressed 8- or 24-bit BMP";

// Once ReadHeader returns it, the sizes are within the limits, the depth is one of six and the
// compression is plain, run-length or masked, so the decoders do not check these again. Sizes are
// 64-bit so that negating the lowest 32-bit height cannot overflow.
struct Header {
  int64_t width = 0;
  int64_t height = 0;  // negative: the rows run top-down
  uint32_t bitsPerPixel = 0;
  uint32_t compression = kRgb;
  uint32_t coloursUsed = 0;
  uint32_t imageBytes = 0;  // the compressed pixels' size; 0 when not given
  std::size_t paletteStart = 0;
  std::size_t paletteEntryBytes = 4;
  std::array<uint32_t, 3> masks{};  // red, green, blue of a 16- or 32-bit pixel
};

[[noreturn]] void Refuse(const std::string& name, const std::string& reason) {
  RaiseFileError(name, reason);
}

std::string Count(uint64_t n) {
  return std::to_string(n);
}

// One channel of a masked pixel, scaled to 0..255.
struct Channel {
  // Finds where the mask's bits start and the highest value they can hold: 0x03E0 gives shift 5
  // and top 31. An empty mask must return first, as the loop below would find no set bit to stop
  // at.
  explicit Channel(uint32_t m) : mask(m) {
    if (mask == 0) return;
    while (((mask >> shift) & 1u) == 0) ++shift;
    top = mask >> shift;
  }
  uint8_t Of(uint32_t pixel) const {
    if (mask == 0) return 0;
    // Half of `top` is added to round to the nearest: a 5-bit 16 becomes (4080 + 15) / 31 = 132,
    // and 31 becomes 255. The product is 64-bit because a wide mask times 255 would not fit in 32.
    return static_cast<uint8_t>((uint64_t{(pixel & mask) >> shift} * 255 + top / 2) / top);
  }
  uint32_t mask;
  uint32_t shift = 0;
  uint32_t top = 1;
};

// ", but a PNG" and the like, for a picture of another kind named .bmp.
std::string OtherPictureKind(const LittleEndian& in) {
  const auto starts = [&](std::initializer_list<uint8_t> bytes) {
    std::size_t i = 0;
    for (uint8_t b : bytes) {
      // Each byte is checked to exist first, so a file shorter than the signature is simply no
      // match.
      if (!in.Holds(i, 1) || in.U8(i) != b) return false;
      ++i;
    }
    return true;
  };
  if (starts({0x89, 'P', 'N', 'G'})) return " but a PNG";
  if (starts({0xFF, 0xD8, 0xFF})) return " but a JPEG";
  if (starts({'G', 'I', 'F', '8'})) return " but a GIF";
  if (starts({'I', 'I', 42, 0}) || starts({'M', 'M', 0, 42})) return " but a TIFF";
  // RIFF also holds sound and video, so the tag at byte 8 has to decide.
  if (starts({'R', 'I', 'F', 'F'}) && in.Tag(8, "WEBP")) return " but a WebP";
  return "";
}

Header ReadHeader(const LittleEndian& in, const std::string& name) {
  if (in.size() == 0) Refuse(name, "empty file");
  if (!in.Holds(0, 2) || in.U8(0) != 'B' || in.U8(1) != 'M') {
    Refuse(name, "not a BMP picture" + OtherPictureKind(in) + kSaveAs);
  }
  if (!in.Holds(kFileHeaderBytes, 4)) {
    Refuse(name, "truncated: the file holds " + Count(in.size()) + " bytes, too few for a header");
  }
  const uint32_t headerBytes = in.U32(kFileHeaderBytes);
  // The length tells the layout: 12 is the core form, and from 40 up the fields read below are all
  // present. Lengths between would leave some of them out.
  if ((headerBytes != kCoreHeaderBytes && headerBytes < kInfoHeaderBytes) ||
      headerBytes > kMaxHeaderBytes) {
    Refuse(name, "unsupported: a picture header of " + Count(headerBytes) + " bytes" + kSaveAs);
  }
  if (!in.Holds(kFileHeaderBytes, headerBytes)) {
    Refuse(name, "truncated: the header promises " + Count(headerBytes) +
                     " bytes, the file holds " + Count(in.size() - kFileHeaderBytes));
  }
  Header h;
  const std::size_t at = kFileHeaderBytes;
  std::size_t masksEnd = at + headerBytes;
  // The core form has unsigned 16-bit sizes, so its rows cannot run top-down, and palette entries
  // of three bytes instead of four. It has no compression field, which leaves kRgb.
  if (headerBytes == kCoreHeaderBytes) {
    h.width = in.U16(at + 4);
    h.height = in.U16(at + 6);
    h.bitsPerPixel = in.U16(at + 10);
    h.paletteEntryBytes = 3;
  } else {
    h.width = in.I32(at + 4);
    h.height = in.I32(at + 8);
    h.bitsPerPixel = in.U16(at + 14);
    h.compression = in.U32(at + 16);
    h.imageBytes = in.U32(at + 20);
    h.coloursUsed = in.U32(at + 32);
  }
  const int64_t rows = h.height < 0 ? -h.height : h.height;
  if (h.width <= 0 || h.height == 0) {
    Refuse(name, "bad size: " + std::to_string(h.width) + "x" + std::to_string(h.height));
  }
  // The sides are tested before the product, which still matters: 16384 x 1024 is just allowed,
  // 16384 x 1025 is not.
  if (h.width > kMaxBitmapSide || rows > kMaxBitmapSide || h.width * rows > kMaxBitmapPixels) {
    Refuse(name, "too large: " + std::to_string(h.width) + "x" + std::to_string(rows) +
                     "; a picture may have at most 16384 pixels a side and 16,777,216 pixels");
  }
  // A JPEG or PNG inside a BMP says 0 bits per pixel: name what it is first.
  if (h.compression == kJpeg || h.compression == kPng) {
    Refuse(name, std::string("unsupported: a ") + (h.compression == kJpeg ? "JPEG" : "PNG") +
                     " inside a BMP" + kSaveAs);
  }
  switch (h.bitsPerPixel) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
      break;
    default:
      Refuse(name, "unsupported: " + Count(h.bitsPerPixel) + " bits per pixel" + kSaveAs);
  }
  const bool direct = h.bitsPerPixel >= 16;
  const bool runLength = h.compression == kRle8 || h.compression == kRle4;
  if (runLength && h.bitsPerPixel != (h.compression == kRle8 ? 8u : 4u)) {
    Refuse(name, "unsupported: run-length compression with " + Count(h.bitsPerPixel) +
                     " bits per pixel" + kSaveAs);
  }
  if (runLength && h.height < 0) {
    Refuse(name, "unsupported: a run-length compressed picture stored top row first" + kSaveAs);
  }
  if (h.compression == kBitFields || h.compression == kAlphaBitFields) {
    // Masks make sense for 16 and 32 bits here; 24-bit pixels are read as three plain bytes and
    // never pass through a Channel.
    if (!direct || h.bitsPerPixel == 24) {
      Refuse(name,
             "unsupported: bit masks with " + Count(h.bitsPerPixel) + " bits per pixel" + kSaveAs);
    }
    // A bare 40-byte header is followed by the masks; longer headers hold them.
    const std::size_t maskBytes = h.compression == kAlphaBitFields ? 16 : 12;
    // After a bare header the masks push the palette back, to byte 66 with three masks. In a
    // longer header they are already counted in its length.
    if (headerBytes == kInfoHeaderBytes) masksEnd += maskBytes;
    if (!in.Holds(at + kInfoHeaderBytes, maskBytes)) {
      Refuse(name, "truncated: the header promises colour masks the file does not hold");
    }
    // The masks start 40 bytes into the header's place in either case. A fourth one, for alpha,
    // must be present but is not used, so transparency is dropped.
    for (std::size_t i = 0; i < 3; ++i) h.masks[i] = in.U32(at + kInfoHeaderBytes + 4 * i);
  } else if (h.compression != kRgb && !runLength) {
    Refuse(name, "unsupported: compression " + Count(h.compression) + kSaveAs);
  } else if (h.bitsPerPixel == 16) {
    // Without masks a 16-bit pixel holds five bits a channel, red highest, and its top bit is
    // ignored.
    h.masks = {0x7C00u, 0x03E0u, 0x001Fu};
  } else {
    h.masks = {0xFF0000u, 0x00FF00u, 0x0000FFu};
  }
  h.paletteStart = masksEnd;
  return h;
}

// The file's palette mapped onto the platform palette; entries past it show black.
std::array<uint8_t, 256> PaletteMap(const LittleEndian& in, const Header& h,
                                    const std::string& name) {
  // For depths of 8 bits or fewer. A colour count of 0, or one above what the depth can address,
  // means the full palette: a 4-bit file giving 0 has 16 colours, 64 bytes at four bytes an entry.
  const uint64_t most = uint64_t{1} << h.bitsPerPixel;
  const uint64_t colours = h.coloursUsed == 0 || h.coloursUsed > most ? most : h.coloursUsed;
  const uint64_t bytes = colours * h.paletteEntryBytes;
  if (!in.Holds(h.paletteStart, bytes)) {
    Refuse(name, "truncated: the header promises a palette of " + Count(colours) +
                     " colours, the file holds " +
                     Count((in.size() > h.paletteStart ? in.size() - h.paletteStart : 0) /
                           h.paletteEntryBytes));
  }
  const auto& ours = PlatformPalette();
  std::array<Rgb, 256> theirs{};
  bool same = true;
  for (std::size_t i = 0; i < colours; ++i) {
    const std::size_t at = h.paletteStart + i * h.paletteEntryBytes;
    // Entries are stored blue, green, red.
    theirs[i] = Rgb{in.U8(at + 2), in.U8(at + 1), in.U8(at)};
    same = same && theirs[i] == ours[i];
  }
  // All 256 slots exist whatever the file's palette holds, so a pixel byte can index the map
  // without a check.
  std::array<uint8_t, 256> map{};
  for (std::size_t i = 0; i < map.size(); ++i) {
    // When the listed colours equal the platform's place by place, indices pass through unchanged.
    // A search by colour could move an index if two places held the same colour.
    if (same) {
      map[i] = static_cast<uint8_t>(i);
    } else if (i < colours) {
      map[i] = PaletteFinder().Find(theirs[i]);
    }
  }
  return map;
}

// Reads the rows of the file's pixels that a picture of the asked size needs.
using RowReader = std::function<std::span<const uint8_t>(uint64_t offset, std::size_t count)>;

// Direct colours already matched, one slot per hash of the colour: a picture of
// few colours matches each once, a photograph costs a bounded table.
class ColourCache {
 public:
  // The multiplication spreads the colour over 32 bits and the top 12 choose one of 4096 slots.
  // Two colours meeting in a slot replace each other, which costs a new search but cannot give a
  // wrong index, since the whole key is compared.
  uint8_t Index(Rgb colour) {
    const uint32_t key = uint32_t{colour.r} << 16 | uint32_t{colour.g} << 8 | colour.b;
    Slot& slot = slots_[(key * 2654435761u) >> (32 - kBits)];
    // The stored key is one higher than the colour because black has key 0, which would otherwise
    // match an empty slot.
    if (slot.key != key + 1) slot = {key + 1, PaletteFinder().Find(colour)};
    return slot.index;
  }

 private:
  static constexpr int kBits = 12;
  struct Slot {
    uint32_t key = 0;  // the colour + 1; 0 for an empty slot
    uint8_t index = 0;
  };
  std::array<Slot, 1u << kBits> slots_{};
};

// The picture as `width` x `height` pixels (nearest pixel) in `out`, decoding
// only the pixels that show: a large picture shown small reads only the rows it needs.
void DecodeScaled(const LittleEndian& in, const RowReader& readRow, const std::string& name,
                  int32_t width, int32_t height, const Header& h, std::vector<uint8_t>& out);

// A run-length compressed picture, decoded whole (it is read in one pass), then
// shown at the size asked.
void DecodeRunLengthScaled(const LittleEndian& in, const RowReader& readBytes,
                           const std::string& name, int32_t width, int32_t height, const Header& h,
                           std::vector<uint8_t>& out) {
  const uint64_t offset = in.U32(10);
  const uint64_t held = offset < in.size() ? in.size() - offset : 0;
  // A header that gives no size for the compressed pixels is taken to mean the rest of the file.
  const uint64_t promised = h.imageBytes != 0 ? h.imageBytes : held;
  if (held < promised || promised == 0) {
    Refuse(name, "truncated: the header promises " + Count(promised) +
                     " bytes of pixels, the file holds " + Count(held));
  }
  const std::array<uint8_t, 256> paletteMap = PaletteMap(in, h, name);
  constexpr std::size_t kChunk = 65536;
  std::span<const uint8_t> chunk;
  uint64_t chunkStart = offset, chunkAt = 0;
  // Hands the decoder one byte at a time from chunks of up to 64 KiB, and false at the end.
  // 100,000 promised bytes come as 65,536 and then 34,464. A new chunk is read once the old is
  // used up, which matters because both may share one buffer.
  const NextByte next = [&](uint8_t& byte) {
    if (chunkAt == chunk.size()) {
      // On the first call the chunk is empty, so the start stays at the pixel offset.
      chunkStart += chunk.size();
      const uint64_t left = offset + promised - chunkStart;
      if (left == 0) return false;
      chunk = readBytes(chunkStart, static_cast<std::size_t>(std::min<uint64_t>(left, kChunk)));
      chunkAt = 0;
    }
    byte = chunk[chunkAt++];
    return true;
  };
  const auto rows = static_cast<int32_t>(h.height);
  const auto columns = static_cast<int32_t>(h.width);
  // At its own size the picture goes straight to `out`, without a second buffer.
  if (width == columns && height == rows) {
    DecodeRunLength(static_cast<int>(h.bitsPerPixel), columns, rows, next, paletteMap, out, name);
    return;
  }
  BitmapPixels whole;
  whole.width = columns;
  whole.height = rows;
  DecodeRunLength(static_cast<int>(h.bitsPerPixel), columns, rows, next, paletteMap, whole.indices,
                  name);
  out = std::move(ScaledSurface(whole, width, height, "")->pixels);
}

void DecodeScaled(const LittleEndian& in, const RowReader& readRow, const std::string& name,
                  int32_t width, int32_t height, const Header& h, std::vector<uint8_t>& out) {
  if (h.compression == kRle8 || h.compression == kRle4) {
    DecodeRunLengthScaled(in, readRow, name, width, height, h, out);
    return;
  }
  const int64_t rows = h.height < 0 ? -h.height : h.height;
  // Rows are padded to a multiple of four bytes: five 24-bit pixels take 15 bytes and are stored
  // in 16.
  const uint64_t stride = ((static_cast<uint64_t>(h.width) * h.bitsPerPixel + 31) / 32) * 4;
  const uint64_t promised = stride * static_cast<uint64_t>(rows);
  const uint64_t offset = in.U32(10);
  const uint64_t held = offset < in.size() ? in.size() - offset : 0;
  // Checked before the output is allocated and before any row is read, so the row offsets computed
  // below stay inside the file.
  if (held < promised) {
    Refuse(name, "truncated: the header promises " + Count(promised) +
                     " bytes of pixels, the file holds " + Count(held));
  }
  std::array<uint8_t, 256> paletteMap{};
  // Deeper pictures may carry a palette too, but their pixels do not refer to it.
  if (h.bitsPerPixel <= 8) paletteMap = PaletteMap(in, h, name);
  const Channel red(h.masks[0]), green(h.masks[1]), blue(h.masks[2]);
  ColourCache cache;

  out.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  std::vector<std::size_t> columns(static_cast<std::size_t>(width));
  for (int32_t x = 0; x < width; ++x) {
    // Rounds down, so the last column stays below the source width: from 4 pixels to 8, x = 7
    // takes column 3; from 8 to 4, x = 3 takes column 6.
    columns[x] = static_cast<std::size_t>((int64_t{x} * h.width) / width);
  }
  const std::size_t bytesPerPixel = h.bitsPerPixel / 8;
  for (int32_t y = 0; y < height; ++y) {
    const int64_t sourceRow = (int64_t{y} * rows) / height;
    uint8_t* target = out.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    // When enlarging, the finished row above is copied instead of being read and matched again.
    if (y > 0 && sourceRow == (int64_t{y - 1} * rows) / height) {  // a row shown twice
      std::copy_n(target - width, width, target);
      continue;
    }
    // A positive height means the bottom row is stored first: of 600 rows, the top one is file row
    // 599.
    const int64_t fileRow = h.height < 0 ? sourceRow : rows - 1 - sourceRow;
    const auto row =
        readRow(offset + stride * static_cast<uint64_t>(fileRow), static_cast<std::size_t>(stride));
    for (int32_t x = 0; x < width; ++x) {
      const std::size_t at = columns[x];
      if (h.bitsPerPixel == 8) {  // the game's own pictures: one byte a pixel
        target[x] = paletteMap[row[at]];
      } else if (h.bitsPerPixel < 8) {
        const std::size_t bit = at * h.bitsPerPixel;
        // The leftmost pixel sits in the highest bits. With 4 bits a pixel, pixel 3 starts at bit
        // 12, so it is in byte 1 with shift 0, the low half.
        const unsigned shift = 8 - h.bitsPerPixel - bit % 8;
        target[x] = paletteMap[(row[bit / 8] >> shift) & ((1u << h.bitsPerPixel) - 1)];
      } else if (h.bitsPerPixel == 24) {
        target[x] = cache.Index(Rgb{row[at * 3 + 2], row[at * 3 + 1], row[at * 3]});
      } else {
        uint32_t pixel = 0;
        for (std::size_t b = 0; b < bytesPerPixel; ++b) {
          // The lowest byte comes first, which gives the pixel value the masks are meant for.
          pixel |= uint32_t{row[at * bytesPerPixel + b]} << (8 * b);
        }
        target[x] = cache.Index(Rgb{red.Of(pixel), green.Of(pixel), blue.Of(pixel)});
      }
    }
  }
}

}  // namespace

// Asks DecodeScaled for the picture's own size, so no row or column is skipped or repeated. The
// rows are views into `file`, which has to live until this returns.
BitmapPixels DecodeBitmap(std::span<const uint8_t> file, const std::string& name) {
  const LittleEndian in(file);
  const Header h = ReadHeader(in, name);
  BitmapPixels out;
  out.width = static_cast<int32_t>(h.width);
  out.height = static_cast<int32_t>(h.height < 0 ? -h.height : h.height);
  DecodeScaled(
      in, [&](uint64_t offset, std::size_t count) { return in.Bytes(offset, count); }, name,
      out.width, out.height, h, out.indices);
  return out;
}

SurfaceRef ScaledSurface(const BitmapPixels& picture, int32_t width, int32_t height,
                         std::string name) {
  if (width <= 0 || height <= 0) RaiseCallFailed(name + ": picture size must be positive");
  // The loops below index the pixels without checks, so the count has to match the sizes exactly.
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.indices.size() != static_cast<std::size_t>(picture.width) * picture.height) {
    RaiseCallFailed(name + ": no picture to scale");
  }
  // `name` is moved away here, so the messages that use it have to come before.
  auto surface = std::make_shared<Surface>(width, height, std::move(name));
  const int64_t fw = picture.width, fh = picture.height;
  if (fw == width && fh == height) {
    surface->pixels = picture.indices;
    return surface;
  }
  std::vector<int64_t> columns(static_cast<std::size_t>(width));
  for (int32_t x = 0; x < width; ++x) columns[x] = (int64_t{x} * fw) / width;
  for (int32_t y = 0; y < height; ++y) {
    // Same rounding as in DecodeScaled, so a picture decoded whole and then scaled picks the same
    // pixels as one scaled while it is read.
    const uint8_t* source = picture.indices.data() + ((int64_t{y} * fh) / height) * fw;
    uint8_t* row = surface->Row(y);
    for (int32_t x = 0; x < width; ++x) row[x] = source[columns[x]];
  }
  return surface;
}

namespace {

SurfaceRef ReadBitmapFile(const std::string& path, int32_t width, int32_t height) {
  if (width <= 0 || height <= 0) RaiseCallFailed(path + ": picture size must be positive");
  // The header first, then only the rows the surface shows.
  const DataFile file(path);
  std::vector<uint8_t> head, row;
  // The head is long enough for the longest header taken, its masks and a full palette; a shorter
  // file is read whole.
  file.ReadAt(0, static_cast<std::size_t>(std::min<uint64_t>(file.size(), kHeadBytes)), head);
  // Given the size of the whole file besides the head, so that the checks on promised pixels count
  // what is on disk and not just what has been read.
  const LittleEndian in(head, static_cast<std::size_t>(file.size()));
  const Header h = ReadHeader(in, path);
  // The surface is named by the last part of the path, while error messages keep the full path.
  const auto slash = path.find_last_of("/\\");
  auto surface = std::make_shared<Surface>(
      width, height, slash == std::string::npos ? path : path.substr(slash + 1));
  DecodeScaled(
      in,
      [&](uint64_t offset, std::size_t count) {
        // Refills the one `row` buffer, which ends the use of the span returned before.
        file.ReadAt(offset, count, row);
        return std::span<const uint8_t>(row);
      },
      path, width, height, h, surface->pixels);
  return surface;
}

}  // namespace

SurfaceRef LoadBitmapFile(const std::string& path, int32_t width, int32_t height) {
  try {
    return ReadBitmapFile(path, width, height);
  } catch (const std::bad_alloc&) {
    // Running out of memory while decoding is raised as the platform's own error with the path;
    // other errors pass through as they are.
    RaiseOutOfMemory(path);
  }
}

}  // namespace platform
