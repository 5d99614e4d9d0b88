// A Windows program of the desktop has no console of its own. Started from a
// command prompt, the game writes --help, --version and --stats to that prompt;
// started from Explorer or a shortcut, what it would have printed is shown in a
// box as it ends. Output the caller redirected to a file or a pipe stays there,
// byte for byte.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/win32/win32_host.h"

namespace platform {
namespace {

std::wstring capturePath;  // where stdout goes when there is no console at all

bool Redirected(DWORD which) {
  const HANDLE handle = GetStdHandle(which);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
         GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

void ShowCapturedOutput() {
  std::fflush(stdout);
  std::ifstream file(capturePath.c_str(), std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  file.close();
  std::fclose(stdout);
  DeleteFileW(capturePath.c_str());
  if (!text.empty())
    MessageBoxW(nullptr, Wide(text).c_str(), L"Vossik", MB_OK | MB_ICONINFORMATION);
}

// Wine's C runtime, which players of this build on Linux run it with, will not reopen
// a stream that has no descriptor, as stdout has in a program started with no standard
// handles (Windows' own runtime reopens it). There the stream gets a descriptor first.
bool ReopenStdout(const wchar_t* path) {
  if (_wfreopen(path, L"w", stdout) != nullptr) return true;
#if defined(_UCRT)
  return false;
#else
  if (_fileno(stdout) >= 0) return false;
  const int file = _wopen(path, _O_WRONLY | _O_CREAT | _O_TRUNC, _S_IREAD | _S_IWRITE);
  if (file < 0) return false;
  const bool placed = _dup2(file, 1) == 0;
  _close(file);
  if (!placed) return false;
  stdout->_file = 1;
  return _wfreopen(path, L"w", stdout) != nullptr;
#endif
}

bool SetUpOutput() {
  const bool outRedirected = Redirected(STD_OUTPUT_HANDLE);
  const bool errRedirected = Redirected(STD_ERROR_HANDLE);
  // Into a file or a pipe the bytes go as they are, so that `--trace -` writes what
  // the replay tool writes, with no CR before each line end.
  if (outRedirected) _setmode(_fileno(stdout), _O_BINARY);
  if (outRedirected && errRedirected) return true;
  if (AttachConsole(ATTACH_PARENT_PROCESS) != 0) {
    if (!outRedirected) std::freopen("CONOUT$", "w", stdout);
    if (!errRedirected) std::freopen("CONOUT$", "w", stderr);
    return true;
  }
  if (outRedirected) return true;
  wchar_t folder[MAX_PATH + 1];
  wchar_t path[MAX_PATH + 1];
  const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
  if (length == 0 || length > MAX_PATH || GetTempFileNameW(folder, L"vsk", 0, path) == 0) {
    return false;
  }
  capturePath = path;
  if (!ReopenStdout(path)) return false;
  std::atexit(ShowCapturedOutput);
  return true;
}

// Before main, so that the first line the game prints already has somewhere to go.
const bool outputReady = SetUpOutput();

}  // namespace

bool ConsoleOutputReady() {
  return outputReady;
}

}  // namespace platform
