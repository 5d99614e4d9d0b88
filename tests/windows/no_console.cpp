// Starts a program as Explorer or a shortcut does: with no console to attach to and
// no standard handles, then waits for it and ends with its status.
//   no_console.exe PROGRAM.exe [ARGS...]
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// The command line after this program's own name, as Windows handed it over.
std::wstring RestOfCommandLine() {
  const std::wstring line = GetCommandLineW();
  size_t at = 0;
  if (!line.empty() && line[0] == L'"') {
    at = line.find(L'"', 1);
    at = at == std::wstring::npos ? line.size() : at + 1;
  } else {
    at = line.find(L' ');
    if (at == std::wstring::npos) at = line.size();
  }
  while (at < line.size() && line[at] == L' ') ++at;
  return line.substr(at);
}

}  // namespace

int main() {
  std::wstring command = RestOfCommandLine();
  if (command.empty()) {
    std::fprintf(stderr, "usage: no_console.exe PROGRAM.exe [ARGS...]\n");
    return 2;
  }
  FreeConsole();  // the program finds no parent's console to attach to
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;  // and no standard handles at all
  PROCESS_INFORMATION process{};
  if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                     &startup, &process) == 0) {
    return 3;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 1;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(status);
}
