/*
 * Keeps the strip's text and draws it into a copy of the game's frame. Note sets the text and its
 * end time; Decorate asks NoteAt what still holds, remembers what it drew and returns either the
 * frame or the copy; ChangedSince compares that memory with the present. The copy is one kept
 * picture, overwritten the next time a strip is drawn.
 */
#include "platform/behaviour/message_strip.h"

#include <algorithm>

#include "platform/behaviour/strip_font.h"
#include "platform/picture/palette.h"

namespace platform::behaviour {
namespace {

constexpr int32_t kScale = 2;  // font pixels to game pixels: 10x14 letters at 800x600
constexpr int32_t kAdvance = (kGlyphWidth + 1) * kScale;
constexpr int32_t kPadding = 6 * kScale;
// 18 pixels of glyph and 24 of padding, less 4 for the two rows below the line: 38. A letter
// without a tail then has 12 pixels above and below it.
constexpr int32_t kBandHeight = kGlyphHeight * kScale + 2 * kPadding - 2 * kScale;
constexpr int32_t kEdgeGap = 12;  // between the band and the picture's edge

void DrawGlyph(Surface& picture, char c, int32_t left, int32_t top, uint8_t ink) {
  const Glyph& glyph = GlyphOf(c);
  for (int32_t row = 0; row < kGlyphHeight; ++row) {
    for (int32_t col = 0; col < kGlyphWidth; ++col) {
      if (((glyph[row] >> (kGlyphWidth - 1 - col)) & 1) == 0) continue;
      FillRect(picture,
               {left + col * kScale, top + row * kScale, left + (col + 1) * kScale,
                top + (row + 1) * kScale},
               ink);
    }
  }
}

}  // namespace

void MessageStrip::Note(const std::string& text, uint32_t now) {
  note_ = text;
  noteEnds_ = now + kNoteMs;
}

void MessageStrip::Drop(const std::string& text) {
  if (note_ == text) note_.clear();
}

std::string MessageStrip::NoteAt(uint32_t now) const {
  // Wrapping clocks: the note holds while fewer than kNoteMs are left.
  const uint32_t left = noteEnds_ - now;
  // The subtraction wraps as well: a note set at 0xFFFFFF00 ends at 0x6D0 and has 1488 ms left at
  // 0x100. Just past the end `left` becomes huge and fails the upper bound.
  return left > 0 && left <= kNoteMs ? note_ : std::string();
}

bool MessageStrip::ChangedSince(uint32_t now) const {
  return NoteAt(now) != drawnNote_ || mark_ != drawnMark_;
}

const Surface& MessageStrip::Decorate(const Surface& game, uint32_t now) {
  // Recorded before the early return, or ChangedSince would go on reporting a note that has
  // already left the picture.
  drawnNote_ = NoteAt(now);
  drawnMark_ = mark_;
  if (drawnNote_.empty() && drawnMark_.empty()) return game;
  if (decorated_.width != game.width || decorated_.height != game.height) {
    decorated_ = Surface(game.width, game.height, "shown");
  }
  decorated_.pixels = game.pixels;
  if (!drawnMark_.empty()) DrawStripText(decorated_, drawnMark_, kEdgeGap);
  if (!drawnNote_.empty()) DrawStripText(decorated_, drawnNote_, -kEdgeGap - kBandHeight);
  return decorated_;
}

void DrawStripText(Surface& picture, const std::string& text, int32_t top) {
  static const uint8_t kBand = NearestPaletteIndex({20, 18, 28});
  static const uint8_t kInk = NearestPaletteIndex({255, 255, 255});
  // The last letter needs no gap after it, hence the added kScale: at 800 wide, 754 / 12 gives
  // room for 62 letters.
  const int32_t room = (picture.width - 2 * kEdgeGap - 2 * kPadding + kScale) / kAdvance;
  std::string shown = text;
  if (static_cast<int32_t>(shown.size()) > room)
    shown = shown.substr(0, std::max(room - 3, 0)) + "...";
  const int32_t textWidth = static_cast<int32_t>(shown.size()) * kAdvance - kScale;
  const int32_t width = textWidth + 2 * kPadding;
  const int32_t left = (picture.width - width) / 2;
  if (top < 0) top += picture.height;
  FillRect(picture, {left, top, left + width, top + kBandHeight}, kBand);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    DrawGlyph(picture, shown[i], left + kPadding + static_cast<int32_t>(i) * kAdvance,
              top + kPadding, kInk);
  }
}

}  // namespace platform::behaviour
