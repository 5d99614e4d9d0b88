// What the game tells the player: one line on stderr for each report, and the
// game's message box. A game started from Explorer has no terminal, so the box
// says it all: which of the game's files is missing or damaged, in Windows' own
// spelling, what to do about it, and then the game's own words.
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/win32/win32_box_text.h"
#include "platform/win32/win32_host.h"

namespace platform {
namespace {

constexpr char kUnpackAgain[] =
    "Unpack the zip again and start vossik.exe from the Vossik folder it makes, or run the "
    "installer again: the data folder must stay beside vossik.exe, with every file in it.";
constexpr char kMoveShorter[] =
    "The path of the game's folder is too long for Windows: move the Vossik folder to a "
    "shorter path, such as C:\\Games\\Vossik, and start vossik.exe there.";
constexpr char kTooLong[] = "too long for the system";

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

// The data folder, or a file in it, that `text` names first; empty when it names none.
// A name under the folder ends where the line's words go on (": no such file").
std::string DataFileNamed(const std::string& text, const std::string& dataFolder) {
  const std::size_t at = text.find(dataFolder);
  if (at == std::string::npos) return "";
  std::size_t end = at + dataFolder.size();
  if (end < text.size() && text[end] == '/') {
    while (end < text.size() && std::strchr(":; \n", text[end]) == nullptr) ++end;
  }
  return text.substr(at, end - at);
}

// What `line` says of `file` after naming it ("no such file"), when it says it as
// "file: reason".
std::string ReasonFor(const std::string& line, const std::string& file) {
  const std::size_t at = line.find(file + ": ");
  if (at == std::string::npos) return "";
  const std::string rest = line.substr(at + file.size() + 2);
  return rest.substr(0, rest.find('\n'));
}

}  // namespace

std::string PlayerBoxText(const std::string& cause, const std::string& message,
                          const std::string& dataFolder, const std::string& appFolder) {
  std::string file = DataFileNamed(cause, dataFolder);
  if (file.empty()) file = DataFileNamed(message, dataFolder);

  std::string box;
  std::vector<std::string> below;
  if (file.empty()) {
    below = {cause, message};
  } else {
    // The lines that name the file are said by the first line; the others follow it.
    bool tooLong = false;
    std::string reason;
    for (const std::string& line : {cause, message}) {
      if (line.find(file) == std::string::npos) {
        below.push_back(line);
        continue;
      }
      tooLong = tooLong || line.find(kTooLong) != std::string::npos;
      if (reason.empty()) reason = ReasonFor(line, file);
    }
    if (file == dataFolder) {
      // "the data folder F is missing", "... cannot be read: permission denied"
      const std::string& line = cause.find(file) != std::string::npos ? cause : message;
      std::string rest = line.substr(line.find(file) + file.size());
      rest = rest.substr(0, rest.find_first_of(";\n"));
      box = rest.rfind(" is missing", 0) == 0
                ? "Vossik cannot go on: it could not find its data folder, " + file + "."
                : "Vossik cannot go on: its data folder, " + file + "," + rest + ".";
    } else {
      box = "Vossik cannot go on: it could not read " + file +
            (reason.empty() ? "" : " (" + reason + ")") + ".";
    }
    box += std::string("\n\n") + (tooLong ? kMoveShorter : kUnpackAgain) + "\n\n";
  }
  for (const std::string& line : below) {
    if (!line.empty()) box += line + "\n\n";
  }
  while (!box.empty() && box.back() == '\n') box.pop_back();
  return WindowsPaths(box, appFolder);
}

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
  const std::string box = PlayerBoxText(cause_, message, DataFolder(), AppFolder());
  // The game's window goes first, so that the box is not hidden behind it.
  if (window_ != nullptr) ShowWindow(window_, SW_HIDE);
  MessageBoxW(nullptr, Wide(box).c_str(), L"Vossik", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace platform
