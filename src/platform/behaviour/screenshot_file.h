// F12's file: where it goes, what it is called and how it is written. A name is
// taken with an exclusive create, so two games saving in one second never share
// one; the picture is written under a temporary name and renamed into place, so
// a full disk leaves no broken file behind, only the words of what went wrong.
#pragma once

#include <ctime>
#include <string>

#include "platform/picture/surface.h"

namespace platform::behaviour {

// The player's data folder for the game, with a trailing slash:
// $XDG_DATA_HOME/vossik/, or $HOME/.local/share/vossik/ when XDG_DATA_HOME is
// unset, empty or relative (the base directory rules ignore such a value). Empty
// when neither gives an absolute folder. Either argument may be null.
std::string PlayerDataFolder(const char* xdgDataHome, const char* home);

// vossik-20270102-101530.png for that local time.
std::string ScreenshotName(std::time_t when);

struct ScreenshotResult {
  bool saved = false;
  std::string path;  // the file written, or the one that could not be
  std::string note;  // for the message strip: "Screenshot saved: <name>", or why not
  std::string line;  // for standard error
};

// Saves `frame` in `folder` (made when missing), named for `when`, with -2, -3, ...
// after the time when the name is taken.
ScreenshotResult SaveScreenshot(const Surface& frame, const std::string& folder, std::time_t when);

// Why a file could not be written, in the player's words: "the folder is read-only".
std::string WriteFailureWords(int error);

}  // namespace platform::behaviour
