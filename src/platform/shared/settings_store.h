// The player's settings and where they are kept: read once at the start, and
// stored again, whole, only when a setting changes. What could not be read is
// told in one line, and the place is left as it was until then.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/shared/settings.h"

namespace platform {

// Where the settings text lives: a file on the desktop, the browser's storage on the web.
class SettingsPlace {
 public:
  virtual ~SettingsPlace() = default;
  // How messages name it: the file's path.
  virtual std::string Name() const = 0;
  // The stored text; nullopt with `error` empty when nothing is stored yet, with
  // `error` set when it is there but cannot be read.
  virtual std::optional<std::string> Read(std::string& error) = 0;
  // Replaces the stored text; false with `error` set when it cannot.
  virtual bool Write(const std::string& text, std::string& error) = 0;
};

// A file, written to a temporary file beside it and renamed over it, so that a
// write cut short leaves the old file whole. Its folder is made when missing.
class SettingsFile : public SettingsPlace {
 public:
  explicit SettingsFile(std::string path) : path_(std::move(path)) {}
  std::string Name() const override { return path_; }
  std::optional<std::string> Read(std::string& error) override;
  bool Write(const std::string& text, std::string& error) override;

 private:
  std::string path_;
};

// Where this platform keeps the file, from its environment: on Windows
// %APPDATA%\Vossik\settings.ini; elsewhere $XDG_CONFIG_HOME/vossik/settings.ini,
// or ~/.config/vossik/settings.ini when that is unset, empty or not absolute.
// Empty when there is no such place (no home at all).
using Environment = std::function<std::optional<std::string>(const char* name)>;
std::string SettingsFilePath(const Environment& environment, bool windows);
std::string SettingsFilePath();  // this process's, on this platform

// The file named on the command line (--settings), else SettingsFilePath(); a
// place that keeps nothing when there is neither.
std::unique_ptr<SettingsPlace> DesktopSettingsPlace(const std::optional<std::string>& file);

class SettingsStore {
 public:
  explicit SettingsStore(std::unique_ptr<SettingsPlace> place);
  // Reads the place; returns the line for the player when something could not
  // be read (empty when all was well or nothing is stored yet).
  std::string Load();
  const Settings& Current() const { return current_; }
  // Takes `changed` as the settings and stores them when they differ from the
  // current ones; returns the line for the player when they cannot be stored.
  std::string Change(const Settings& changed);

 private:
  std::unique_ptr<SettingsPlace> place_;
  Settings current_;
  std::vector<std::string> lines_;
};

}  // namespace platform
