// What the window tests do from inside Wine, as a player would from Windows:
//   window_tool.exe box SECONDS [TITLE]
//                                waits for the game's message box (a dialog titled
//                                "Vossik", or one whose title begins with TITLE),
//                                prints every text in it, presses
//                                OK (in the installer: Next)
//   window_tool.exe texts SECONDS [TITLE]  the same, without pressing OK
//   window_tool.exe close        asks the game's window to close, as its X button does
//   window_tool.exe key VK SCAN MS  a key down and, MS milliseconds later, up, with the
//                                virtual-key code and scan code a keyboard layout gives
//                                (the key labelled Y on a German one: 0x59 0x2c)
// Status 1 when there was no such window.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

struct Search {
  std::wstring title;
  HWND found = nullptr;
};

// A dialog box (the class of every one) whose title begins with the one sought: the
// installer adds each page's name to its own.
BOOL CALLBACK MatchBox(HWND window, LPARAM lParam) {
  auto& search = *reinterpret_cast<Search*>(lParam);
  wchar_t name[64], title[256];
  if (GetClassNameW(window, name, 64) == 0 || std::wcscmp(name, L"#32770") != 0) return TRUE;
  if (GetWindowTextW(window, title, 256) == 0) return TRUE;
  if (std::wcsncmp(title, search.title.c_str(), search.title.size()) != 0) return TRUE;
  search.found = window;
  return FALSE;
}

HWND FindBox(const std::wstring& title) {
  Search search{title};
  EnumWindows(MatchBox, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

BOOL CALLBACK PrintText(HWND child, LPARAM) {
  wchar_t text[4096];
  // A message, not GetWindowText: that gives only captions of another program's
  // windows, not what an edit control holds (the installer's licence).
  DWORD_PTR copied = 0;
  if (SendMessageTimeoutW(child, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                          2000, &copied) != 0 &&
      copied > 0) {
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
  std::wstring title = L"Vossik";
  if (argc > 3) title.assign(argv[3], argv[3] + std::strlen(argv[3]));  // an ASCII title
  HWND box = nullptr;
  for (int waited = 0; box == nullptr && waited < seconds * 10; ++waited) {
    box = FindBox(title);
    if (box == nullptr) Sleep(100);
  }
  if (box == nullptr) {
    std::printf("no dialog box titled %s came in %d s\n", argc > 3 ? argv[3] : "Vossik", seconds);
    return 1;
  }
  EnumChildWindows(box, PrintText, 0);
  std::fflush(stdout);
  if (command == "box") PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  return 0;
}
