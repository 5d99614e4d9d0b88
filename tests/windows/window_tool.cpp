// What the window tests do from inside Wine, as a player would from Windows:
//   window_tool.exe box SECONDS  waits for the game's message box (a dialog titled
//                                "Vossik"), prints every text in it, presses OK
//   window_tool.exe close        asks the game's window to close, as its X button does
//   window_tool.exe key VK SCAN MS  a key down and, MS milliseconds later, up, with the
//                                virtual-key code and scan code a keyboard layout gives
//                                (the key labelled Y on a German one: 0x59 0x2c)
// Status 1 when there was no such window.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

HWND FindBox() {
  return FindWindowW(L"#32770", L"Vossik");  // the class of every dialog box
}

BOOL CALLBACK PrintText(HWND child, LPARAM) {
  wchar_t text[4096];
  if (GetWindowTextW(child, text, 4096) > 0) {
    char narrow[16384];
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text, -1, narrow, sizeof narrow, nullptr, nullptr);
    if (length > 0) std::printf("%s\n", narrow);
  }
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "close") {
    HWND game = FindWindowW(L"VossikForm", L"Vossik");
    if (game == nullptr) {
      std::printf("no game window\n");
      return 1;
    }
    PostMessageW(game, WM_CLOSE, 0, 0);
    return 0;
  }
  if (command == "key" && argc > 4) {
    HWND game = FindWindowW(L"VossikForm", nullptr);
    if (game == nullptr) {
      std::printf("no game window\n");
      return 1;
    }
    const auto virtualKey = static_cast<WPARAM>(std::strtoul(argv[2], nullptr, 0));
    const auto scan = static_cast<LPARAM>(std::strtoul(argv[3], nullptr, 0));
    PostMessageW(game, WM_KEYDOWN, virtualKey, 1 | (scan << 16));
    Sleep(static_cast<DWORD>(std::atoi(argv[4])));
    PostMessageW(game, WM_KEYUP, virtualKey, 1 | (scan << 16) | (LPARAM{3} << 30));
    return 0;
  }
  const int seconds = argc > 2 ? std::atoi(argv[2]) : 10;
  HWND box = nullptr;
  for (int waited = 0; box == nullptr && waited < seconds * 10; ++waited) {
    box = FindBox();
    if (box == nullptr) Sleep(100);
  }
  if (box == nullptr) {
    std::printf("no message box titled Vossik came in %d s\n", seconds);
    return 1;
  }
  EnumChildWindows(box, PrintText, 0);
  std::fflush(stdout);
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  return 0;
}
