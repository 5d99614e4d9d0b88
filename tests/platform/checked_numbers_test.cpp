#include <gtest/gtest.h>

#include <functional>

#include "platform/checked_array.h"
#include "platform/int16.h"

using platform::ErrorCode;
using platform::Int16;
using platform::RuntimeError;

namespace {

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
        Int16 a = 6554;
        (void)(a * 5);
      },
      [] {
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

TEST(CheckedArrayTest, IndexOutsideTheBoundsRaises) {
  platform::FixedArray<int, 5> fixed;
  platform::GrowableArray<int> growable;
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
  growable.Redim(1);
  EXPECT_EQ(growable[0], 0);
}
