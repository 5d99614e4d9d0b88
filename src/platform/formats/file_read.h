// Reading a whole data file into memory, safely: only a regular file is read (a
// folder, FIFO or device is refused without blocking), no more than a given size,
// and every failure is one RuntimeError "path: reason" in plain words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The most any of the game's loaders reads of one file.
inline constexpr std::size_t kMaxDataFileBytes = std::size_t{128} << 20;

// The whole of the regular file at `path`. Raises "path: no such file",
// "permission denied", "not a regular file", "too large: the file holds N bytes",
// or the system's own words for a rarer failure.
std::vector<uint8_t> ReadDataFile(const std::string& path,
                                  std::size_t maxBytes = kMaxDataFileBytes);

// A data file opened for reading in parts, after the same checks as ReadDataFile:
// a loader reads the header first, then only what the header promises.
class DataFile {
 public:
  explicit DataFile(const std::string& path, std::size_t maxBytes = kMaxDataFileBytes);
  ~DataFile();
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;

  const std::string& path() const { return path_; }
  // The size the file had when it was opened.
  uint64_t size() const { return size_; }
  // Puts the `count` bytes at `offset` in `into`; raises "path: truncated ..." when
  // the file has shrunk since it was opened.
  void ReadAt(uint64_t offset, std::size_t count, std::vector<uint8_t>& into) const;

 private:
  std::string path_;
  int fd_ = -1;
  uint64_t size_ = 0;
};

// Raises, naming the folder, unless `folder` is a folder the game can read:
// "the data folder F is missing", with "; the build makes it beside the executable"
// when F is the place beside it, or, when it was looked for in more than one place,
// "... looked in A and in B".
void CheckDataFolder(const std::string& folder, const std::vector<std::string>& lookedIn = {},
                     bool besideExecutable = false);

// Opens /dev/null on any of descriptors 0, 1 and 2 that is closed, so that no file
// the program opens later takes a standard stream's number (and a trace or a
// message lands in it). Returns the closed ones: bit 0 for input, 1 for output,
// 2 for errors.
unsigned ReopenClosedStandardStreams();
inline constexpr unsigned kOutputWasClosed = 1u << 1;
inline constexpr unsigned kInputWasClosed = 1u << 0;

// Whether two paths name one file (the same existing file, or the same place for
// files yet to be made, through any links), so that a run never writes over what
// it reads or writes two outputs into one file; "-" is standard output, so that
// "-" and /dev/stdout, or two names of one terminal or pipe, are one. Outputs
// may both go to the null device.
bool NamesSameFile(const std::string& a, const std::string& b);

// Whether writing to `path` ("-": standard output) may wait on someone else
// without end: a FIFO, a pipe, a socket or a terminal. A file on a disk or a
// device like /dev/full takes every write at once, or refuses it.
bool OutputMayStall(const std::string& path);

#ifdef _WIN32
// A file name as Windows' wide calls take it: the game's narrow names are UTF-8 (the
// manifest makes it the code page); past MAX_PATH in the \\?\ form, which Windows
// takes up to 32767 characters without the long-path setting that the manifest's
// longPathAware also needs.
std::wstring WidePath(const std::string& path);
#endif

// The system's error number in the words the game's messages use.
std::string ErrnoWords(int error);

}  // namespace platform
