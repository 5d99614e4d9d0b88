#include "platform/host.h"

#include "platform/runtime_error.h"

namespace platform {
namespace {
Host* current = nullptr;
}

Host& CurrentHost() {
  if (current == nullptr) RaiseCallFailed("no host is running the game");
  return *current;
}

void SetHost(Host* host) {
  current = host;
}

}  // namespace platform
