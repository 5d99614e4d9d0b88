// The game's 16-bit signed integer: every result outside -32768..32767 raises the
// overflow run-time error instead of wrapping.
#pragma once

#include <cstdint>

#include "platform/runtime_error.h"

namespace platform {

class Int16 {
 public:
  constexpr Int16() = default;
  // Implicit on purpose: literals and 32-bit results are checked as they come in.
  constexpr Int16(int32_t v) : v_(Check(v)) {}  // NOLINT(google-explicit-constructor)

  constexpr int16_t value() const { return v_; }
  explicit constexpr operator int32_t() const { return v_; }

  friend constexpr Int16 operator+(Int16 a, Int16 b) { return Int16(int32_t{a.v_} + b.v_); }
  friend constexpr Int16 operator-(Int16 a, Int16 b) { return Int16(int32_t{a.v_} - b.v_); }
  friend constexpr Int16 operator*(Int16 a, Int16 b) { return Int16(int32_t{a.v_} * b.v_); }
  // Integer division with the remainder dropped (the "\" of the game's rules).
  friend constexpr Int16 operator/(Int16 a, Int16 b) {
    if (b.v_ == 0) RaiseDivisionByZero();
    return Int16(int32_t{a.v_} / b.v_);
  }
  constexpr Int16 operator-() const { return Int16(-int32_t{v_}); }

  constexpr Int16& operator+=(Int16 b) { return *this = *this + b; }
  constexpr Int16& operator-=(Int16 b) { return *this = *this - b; }
  constexpr Int16& operator++() { return *this += 1; }
  constexpr Int16& operator--() { return *this -= 1; }

  friend constexpr bool operator==(Int16 a, Int16 b) { return a.v_ == b.v_; }
  friend constexpr auto operator<=>(Int16 a, Int16 b) { return a.v_ <=> b.v_; }

 private:
  static constexpr int16_t Check(int32_t v) {
    if (v < -32768 || v > 32767) RaiseOverflow();
    return static_cast<int16_t>(v);
  }
  [[noreturn]] static void RaiseDivisionByZero() {
    throw RuntimeError(ErrorCode::kOverflow, "Division by zero");
  }
  int16_t v_ = 0;
};

}  // namespace platform
