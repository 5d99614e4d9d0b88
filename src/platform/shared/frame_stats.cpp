/*
 * Collects the time of each shown frame and turns it into a text report. NotePresent stores two
 * series in milliseconds, the cost of showing a frame and the gap since the previous one, and
 * Report reduces each to its median and worst. CPU time is measured separately and passed in by
 * the caller.
 */
#include "platform/shared/frame_stats.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <sys/resource.h>
#endif

#include <algorithm>
#include <cstdio>

namespace platform {
namespace {

// Takes a copy because nth_element reorders it. For an even count the other middle value is the
// largest of those left before `middle`: {4, 1, 3, 2} gives (3 + 2) / 2 = 2.5.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  if (values.size() % 2 == 1) return *middle;
  return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

double Worst(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

std::string Line(const char* name, double value, const char* format) {
  char text[96];
  std::snprintf(text, sizeof text, format, value);
  return std::string(name) + ": " + text + "\n";
}

}  // namespace

void FrameStats::NotePresent(double begin, double end) {
  showing_.push_back((end - begin) * 1000);
  if (firstShown_ < 0) firstShown_ = end;
  // A negative lastShown_ means there is no frame to measure from, at the start or after a hold.
  // Ends at 1.000 s and 1.016 s add a period of 16 ms.
  if (lastShown_ >= 0) periods_.push_back((end - lastShown_) * 1000);
  lastShown_ = end;
}

std::string FrameStats::Report(double cpuSeconds) const {
  std::string text;
  text += Line("frames shown", static_cast<double>(showing_.size()), "%.0f");
  text += Line("frame period median", Median(periods_), "%.1f ms");
  text += Line("frame period worst", Worst(periods_), "%.1f ms");
  text += Line("showing a frame median", Median(showing_), "%.2f ms");
  text += Line("showing a frame worst", Worst(showing_), "%.2f ms");
  text += Line("cpu seconds", cpuSeconds, "%.3f s");
  // With no frame shown yet this reports 0 rather than a time worked out from the -1 marker.
  text += Line("first frame after start", firstShown_ < 0 ? 0 : (firstShown_ - start_) * 1000,
               "%.0f ms");
  return text;
}

double ProcessCpuSeconds() {
#ifdef _WIN32
  FILETIME created, ended, kernel, user;
  if (GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user) == 0) return 0;
  auto seconds = [](const FILETIME& t) {
    // The two 32-bit halves form one count: 15,000,000 units become 1.5 s.
    return static_cast<double>((static_cast<uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime) /
           1e7;  // 100 ns units
  };
  return seconds(kernel) + seconds(user);
#else
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
#endif
}

}  // namespace platform
