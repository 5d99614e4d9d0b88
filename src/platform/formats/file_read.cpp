#include "platform/formats/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef _WIN32
#include <io.h>
#include <stdlib.h>  // _doserrno
#endif

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>

#include "platform/runtime/runtime_error.h"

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

#ifdef _WIN32
namespace {
// Windows' own word for a path past what it takes (ERROR_FILENAME_EXCED_RANGE).
constexpr unsigned long kPathTooLongForWindows = 206;
constexpr std::size_t kShortPathLimit = 260;  // MAX_PATH, with its terminating zero
constexpr wchar_t kLongPrefix[] = LR"(\\?\)";
}  // namespace

std::wstring WidePath(const std::string& path) {
  std::wstring wide;
  try {
    const std::filesystem::path named(std::u8string(path.begin(), path.end()));
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(named, error);
    if (error) full = named;
    wide = full.make_preferred().native();
  } catch (const std::exception&) {
    wide.assign(path.begin(), path.end());  // not UTF-8: byte for byte, as ASCII reads
  }
  if (wide.size() < kShortPathLimit || wide.rfind(kLongPrefix, 0) == 0) return wide;
  if (wide.rfind(LR"(\\)", 0) == 0) return LR"(\\?\UNC\)" + wide.substr(2);  // \\server\share
  return kLongPrefix + wide;
}
#endif

namespace {

#ifdef _WIN32
// Whether a failure to find `path` may be Windows refusing its length (errno as it was).
bool MayBeTooLong(const std::string& path) {
  if (_doserrno == kPathTooLongForWindows) return true;
  const int error = errno;
  const bool pastShortLimit = WidePath(path).rfind(kLongPrefix, 0) == 0;
  errno = error;
  return pastShortLimit;
}

// Letters, not bytes: what a player counts in a path.
std::size_t Letters(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}
#endif

[[noreturn]] void RaiseErrno(const std::string& path, int error) {
#ifdef _WIN32
  if (error == ENAMETOOLONG || (error == ENOENT && _doserrno == kPathTooLongForWindows)) {
    RaiseFileError(path, ErrnoWords(ENAMETOOLONG));
  }
#endif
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
    case ENAMETOOLONG:
      return "the path is too long for the system";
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

#ifndef _WIN32
namespace {

// Where writing to a path lands: the file it names, through any links (even one
// to a file yet to be made), or the folder and name of a file yet to be made.
struct Place {
  dev_t device = 0;
  ino_t inode = 0;
  std::string name;  // "" for a file that is there
  bool nullDevice = false;
};

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool IsNullDevice(const struct stat& info) {
  struct stat null {};
  return S_ISCHR(info.st_mode) && ::stat("/dev/null", &null) == 0 && info.st_rdev == null.st_rdev;
}

std::optional<Place> PlaceOf(std::string path) {
  struct stat info {};
  if (path == "-") {
    if (::fstat(STDOUT_FILENO, &info) != 0) return std::nullopt;
    return Place{info.st_dev, info.st_ino, "", IsNullDevice(info)};
  }
  for (int links = 0; links < 40; ++links) {
    if (::stat(path.c_str(), &info) == 0)
      return Place{info.st_dev, info.st_ino, "", IsNullDevice(info)};
    char target[4096];
    const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
    if (length > 0 && static_cast<std::size_t>(length) < sizeof target) {
      // A link to a file yet to be made: writing makes its target.
      std::string next(target, static_cast<std::size_t>(length));
      path = next[0] == '/' ? next : FolderOf(path) + "/" + next;
      continue;
    }
    if (::stat(FolderOf(path).c_str(), &info) != 0) return std::nullopt;
    return Place{info.st_dev, info.st_ino, path.substr(path.rfind('/') + 1), false};
  }
  return std::nullopt;
}

}  // namespace

bool NamesSameFile(const std::string& a, const std::string& b) {
  const auto placeA = PlaceOf(a);
  const auto placeB = PlaceOf(b);
  if (!placeA || !placeB) return a == b;
  // Anything may go to the null device twice.
  if (placeA->nullDevice || placeB->nullDevice) return false;
  return placeA->device == placeB->device && placeA->inode == placeB->inode &&
         placeA->name == placeB->name;
}
bool OutputMayStall(const std::string& path) {
  struct stat info {};
  if (path == "-") {
    return ::fstat(STDOUT_FILENO, &info) == 0 &&
           (!S_ISCHR(info.st_mode) || ::isatty(STDOUT_FILENO));
  }
  if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return false;
  if (!S_ISCHR(info.st_mode)) return true;  // a FIFO or a socket
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  const bool terminal = fd >= 0 && ::isatty(fd);
  if (fd >= 0) ::close(fd);
  return terminal;
}
#else
bool OutputMayStall(const std::string&) {
  return false;  // Windows pipes are the console's and the caller's own
}

bool NamesSameFile(const std::string& a, const std::string& b) {
  if (a == "-" || b == "-") return a == b;
  std::error_code error;
  if (std::filesystem::equivalent(a, b, error) && !error) return true;
  const auto placeA = std::filesystem::weakly_canonical(a, error);
  if (error) return a == b;
  const auto placeB = std::filesystem::weakly_canonical(b, error);
  if (error) return a == b;
  return placeA == placeB;
}
#endif

void CheckDataFolder(const std::string& folder, const std::vector<std::string>& lookedIn,
                     bool besideExecutable) {
  const std::string named = "the data folder " + folder;
#ifdef _WIN32
  struct _stat64 info {};
  if (::_wstat64(WidePath(folder).c_str(), &info) != 0) {
    if (errno == ENAMETOOLONG || ((errno == ENOENT || errno == ENOTDIR) && MayBeTooLong(folder))) {
      throw RuntimeError(ErrorCode::kFileNotFound,
                         named + " cannot be read: it is missing, or its path (" +
                             std::to_string(Letters(folder)) +
                             " characters) is too long for the system");
    }
#else
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) {
#endif
    if ((errno == ENOENT || errno == ENOTDIR) && lookedIn.size() > 1) {
      std::string places;
      for (const std::string& place : lookedIn)
        places += (places.empty() ? "" : " and in ") + place;
      throw RuntimeError(ErrorCode::kFileNotFound,
                         "the data folder is missing: looked in " + places);
    }
    if (errno == ENOENT || errno == ENOTDIR) {
      throw RuntimeError(
          ErrorCode::kFileNotFound,
          named + " is missing" +
              (besideExecutable ? "; the build makes it beside the executable" : ""));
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

DataFile::DataFile(const std::string& path, std::size_t maxBytes) : path_(path) {
  // Non-blocking, so that opening a FIFO or a device cannot wait for a writer;
  // fstat then tells what was opened before anything is read from it.
#ifdef _WIN32
  fd_ = ::_wopen(WidePath(path).c_str(), O_RDONLY | O_BINARY);
#else
  fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_BINARY);
#endif
  if (fd_ < 0) RaiseErrno(path, errno);
  struct stat info {};
  if (::fstat(fd_, &info) != 0) {
    const int error = errno;
    ::close(fd_);
    RaiseErrno(path, error);
  }
  if (!S_ISREG(info.st_mode) || info.st_size < 0 ||
      static_cast<uint64_t>(info.st_size) > maxBytes) {
    ::close(fd_);
    if (!S_ISREG(info.st_mode)) RaiseFileError(path, "not a regular file");
    RaiseFileError(path, "too large: the file holds " + std::to_string(info.st_size) +
                             " bytes; a data file may hold at most " + std::to_string(maxBytes));
  }
  size_ = static_cast<uint64_t>(info.st_size);
  // A file of the system (/proc/self/mem and the like) says it is empty and is not.
  char first = 0;
  if (size_ == 0 && ::read(fd_, &first, 1) != 0) {
    ::close(fd_);
    fd_ = -1;
    RaiseFileError(path, "not a regular file (a file of the system, which tells no size)");
  }
}

DataFile::~DataFile() {
  if (fd_ >= 0) ::close(fd_);
}

void DataFile::ReadAt(uint64_t offset, std::size_t count, std::vector<uint8_t>& into) const {
  into.resize(count);
  if (count == 0) return;
  if (offset > size_ || count > size_ - offset ||
      ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0) {
    RaiseFileError(path_, "truncated: the file changed while it was read");
  }
  std::size_t filled = 0;
  while (filled < count) {
    const auto got = ::read(fd_, into.data() + filled, static_cast<unsigned>(count - filled));
    if (got < 0) {
      if (errno == EINTR) continue;
      RaiseErrno(path_, errno);
    }
    if (got == 0) RaiseFileError(path_, "truncated: the file changed while it was read");
    filled += static_cast<std::size_t>(got);
  }
}

std::vector<uint8_t> ReadDataFile(const std::string& path, std::size_t maxBytes) {
  // Read once, at the size it had when opened: no growing copy.
  const DataFile file(path, maxBytes);
  std::vector<uint8_t> bytes;
  file.ReadAt(0, static_cast<std::size_t>(file.size()), bytes);
  return bytes;
}

}  // namespace platform
