// Everything a backend must provide to run the game: a window with its events,
// a display that shows the 8-bit back buffer, the keyboard, the pointer, the
// clock, sound buffers and a few system services. The SDL host (the desktop),
// the web host (a browser page) and the Win32 host play the game; the headless
// host runs the same game code in tests and tools. The scaling of the picture
// into the window is the same for all of them: see shared/letterbox.h.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/picture/rect.h"
#include "platform/picture/surface.h"

namespace platform {

using KeyboardState = std::array<uint8_t, 256>;  // by keyboard code; nonzero = down

// Which pump is running: tools deliver scripted input only at the end of a frame.
// kWait: inside the frame wait; kFrameEnd: the pump after the flip that ends a
// frame; kExtra: a pump outside the screen loop's own (the one after the exit
// button's last frame, just before the program ends), where a replay delivers
// nothing, so that no input can reach a game that is ending.
enum class PumpPoint { kWait, kFrameEnd, kExtra };

// What the window's events reach; set once by the shell.
struct WindowEvents {
  std::function<void()> click;         // a left click anywhere in the window
  std::function<void()> closeRequest;  // the window manager asks the game to quit
};

// What a backend must give is pure; what has a sensible default (nothing to
// do, or a line on standard error) is optional. Everything the player meets
// around the game (the hold, F12, the message strip) is the behaviour layer's,
// in platform/behaviour/, not the Host's.
class Host {
 public:
  virtual ~Host() = default;

  // Window and system
  virtual void CreateForm(const WindowEvents& events) = 0;
  virtual void ShowForm() {}
  virtual void PumpMessages(PumpPoint point) = 0;
  // Blocks until a message is waiting or `milliseconds` have passed.
  virtual void WaitForMessages(uint32_t milliseconds) = 0;
  virtual std::string AppFolder() { return "."; }
  // Where the data folder is looked for, in order: the folder asked for alone, else
  // `data` beside the executable (a build tree, the Windows zip), then the
  // share/vossik/data of the tree the executable is installed in (bin/..).
  virtual std::vector<std::string> DataFolderPlaces();
  // The first of those places that is a folder; the first place when none is.
  std::string DataFolder();
  std::optional<std::string> dataFolder;  // asked for on the command line (--data)
  // The game's message box; by default a line on standard error.
  virtual void ShowMessage(const std::string& text);
  // One line for the player's terminal.
  virtual void ReportError(const std::string& line);
  // The window's caption, for a mark beside the game's picture; a host without one ignores it.
  virtual void SetWindowTitle(const std::string& /*title*/) {}
  // Whether the player is in play: a host keeps the screen awake only then, not
  // on the title, the information screen, in a pause or at an end panel, where the
  // player may have walked away. Told as it changes; false until the first time.
  virtual void SetPlaying(bool /*playing*/) {}

  // Display: raise a RuntimeError when it cannot be had.
  virtual void OpenDisplay() = 0;
  virtual void Present(const Surface& backBuffer) = 0;
  virtual void CloseDisplay() {}

  // Keyboard
  virtual void OpenKeyboard() {}
  virtual void ReadKeyboard(KeyboardState& state) = 0;
  virtual void CloseKeyboard() {}

  // Pointer, in game pixels
  virtual void ShowPointer(bool /*show*/) {}
  virtual Point PointerPosition() = 0;

  // Clock: milliseconds, wrapping at 32 bits
  virtual uint32_t Ticks() = 0;

  // Sound buffers, one playing voice each; Play restarts a sounding buffer.
  virtual void OpenSound() {}
  virtual int32_t LoadSound(const std::string& path) = 0;  // raises when missing or unreadable
  virtual void PlaySound(int32_t buffer, bool looping) = 0;
  virtual void ReleaseSound(int32_t /*buffer*/) {}
};

// What the player asks of the game's own host on the command line.
struct GameHostSettings {
  bool windowed = false;   // start in the 800x600 window rather than full screen
  bool stats = false;      // print the frame and start-up figures when the game ends
  bool focusPause = true;  // no frame passes while the window is unfocused or minimised
};

// The host that plays the game on this platform; each game backend defines it.
std::unique_ptr<Host> CreateGameHost(const GameHostSettings& settings);

Host& CurrentHost();
void SetHost(Host* host);

}  // namespace platform
