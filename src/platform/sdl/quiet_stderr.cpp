/*
 * Points descriptor 2 at /dev/null while the object lives, then puts the saved duplicate back; on
 * other systems it does nothing.
 */
#include "platform/sdl/quiet_stderr.h"

#include <cstdio>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#define VOSSIK_QUIET_STDERR 1
#endif

namespace platform {

#if defined(VOSSIK_QUIET_STDERR)

QuietStderr::QuietStderr() {
  std::fflush(stderr);
  const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere < 0) return;
  saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  // Without a saved duplicate stderr stays as it is, since nothing could restore it.
  if (saved_ >= 0) ::dup2(nowhere, STDERR_FILENO);
  ::close(nowhere);
}

QuietStderr::~QuietStderr() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  ::dup2(saved_, STDERR_FILENO);
  ::close(saved_);
}

#else

QuietStderr::QuietStderr() = default;
QuietStderr::~QuietStderr() = default;

#endif

}  // namespace platform
