// What every game host does for the player around the game, once for all of
// them: the hold while the player looks away, the keys the host keeps for itself
// (F12, Alt+Enter), the screenshot, the message strip, the whole picture again
// after a restore, and which failure a message box names. A backend translates
// its events into the calls below and shows the picture `Shown` hands back; it
// decides nothing of this itself.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

#include "platform/behaviour/frame_sounds.h"
#include "platform/behaviour/message_strip.h"
#include "platform/host.h"
#include "platform/picture/surface.h"

namespace platform::behaviour {

// What happened to the window, in the words every backend can say.
enum class WindowChange {
  kFocusLost,
  kFocusGained,
  kMinimised,
  kRestored,  // also maximised: shown again
  kExposed,   // part of the window must be drawn again
  kResized,   // also a same-size change: the window's pixels may be new
  kGone,      // destroyed from outside
};

// What a key press asks of the host rather than the game.
enum class HostKey { kNone, kScreenshot, kToggleFullscreen };

// The notes the layer itself shows.
inline constexpr char kHeldNote[] = "Held: come back to go on";
inline constexpr char kNoFrameNote[] = "Screenshot not saved: nothing is on screen yet";

// Keyboard codes of the host's own keys.
inline constexpr uint8_t kKeyEnter = 28;
inline constexpr uint8_t kKeypadEnter = 0x9C;
inline constexpr uint8_t kKeyF12 = 0x58;

// The keyboard code of the key labelled `letter` (a to z, either case) wherever
// it sits on the layout; 0 for anything else. The game knows letters by their
// place on a US keyboard, so the key labelled Y answers "Play again? Y/N" on a
// German keyboard too.
uint8_t LetterKeyCode(char letter);

// What a backend does once a frame is on screen, each optional. The layer runs
// them in this order in `EndFrame`, so every backend ends a frame alike.
struct FrameEndJobs {
  FrameSounds::Start startSound;      // one sound now: those the frame's steps asked for (AskSound)
  std::function<void()> endKeyFrame;  // a tap no screen read is forgotten (KeyLatch::EndFrame)
  std::function<void()> firstFrameShown;  // once: work that waited for the first picture
};

struct LayerSettings {
  bool focusPause = true;                         // hold while unfocused or minimised
  std::function<uint32_t()> clock;                // milliseconds, wrapping: the strip's clock
  std::function<std::string()> screenshotFolder;  // where F12 saves; empty when nowhere
  std::function<std::time_t()> wallClock;         // the screenshot's name; the system's when unset
  FrameEndJobs frameEnd;
  // Where the host shows the mark beside the picture, seen in full screen too
  // (the web page's toolbar), the picture does without it.
  bool markOnPicture = true;
};

class Layer {
 public:
  explicit Layer(LayerSettings settings);
  ~Layer();  // no longer the one ShowNote reaches
  Layer(const Layer&) = delete;
  // Takes the other's state and keeps its own settings: a host assigned anew
  // keeps its layer on its own clock.
  Layer& operator=(const Layer& other);

  // --- The window ---
  void SetFocusPause(bool hold) { settings_.focusPause = hold; }
  void Window(WindowChange change);
  // No frame may pass: the player looks away and asked for the hold.
  bool Holding() const;
  // True once after a change that may have lost the window's picture: the
  // backend draws the whole frame again, whatever it believes is there.
  bool TakeWholeRedraw();

  // --- Keys: a host key never reaches the game's keyboard ---
  static bool IsHostKey(uint8_t code) { return code == kKeyF12; }
  // A key went down; the host's keys are carried out here (F12) or asked for (Alt+Enter).
  HostKey KeyDown(uint8_t code, bool alt, bool repeat);
  // Alt+Enter is carried out in the pump just after a flip, when the next one is
  // a whole frame away. True once then.
  bool TakeFullscreenToggle(PumpPoint point);

  // --- Frames ---
  // The game's frame came to be shown: kept for F12, and handed back with the
  // strip drawn over it (a copy) when the strip has something to say.
  const Surface& Shown(const Surface& game);
  // The end of every frame, after its picture went to the screen: the backend's
  // frame-end jobs, in their one order.
  void EndFrame();
  // The last frame again, as it would be shown now (after a note came or went).
  const Surface& ShownAgain();
  bool HasFrame() const { return hasFrame_; }
  // The strip changed since the frame last shown, with no new frame to carry it.
  bool StripChanged() const { return strip_.ChangedSince(Now()); }

  // --- Sounds: the game's sounds start with the picture of the frame that asked ---
  // After the host's own checks, so a buffer it does not know still raises at the call.
  void AskSound(int32_t buffer, bool looping) { sounds_.Ask(buffer, looping); }
  void ForgetSound(int32_t buffer) { sounds_.Forget(buffer); }  // the buffer is let go

  // --- Messages ---
  void ShowNote(const std::string& text) { strip_.Note(text, Now()); }
  void SetMark(const std::string& mark) {
    if (settings_.markOnPicture) strip_.SetMark(mark);
  }
  const MessageStrip& Strip() const { return strip_; }
  uint32_t Now() const { return settings_.clock ? settings_.clock() : 0; }

  // --- F12 ---
  void SaveScreenshot();

  // --- Failures: a message box names the failure reported first above the game's words ---
  void NoteReport(const std::string& line);
  // The box's text for the game's message, and that a box has told of the failure.
  std::string BoxText(const std::string& message);
  // At the end: the failure no box told of yet (a bad picture ends the game with
  // no message of its own), empty when there is none.
  std::string UntoldFailure();

 private:
  LayerSettings settings_;
  // Everything below is state, copied by assignment.
  bool unfocused_ = false;
  bool minimised_ = false;
  bool gone_ = false;
  bool wholeRedraw_ = false;
  bool toggleWanted_ = false;
  MessageStrip strip_;
  Surface frame_{kGameWidth, kGameHeight, "frame"};
  bool hasFrame_ = false;
  FrameSounds sounds_;
  bool firstFrameEnded_ = false;
  std::string firstReport_;
  bool reportBoxed_ = false;
};

// The message strip of the game host that runs now, from anywhere in the
// platform's code: a note for about two seconds ("Sound off"), or the mark that
// stays ("Watching 2x"). Nothing happens where no game host has a strip.
void ShowNote(const std::string& text);
void SetMark(const std::string& mark);

}  // namespace platform::behaviour
