/*
 * Holds the fixed table from controller buttons to key codes.
 */
#include "platform/pad_map.h"

#include "platform/key_table.h"

namespace platform {
namespace {

constexpr PadButtonKey kPadButtonKeys[] = {
    {PadButton::kDpadUp, kKeyUp}, {PadButton::kDpadDown, kKeyDown}, {PadButton::kA, kKeySpace},
    {PadButton::kStart, kKeyF1},  {PadButton::kBack, kKeyEscape},   {PadButton::kY, kKeyY},
    {PadButton::kB, kKeyN},
};

}  // namespace

// The span views a static array, so it stays valid after the call.
std::span<const PadButtonKey> PadButtonKeys() {
  return kPadButtonKeys;
}

}  // namespace platform
