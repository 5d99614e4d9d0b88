#include "platform/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/runtime_error.h"

#ifndef O_NONBLOCK
#define O_NONBLOCK 0  // systems without FIFOs to block on
#endif
#ifndef O_CLOEXEC
#define O_CLOEXEC 0
#endif
#ifndef O_BINARY
#define O_BINARY 0
#endif

namespace platform {
namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

[[noreturn]] void RaiseErrno(const std::string& path, int error) {
  RaiseFileError(path, ErrnoWords(error));
}

}  // namespace

std::string ErrnoWords(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return "no such file";
    case EACCES:
    case EPERM:
      return "permission denied";
    case EISDIR:
    case ENXIO:  // a FIFO with no writer, a socket
      return "not a regular file";
    default: {
      std::string words = std::strerror(error);
      if (!words.empty()) words[0] = static_cast<char>(std::tolower(words[0]));
      return words;
    }
  }
}

unsigned ReopenClosedStandardStreams() {
  unsigned closed = 0;
#ifndef _WIN32
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number is this one, since every number below it is open.
    const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) {
      ::dup2(opened, fd);
      ::close(opened);
    }
    closed |= 1u << fd;
  }
#endif
  return closed;
}

bool NamesSameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  if (std::filesystem::equivalent(a, b, error) && !error) return true;
  const auto placeA = std::filesystem::weakly_canonical(a, error);
  if (error) return a == b;
  const auto placeB = std::filesystem::weakly_canonical(b, error);
  if (error) return a == b;
  return placeA == placeB;
}

void CheckDataFolder(const std::string& folder) {
  const std::string named = "the data folder " + folder;
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) {
      throw RuntimeError(ErrorCode::kFileNotFound,
                         named + " is missing; the build makes it beside the executable");
    }
    throw RuntimeError(ErrorCode::kFileNotFound, named + " cannot be read: " + ErrnoWords(errno));
  }
  if (!S_ISDIR(info.st_mode)) {
    throw RuntimeError(ErrorCode::kFileNotFound, named + " is not a folder");
  }
#ifndef _WIN32  // where every folder that exists can be listed
  if (::access(folder.c_str(), R_OK | X_OK) != 0) {
    throw RuntimeError(ErrorCode::kFileNotFound, named + " cannot be read: " + ErrnoWords(errno));
  }
#endif
}

std::vector<uint8_t> ReadDataFile(const std::string& path, std::size_t maxBytes) {
  // Non-blocking, so that opening a FIFO or a device cannot wait for a writer;
  // fstat then tells what was opened before anything is read from it.
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_BINARY));
  if (file.get() < 0) RaiseErrno(path, errno);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) RaiseErrno(path, errno);
  if (!S_ISREG(info.st_mode)) RaiseFileError(path, "not a regular file");
  if (info.st_size < 0 || static_cast<uint64_t>(info.st_size) > maxBytes) {
    RaiseFileError(path, "too large: the file holds " + std::to_string(info.st_size) + " bytes");
  }
  // The file may change while it is read: read what is there, never past the bound.
  std::vector<uint8_t> bytes(static_cast<std::size_t>(info.st_size));
  std::size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) {
      if (bytes.size() >= maxBytes + 1) {
        RaiseFileError(
            path, "too large: the file holds more than " + std::to_string(maxBytes) + " bytes");
      }
      bytes.resize(std::min(maxBytes + 1, bytes.size() + 65536));
    }
    const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      RaiseErrno(path, errno);
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  bytes.resize(filled);
  return bytes;
}

}  // namespace platform
