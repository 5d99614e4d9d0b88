/*
 * Holds the installed observer, unowned, with a do-nothing fallback so that callers need no null
 * check.
 */
#include "platform/observer.h"

namespace platform {
namespace {
Observer* current = nullptr;
}

Observer& Unobserved() {
  static Observer nobody;
  return nobody;
}

Observer& CurrentObserver() {
  return current != nullptr ? *current : Unobserved();
}

void SetObserver(Observer* observer) {
  current = observer;
}

}  // namespace platform
