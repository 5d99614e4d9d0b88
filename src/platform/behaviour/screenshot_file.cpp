/*
 * Saves a frame as a PNG under a name no other file has. SaveScreenshot makes the folder, tries
 * names until Reserve creates one as an empty file, writes the picture beside it and renames it
 * over the empty file. The outcome comes back as a ScreenshotResult, with words for the player and
 * a line for standard error; Failed builds both from one error number.
 */
#include "platform/behaviour/screenshot_file.h"

#include <fcntl.h>
#if defined(_WIN32)
#include <io.h>
#include <sys/stat.h>
#else
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/formats/file_read.h"
#include "platform/formats/png_writer.h"

namespace platform::behaviour {
namespace {

constexpr int kMostNames = 1000;  // in one second, in one folder

// A path as the system's calls take it: wide on Windows, as the data files are read.
std::filesystem::path SystemPath(const std::string& path) {
#if defined(_WIN32)
  return std::filesystem::path(WidePath(path));
#else
  return std::filesystem::path(path);
#endif
}

bool IsAbsolute(const char* path) {
  return path != nullptr && path[0] != '\0' && std::filesystem::path(path).is_absolute();
}

// Creates `path` empty if no file has that name yet: the name is ours from then on.
// 0 when taken, else the error.
int Reserve(const std::string& path) {
#if defined(_WIN32)
  const int fd = ::_wopen(WidePath(path).c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY,
                          _S_IREAD | _S_IWRITE);
  if (fd < 0) return errno;
  ::_close(fd);
#else
  // O_EXCL makes the check and the creation one step, so of two processes trying the same name one
  // gets it and the other sees EEXIST.
  const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  ::close(fd);
#endif
  return 0;
}

ScreenshotResult Failed(const std::string& path, int error) {
  ScreenshotResult result;
  result.path = path;
  const std::string words = WriteFailureWords(error);
  result.note = "Screenshot not saved: " + words;
  result.line = "cannot save the screenshot " + path + ": " + words;
  return result;
}

}  // namespace

std::string PlayerDataFolder(const char* xdgDataHome, const char* home) {
  if (IsAbsolute(xdgDataHome)) return std::string(xdgDataHome) + "/vossik/";
  if (IsAbsolute(home)) return std::string(home) + "/.local/share/vossik/";
  return "";
}

std::string ScreenshotName(std::time_t when) {
  char stamp[32] = "now";
  // A time with no local form leaves the stamp at "now".
  if (const std::tm* local = std::localtime(&when)) {
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", local);
  }
  return std::string("vossik-") + stamp + ".png";
}

std::string WriteFailureWords(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
      return "the folder is read-only";
    case ENOSPC:
#if defined(EDQUOT)
    case EDQUOT:
#endif
    case EFBIG:
      return "the disk is full";
    // SaveScreenshot clears errno before writing, so 0 means the writer failed without setting it.
    case 0:
      return "the write failed";
    default:
      return ErrnoWords(error);
  }
}

ScreenshotResult SaveScreenshot(const Surface& frame, const std::string& folder, std::time_t when) {
  std::string base = folder;
  // An empty folder stays empty, as a slash added to it would name the root.
  if (!base.empty() && base.back() != '/' && base.back() != '\\') base += '/';
  std::error_code made;
  // The error is not read here: if the folder is still missing, Reserve fails next and its error
  // is the one told.
  std::filesystem::create_directories(SystemPath(base), made);
  const std::string name = ScreenshotName(when);
  const std::string stem = name.substr(0, name.size() - 4);
  std::string path;
  int error = 0;
  for (int n = 1; n <= kMostNames; ++n) {
    path = base + (n == 1 ? name : stem + "-" + std::to_string(n) + ".png");
    error = Reserve(path);
    // Just a taken name is worth another try. With all 1000 taken, `error` is still EEXIST and the
    // save fails below.
    if (error != EEXIST) break;
  }
  if (error != 0) return Failed(path, error);
  // Written aside and renamed over the name taken, so the name never holds half a picture.
  const std::string part = path + ".part";
  errno = 0;
  const bool written = WritePng(part, frame);
  // Kept at once, since the calls below may change errno.
  error = errno;
  std::error_code renamed;
  if (written) std::filesystem::rename(SystemPath(part), SystemPath(path), renamed);
  if (!written || renamed) {
    // The empty file that held the name goes too, and errors of this cleanup do not replace the
    // one to report.
    std::error_code ignored;
    std::filesystem::remove(SystemPath(part), ignored);
    std::filesystem::remove(SystemPath(path), ignored);
    return Failed(path, written ? renamed.value() : error);
  }
  ScreenshotResult result;
  result.saved = true;
  result.path = path;
  result.note = "Screenshot saved: " + path.substr(base.size());
  result.line = "screenshot saved as " + path;
  return result;
}

}  // namespace platform::behaviour
