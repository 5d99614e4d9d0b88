/*
 * Finds, reads and replaces the player's settings text, and holds the settings the program runs
 * with. SettingsStore does the parsing and rendering and leaves the storage to a SettingsPlace,
 * either a file or a place that keeps nothing. Load comes first, as it gathers the lines that a
 * later Change renders the new values into. Failures come back as text for the player.
 */
#include "platform/shared/settings_store.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/formats/file_read.h"
#include "platform/runtime/printable.h"
#include "platform/runtime/runtime_error.h"

namespace platform {
namespace {

// More than any settings file a player writes; a bigger one is not read.
constexpr std::size_t kMaxSettingsBytes = std::size_t{1} << 20;

std::string Words(const std::error_code& error) {
  return error.value() != 0 ? ErrnoWords(error.value()) : "failed";
}

}  // namespace

std::optional<std::string> SettingsFile::Read(std::string& error) {
  error.clear();
  std::error_code status;
  // A missing file leaves `status` clear; a failed check sets it, and then the read below is still
  // tried, so "cannot tell" is not taken for "nothing stored".
  if (!std::filesystem::exists(std::filesystem::path(path_), status) && !status) {
    return std::nullopt;
  }
  try {
    const std::vector<uint8_t> bytes = ReadDataFile(path_, kMaxSettingsBytes);
    return std::string(bytes.begin(), bytes.end());
  } catch (const RuntimeError& e) {
    error = e.what();
    return std::nullopt;
  }
}

bool SettingsFile::Write(const std::string& text, std::string& error) {
  const std::filesystem::path path(path_);
  std::error_code status;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), status);
  const std::string temporary = path_ + ".new";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) {
    error = Printable(temporary) + ": " + ErrnoWords(errno);
    return false;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // Saved at once, since fclose may overwrite errno. The close is checked too: buffered bytes may
  // reach the disk only there, so a full disk can show up after fwrite has counted them all.
  const int writeErrno = errno;
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    error = Printable(temporary) + ": " + ErrnoWords(written ? errno : writeErrno);
    std::filesystem::remove(temporary, status);
    return false;
  }
  std::filesystem::rename(temporary, path, status);
  if (status) {
    error = Printable(path_) + ": " + Words(status);
    std::filesystem::remove(temporary, status);
    return false;
  }
  return true;
}

std::string SettingsFilePath(const Environment& environment, bool windows) {
  auto absolute = [&](const char* name) -> std::optional<std::string> {
    const std::optional<std::string> value = environment(name);
    if (!value || value->empty()) return std::nullopt;
    // On Windows `C:\Users` and `\\server\share` pass, while `C:` is too short; elsewhere the
    // first character must be a slash.
    const bool rooted = windows ? value->size() > 2 && ((*value)[1] == ':' || (*value)[0] == '\\')
                                : value->front() == '/';
    if (!rooted) return std::nullopt;
    return value;
  };
  if (windows) {
    const auto appData = absolute("APPDATA");
    return appData ? *appData + "\\Vossik\\settings.ini" : std::string();
  }
  if (const auto config = absolute("XDG_CONFIG_HOME")) return *config + "/vossik/settings.ini";
  if (const auto home = absolute("HOME")) return *home + "/.config/vossik/settings.ini";
  return {};
}

std::string SettingsFilePath() {
  const Environment process = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  };
#if defined(_WIN32)
  return SettingsFilePath(process, true);
#else
  return SettingsFilePath(process, false);
#endif
}

namespace {

// No home to keep the settings in: the defaults, and nothing kept.
class NoSettingsPlace : public SettingsPlace {
 public:
  std::string Name() const override { return "(nowhere)"; }
  std::optional<std::string> Read(std::string& error) override {
    error.clear();
    return std::nullopt;
  }
  // Reports success so that Change gives the player no storage error; the settings then last as
  // long as the store.
  bool Write(const std::string&, std::string&) override { return true; }
};

}  // namespace

std::unique_ptr<SettingsPlace> DesktopSettingsPlace(const std::optional<std::string>& file) {
  // An empty path, whether given in `file` or found by SettingsFilePath(), selects the place that
  // keeps nothing.
  const std::string path = file ? *file : SettingsFilePath();
  if (path.empty()) return std::make_unique<NoSettingsPlace>();
  return std::make_unique<SettingsFile>(path);
}

SettingsStore::SettingsStore(std::unique_ptr<SettingsPlace> place) : place_(std::move(place)) {}

std::string SettingsStore::Load() {
  std::string error;
  const std::optional<std::string> text = place_->Read(error);
  // With no text, `current_` and `lines_` stay untouched; only a set `error` produces a message.
  if (!text) {
    return error.empty() ? std::string()
                         : "cannot read the settings: " + error + "; the defaults stand in";
  }
  SettingsText read = ParseSettings(*text);
  current_ = read.settings;
  lines_ = std::move(read.lines);
  return ProblemLine(place_->Name(), read.problems);
}

std::string SettingsStore::Change(const Settings& changed) {
  if (changed == current_) return {};
  // Taken before the write, so a new setting holds for this run even when it cannot be stored.
  current_ = changed;
  const std::string text = RenderSettings(lines_, current_);
  std::string error;
  if (!place_->Write(text, error)) return "cannot keep the settings: " + error;
  // Parsed again so that `lines_` matches the stored text, including keys RenderSettings added at
  // the end; the next change then finds them in place. After a failed write the old lines stay.
  const SettingsText written = ParseSettings(text);
  lines_ = written.lines;
  return {};
}

}  // namespace platform
