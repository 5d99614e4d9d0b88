// The game's 16-bit signed integer: every result outside -32768..32767 raises the
// overflow run-time error instead of wrapping.
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "platform/runtime/runtime_error.h"

namespace platform {

// Integers whose every value an int32_t holds: these convert to Int16 implicitly,
// checked against its range. Anything wider, unsigned 32-bit or floating says how
// it converts by calling Int16::Checked or Int16::Truncated.
template <typename T>
concept NarrowInteger =
    std::integral<T> && !std::same_as<T, bool> &&
    (std::signed_integral<T> ? sizeof(T) <= sizeof(int32_t) : sizeof(T) < sizeof(int32_t));

class Int16 {
 public:
  constexpr Int16() = default;
  // Implicit on purpose: literals and 32-bit results are checked as they come in.
  template <NarrowInteger T>
  constexpr Int16(T v) : v_(Check(int32_t{v})) {}  // NOLINT(google-explicit-constructor)
  template <typename T>
  requires(std::is_arithmetic_v<T> && !NarrowInteger<T>) Int16(T)
  = delete;

  // A wide integer, raising overflow when it lies outside the range.
  static constexpr Int16 Checked(int64_t v) {
    if (v < -32768 || v > 32767) RaiseOverflow();
    return Int16(static_cast<int32_t>(v));
  }
  // A floating value with its fraction dropped (toward zero), raising overflow
  // when what is left lies outside the range or the value is not a number.
  static constexpr Int16 Truncated(double v) {
    if (!(v > -32769.0 && v < 32768.0)) RaiseOverflow();
    return Int16(static_cast<int32_t>(v));
  }

  constexpr int16_t value() const { return v_; }
  explicit constexpr operator int32_t() const { return v_; }

  friend constexpr Int16 operator+(Int16 a, Int16 b) { return Int16(int32_t{a.v_} + b.v_); }
  friend constexpr Int16 operator-(Int16 a, Int16 b) { return Int16(int32_t{a.v_} - b.v_); }
  friend constexpr Int16 operator*(Int16 a, Int16 b) { return Int16(int32_t{a.v_} * b.v_); }
  // Integer division: the quotient truncated toward zero, the remainder dropped.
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
