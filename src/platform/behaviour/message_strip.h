// Short messages to the player drawn into the picture as it is shown: a note
// (a screenshot saved, the game held) for a couple of seconds at the bottom, and
// a mark (watching a recording) at the top for as long as it holds. The game's
// own frame is never touched: the strip goes on a copy, so traces, recordings and
// screenshots stay the game's alone. Drawn at the game's 800x600, it is scaled
// with the frame, so it reads the same in a window and on a 4K screen.
#pragma once

#include <cstdint>
#include <string>

#include "platform/picture/screen_size.h"
#include "platform/picture/surface.h"

namespace platform::behaviour {

class MessageStrip {
 public:
  static constexpr uint32_t kNoteMs = 2000;

  // Replaces the note on show; it goes `kNoteMs` after `now`.
  void Note(const std::string& text, uint32_t now);
  // Takes the note away now, if it is `text`.
  void Drop(const std::string& text);
  // Stays until changed; empty for none.
  void SetMark(const std::string& mark) { mark_ = mark; }

  // What is on the strip at `now`: the note (empty once gone) and the mark.
  std::string NoteAt(uint32_t now) const;
  const std::string& Mark() const { return mark_; }

  // The picture as shown: `game` itself when the strip is empty, else a copy of
  // it with the strip drawn on.
  const Surface& Decorate(const Surface& game, uint32_t now);
  // True when what `Decorate` would draw at `now` differs from what it drew last:
  // a note came or went while no new frame was shown.
  bool ChangedSince(uint32_t now) const;

 private:
  std::string note_;
  uint32_t noteEnds_ = 0;
  std::string mark_;
  std::string drawnNote_, drawnMark_;  // what the last picture showed
  Surface decorated_{kGameWidth, kGameHeight, "shown"};
};

// Draws `text` in a dark band, centred, with the band's top at `top` (from the
// bottom edge when negative); a text too wide for the picture is cut with "...".
void DrawStripText(Surface& picture, const std::string& text, int32_t top);

}  // namespace platform::behaviour
