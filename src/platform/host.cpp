/*
 * Supplies Host's default behaviour and keeps the one current host, a plain pointer that SetHost
 * stores without owning. CurrentHost raises an error while it is null.
 */
#include "platform/host.h"

#include <cstdio>
#include <filesystem>

#include "platform/runtime/printable.h"
#include "platform/runtime/runtime_error.h"

namespace platform {
namespace {
Host* current = nullptr;
}

std::vector<std::string> Host::DataFolderPlaces() {
  if (dataFolder) return {*dataFolder};
  const std::string app = AppFolder();
  // With the program in /opt/game/bin this gives /opt/game/share/vossik/data.
  const auto installed = (std::filesystem::path(app) / "../share/vossik/data").lexically_normal();
  return {app + "/data", installed.generic_string()};
}

std::string Host::DataFolder() {
  const std::vector<std::string> places = DataFolderPlaces();
  for (const std::string& place : places) {
    // With an error code, is_directory does not throw on an unreadable place; the search moves on.
    std::error_code error;
    if (std::filesystem::is_directory(place, error)) return place;
  }
  return places.front();
}

void Host::ShowMessage(const std::string& text) {
  std::fprintf(stderr, "vossik: %s\n", Printable(text, kMessageLimit).c_str());
}

void Host::ReportError(const std::string& line) {
  std::fprintf(stderr, "vossik: %s\n", Printable(line, kMessageLimit).c_str());
}

Host& CurrentHost() {
  if (current == nullptr) RaiseCallFailed("no host is running the game");
  return *current;
}

void SetHost(Host* host) {
  current = host;
}

}  // namespace platform
