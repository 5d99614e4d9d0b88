// What the game tells the player: one line on stderr for each report, and the
// game's message box. A game started from Explorer has no terminal, so the box
// says it all: which of the game's files is missing or damaged, in Windows' own
// spelling, what to do about it, and then the game's own words.
#include <cstdio>
#include <cstring>

#include "platform/win32/win32_host.h"

namespace platform {
namespace {

constexpr char kUnpackAgain[] =
    "Unpack the zip again and start vossik.exe from the Vossik folder it makes: the data "
    "folder must stay beside vossik.exe, with every file in it.";

// Every path inside `folder` that `text` names, written with backslashes.
std::string WindowsPaths(std::string text, const std::string& folder) {
  for (std::size_t at = text.find(folder); at != std::string::npos;
       at = text.find(folder, at + 1)) {
    for (std::size_t i = at; i < text.size(); ++i) {
      // The folder may hold spaces and a drive's colon; the names under it do not.
      const bool inFolder = i < at + folder.size();
      if (!inFolder && std::strchr(":; \n", text[i]) != nullptr) break;
      if (text[i] == '/') text[i] = '\\';
    }
  }
  return text;
}

// The data file `text` names, or an empty text when it names none.
std::string DataFileNamed(const std::string& text, const std::string& dataFolder) {
  const std::size_t at = text.find(dataFolder);
  if (at == std::string::npos) return "";
  const std::size_t end = text.find_first_of(":;\n", at + dataFolder.size());
  return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

}  // namespace

void Win32Host::ShowMessage(const std::string& text) {
  std::fprintf(stderr, "vossik: %s\n", text.c_str());
  std::fflush(stderr);
  ShowPlayerBox(text);
}

void Win32Host::ReportError(const std::string& line) {
  std::fprintf(stderr, "vossik: %s\n", line.c_str());
  std::fflush(stderr);
  const bool soundNote = !soundTrouble_.empty() && line.rfind(soundTrouble_, 0) == 0;
  if (!soundNote && cause_.empty()) cause_ = line;  // the first cause, not a later echo
}

void Win32Host::ShowPlayerBox(const std::string& message) {
  causeShown_ = true;
  const std::string app = AppFolder();
  const std::string data = DataFolder();
  std::string file = DataFileNamed(cause_, data);
  if (file.empty()) file = DataFileNamed(message, data);

  std::string box;
  if (!file.empty()) {
    box = "Vossik cannot go on: it could not read\n\n" + file + "\n\n" + kUnpackAgain + "\n\n";
  }
  if (!cause_.empty()) box += cause_ + "\n\n";
  box += message;
  while (!box.empty() && box.back() == '\n') box.pop_back();
  box = WindowsPaths(box, app);

  // The game's window goes first, so that the box is not hidden behind it.
  if (window_ != nullptr) ShowWindow(window_, SW_HIDE);
  MessageBoxW(nullptr, Wide(box).c_str(), L"Vossik", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace platform
