// The game's one kind of run-time error, and the signal that ends the program.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Error numbers follow the classic runtime's numbering, which players may know.
enum class ErrorCode : int {
  kOverflow = 6,
  kSubscriptOutOfRange = 9,
  kFileNotFound = 53,
  kDeviceUnavailable = 68,
  kCallFailed = 5,
  kOutOfMemory = 7,
};

class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(ErrorCode code, const std::string& message)
      : std::runtime_error(message), code_(code) {}
  ErrorCode code() const { return code_; }

 private:
  ErrorCode code_;
};

[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseSubscriptOutOfRange();
[[noreturn]] void RaiseCallFailed(const std::string& what);
[[noreturn]] void RaiseFileError(const std::string& path, const std::string& why);
// "PATH: out of memory while reading it", for a file whose contents did not fit.
[[noreturn]] void RaiseOutOfMemory(const std::string& path);

// Thrown by EndProgram: unwinds to the host's entry point, which returns the status.
// Not a RuntimeError, so no error handler of the game ever takes it.
struct ProgramEnded {
  int status;
};

}  // namespace platform
