// Arrays with lower bound 0 whose out-of-range index raises the subscript run-time error.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/runtime/int16.h"
#include "platform/runtime/runtime_error.h"

namespace platform {

// Both index forms end in the int32_t operator and its Checked call, so the bounds test stands in
// one place.
template <typename T, std::size_t N>
class FixedArray {
 public:
  T& operator[](int32_t i) { return items_[Checked(i)]; }
  const T& operator[](int32_t i) const { return items_[Checked(i)]; }
  // Int16 converts to int32_t only explicitly; the widened index picks the int32_t overload, so
  // this does not call itself.
  T& operator[](Int16 i) { return (*this)[int32_t{i.value()}]; }
  const T& operator[](Int16 i) const { return (*this)[int32_t{i.value()}]; }
  // The highest valid index, not the count: N = 10 gives 9.
  static constexpr int32_t UpperBound() { return static_cast<int32_t>(N) - 1; }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  static std::size_t Checked(int32_t i) {
    // Tested before the cast, because a negative index would turn into a huge std::size_t. The
    // raise throws, so no bad index reaches items_.
    if (i < 0 || i >= static_cast<int32_t>(N)) RaiseSubscriptOutOfRange();
    return static_cast<std::size_t>(i);
  }
  // The braces value-initialise the elements, so numbers start at zero.
  std::array<T, N> items_{};
};

// A growable array; its upper bound is its length minus one (-1 when empty).
template <typename T>
class GrowableArray {
 public:
  // The reference points into the vector: Redim, Erase or a RedimPreserve that reallocates leaves
  // it dangling.
  T& operator[](int32_t i) { return items_[Checked(i)]; }
  const T& operator[](int32_t i) const { return items_[Checked(i)]; }
  T& operator[](Int16 i) { return (*this)[int32_t{i.value()}]; }
  const T& operator[](Int16 i) const { return (*this)[int32_t{i.value()}]; }
  int32_t UpperBound() const { return static_cast<int32_t>(items_.size()) - 1; }
  int32_t Length() const { return static_cast<int32_t>(items_.size()); }
  // Discards the contents: `count` fresh elements.
  void Redim(int32_t count) { items_.assign(static_cast<std::size_t>(count), T{}); }
  // Keeps every element; new ones start fresh.
  void RedimPreserve(int32_t count) { items_.resize(static_cast<std::size_t>(count)); }
  void Erase() { items_.clear(); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::size_t Checked(int32_t i) const {
    // The length is read on every call, so the bound follows the latest resize; an empty array
    // refuses every index.
    if (i < 0 || i >= static_cast<int32_t>(items_.size())) RaiseSubscriptOutOfRange();
    return static_cast<std::size_t>(i);
  }
  std::vector<T> items_;
};

}  // namespace platform
