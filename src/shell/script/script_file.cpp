/*
 * Reads a script in pieces of at most 1 MB and hands each one to a ScriptParser, so the text is
 * never held whole. ReadScript chooses the source: standard input is read until it gives 0 bytes,
 * a named file at rising offsets. Both ways end in the parser's Finish, the one place a script
 * comes from. A failure comes back as an empty optional with one line in `error`; the parser words
 * only the line and reason, and the source's name is put in front here.
 */
#include "shell/script/script_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <vector>

#include "platform/formats/file_read.h"
#include "platform/runtime/runtime_error.h"

#ifndef S_ISSOCK
#define S_ISSOCK(mode) 0  // systems whose pipes are no sockets
#endif
#ifndef S_ISFIFO
#define S_ISFIFO(mode) 0
#endif

namespace input_script {
namespace {

const std::string kTooLarge = "it holds more than 64 MB; a script is text, one action a line";
constexpr std::size_t kPieceBytes = std::size_t{1} << 20;

// Standard input up to the limit; a pipe may give it in any number of pieces.
std::optional<Script> ReadStandardInput(std::string& error) {
  ScriptParser parser;
  std::vector<char> piece(kPieceBytes);
  // Counted while reading, since a pipe does not tell its length beforehand.
  std::size_t total = 0;
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, piece.data(), piece.size());
    if (got < 0) {
      // A signal came before any byte was read, so asking again loses nothing.
      if (errno == EINTR) continue;
      error = "cannot read the script from standard input: " + platform::ErrnoWords(errno);
      return std::nullopt;
    }
    if (got == 0) break;
    total += static_cast<std::size_t>(got);
    // Tested before Feed, so the piece that crosses the limit is never parsed. Exactly 64 MB still
    // passes; one byte more is refused.
    if (total > kMaxScriptBytes) {
      error = "cannot read the script from standard input: " + kTooLarge;
      return std::nullopt;
    }
    if (!parser.Feed({piece.data(), static_cast<std::size_t>(got)}, error)) {
      error = "standard input: " + error;
      return std::nullopt;
    }
  }
  auto script = parser.Finish(error);
  if (!script) error = "standard input: " + error;
  return script;
}

}  // namespace

namespace {

std::optional<Script> ReadScript(const std::string& path, bool inputClosed, std::string& error,
                                 const std::string& what) {
  if (path == "-") {
    struct stat info {};
    // Asked before fstat: a descriptor closed at the start can be given to a file opened later,
    // and fstat would then describe that file.
    if (inputClosed) {
      error = "cannot read the script from standard input: it is closed";
      return std::nullopt;
    }
    // A terminal is a character device and fails all three tests, so the program does not sit
    // waiting for typed lines.
    if (::fstat(STDIN_FILENO, &info) != 0 ||
        !(S_ISREG(info.st_mode) || S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode))) {
      error = "cannot read the script from standard input: it is no pipe or file";
      return std::nullopt;
    }
    return ReadStandardInput(error);
  }
  ScriptParser parser;
  try {
    const platform::DataFile file(path, kMaxScriptBytes);
    std::vector<uint8_t> piece;
    // The last request is cut to what remains: a file of 2.5 MB is asked for as 1, 1 and 0.5 MB.
    // An empty file skips the loop and goes straight to Finish.
    for (uint64_t at = 0; at < file.size(); at += piece.size()) {
      file.ReadAt(at, static_cast<std::size_t>(std::min<uint64_t>(kPieceBytes, file.size() - at)),
                  piece);
      if (!parser.Feed({reinterpret_cast<const char*>(piece.data()), piece.size()}, error)) {
        error = path + ": " + error;
        return std::nullopt;
      }
    }
  } catch (const platform::RuntimeError& failure) {
    std::string why = failure.what();
    // The reader names the file first; the refusal names it once.
    if (why.rfind(path + ": ", 0) == 0) why.erase(0, path.size() + 2);
    // This test and the next match the reader's own wording, and only once the path is off the
    // front. If that wording changes, its text is shown as it is.
    if (why.rfind("too large", 0) == 0) why = kTooLarge;
    struct stat info {};
    if (why == "not a regular file") {
      why = ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)
                ? "it is a folder"
                : "it is no regular file (a FIFO or a device)";
    }
    error = "cannot read the " + what + " " + path + ": " + why;
    return std::nullopt;
  }
  auto script = parser.Finish(error);
  if (!script) error = path + ": " + error;
  return script;
}

}  // namespace

std::optional<Script> ReadScriptFile(const std::string& path, bool inputClosed, std::string& error,
                                     const std::string& what) {
  try {
    // ReadScript catches only RuntimeError, so running out of memory for the piece or the actions
    // arrives here, after unwinding has freed both.
    return ReadScript(path, inputClosed, error, what);
  } catch (const std::bad_alloc&) {
    error = "cannot read the " + what + " " +
            (path == "-" ? std::string("from standard input") : path) + ": out of memory";
    return std::nullopt;
  }
}

}  // namespace input_script
