/*
 * Each function throws a RuntimeError pairing a fixed code with its text, so control never returns
 * to the caller.
 */
#include "platform/runtime/runtime_error.h"

namespace platform {

// Int16's division by zero shares code 6; only the text differs.
void RaiseOverflow() {
  throw RuntimeError(ErrorCode::kOverflow, "Overflow");
}

void RaiseSubscriptOutOfRange() {
  throw RuntimeError(ErrorCode::kSubscriptOutOfRange, "Subscript out of range");
}

void RaiseCallFailed(const std::string& what) {
  throw RuntimeError(ErrorCode::kCallFailed, what);
}

// The code stays 53 whatever `why` says.
void RaiseFileError(const std::string& path, const std::string& why) {
  throw RuntimeError(ErrorCode::kFileNotFound, path + ": " + why);
}

void RaiseOutOfMemory(const std::string& path) {
  throw RuntimeError(ErrorCode::kOutOfMemory, path + ": out of memory while reading it");
}

}  // namespace platform
