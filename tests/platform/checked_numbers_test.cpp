/*
 * Checks that Int16 and the checked arrays raise a RuntimeError with the expected code where a
 * result leaves 16 bits or an index leaves the bounds. The failing operations are written as
 * lambdas and given to CodeOf, which turns the exception into a code to compare. The rules for
 * implicit conversion are held by static_asserts, so breaking one stops the build before a test
 * can run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "platform/runtime/checked_array.h"
#include "platform/runtime/int16.h"

using platform::ErrorCode;
using platform::Int16;
using platform::RuntimeError;

namespace {

// Returns the code of the RuntimeError that f raises. When f returns normally the failure is
// recorded at once, and the kCallFailed returned then differs from the codes expected here, so the
// caller's comparison fails as well. An exception of another type passes through.
ErrorCode CodeOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const RuntimeError& e) {
    return e.code();
  }
  ADD_FAILURE() << "no run-time error was raised";
  return ErrorCode::kCallFailed;
}

}  // namespace

TEST(Int16Test, ResultsOutsideSixteenBitsRaiseOverflow) {
  const std::function<void()> overflows[] = {
      [] {
        Int16 a = 32767;
        ++a;
      },
      [] {
        Int16 a = -32768;
        --a;
      },
      [] {
        // 6554 * 5 is 32770, three past the limit; the next test takes 6553 * 5 = 32765, the
        // largest product with 5 that fits.
        Int16 a = 6554;
        (void)(a * 5);
      },
      [] {
        // The range is lopsided: -32768 fits, but its negation 32768 does not.
        Int16 a = -32768;
        (void)(-a);
      },
      [] {
        Int16 a = 20000;
        a += 20000;
      },
      [] { (void)Int16(40000); },
      [] { (void)(Int16(1) / Int16(0)); },
  };
  // Division by zero is in the list too: it is expected to raise kOverflow, not a code of its own.
  for (const auto& f : overflows) EXPECT_EQ(CodeOf(f), ErrorCode::kOverflow);
}

TEST(Int16Test, ArithmeticAtTheLimitsStaysExact) {
  Int16 a = 32766;
  ++a;
  EXPECT_EQ(a.value(), 32767);
  EXPECT_EQ((Int16(6553) * 5).value(), 32765);
  EXPECT_EQ((Int16(-7) / 2).value(), -3);  // the remainder is dropped toward zero
  EXPECT_EQ((Int16(19) / 2).value(), 9);
  EXPECT_TRUE(Int16(-1) < 0);
}

// Only integers that an int32_t holds whole convert without a word; a fraction or
// a wide value must say how it converts.
static_assert(std::is_convertible_v<int32_t, Int16>);
static_assert(std::is_convertible_v<int16_t, Int16>);
static_assert(std::is_convertible_v<int8_t, Int16>);
static_assert(std::is_convertible_v<uint16_t, Int16>);
static_assert(std::is_convertible_v<uint8_t, Int16>);
static_assert(!std::is_convertible_v<double, Int16>);
static_assert(!std::is_convertible_v<float, Int16>);
static_assert(!std::is_convertible_v<int64_t, Int16>);
static_assert(!std::is_convertible_v<long long, Int16>);
static_assert(!std::is_convertible_v<uint32_t, Int16>);
static_assert(!std::is_convertible_v<uint64_t, Int16>);
static_assert(!std::is_convertible_v<bool, Int16>);
static_assert(!std::is_constructible_v<Int16, double>, "not even written out as a cast");

TEST(Int16Test, WideAndFloatingValuesConvertOnlyByNameAndStillRaiseOutsideTheRange) {
  struct Truncation {
    double in;
    int out;
  };
  // The fraction goes before the range is judged, so -32768.99 is accepted as -32768 although it
  // lies below the lowest value.
  const Truncation truncations[] = {
      {2.7, 2}, {-2.7, -2}, {0.5, 0}, {32767.99, 32767}, {-32768.99, -32768},
  };
  for (const auto& t : truncations) EXPECT_EQ(Int16::Truncated(t.in).value(), t.out) << t.in;
  // NaN compares false with both limits, so a check that only asks "too small?" or "too large?"
  // would let it through.
  for (const double bad : {32768.0, -32769.0, 1e10, std::nan("")}) {
    EXPECT_EQ(CodeOf([bad] { (void)Int16::Truncated(bad); }), ErrorCode::kOverflow) << bad;
  }
  EXPECT_EQ(Int16::Checked(int64_t{-32768}).value(), -32768);
  EXPECT_EQ(Int16::Checked(int64_t{32767}).value(), 32767);
  // The low 32 bits of int64_t{1} << 32 are zero, so narrowing before the check would turn it into
  // an acceptable 0.
  for (const int64_t bad : {int64_t{32768}, int64_t{-32769}, int64_t{1} << 32, INT64_MIN}) {
    EXPECT_EQ(CodeOf([bad] { (void)Int16::Checked(bad); }), ErrorCode::kOverflow) << bad;
  }
}

TEST(CheckedArrayTest, IndexOutsideTheBoundsRaises) {
  platform::FixedArray<int, 5> fixed;
  platform::GrowableArray<int> growable;
  // Redim takes a count, not an upper bound: after Redim(1) only index 0 is valid, and after
  // RedimPreserve(3) the upper bound is 2.
  growable.Redim(1);
  fixed[4] = 7;
  EXPECT_EQ(fixed[Int16(4)], 7);
  EXPECT_EQ(CodeOf([&] { (void)fixed[5]; }), ErrorCode::kSubscriptOutOfRange);
  EXPECT_EQ(CodeOf([&] { (void)fixed[-1]; }), ErrorCode::kSubscriptOutOfRange);
  EXPECT_EQ(CodeOf([&] { (void)growable[1]; }), ErrorCode::kSubscriptOutOfRange);
  growable[0] = 3;
  growable.RedimPreserve(3);
  EXPECT_EQ(growable[0], 3);
  EXPECT_EQ(growable.UpperBound(), 2);
  // Plain Redim keeps nothing, so the 3 stored at index 0 must have become 0.
  growable.Redim(1);
  EXPECT_EQ(growable[0], 0);
}
