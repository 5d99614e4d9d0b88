// Figures for the Windows host: the period between the game's flips and the CPU
// that the frame wait takes, over 50 frames that each change the whole picture.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "media/ddraw.h"
#include "platform/host.h"
#include "platform/system.h"

namespace {

// A FILETIME counts units of 100 ns in two 32-bit halves; joined into 64 bits, 10,000,000 of them
// make one second.
double Seconds(const FILETIME& time) {
  ULARGE_INTEGER value;
  value.LowPart = time.dwLowDateTime;
  value.HighPart = time.dwHighDateTime;
  return static_cast<double>(value.QuadPart) / 1e7;
}

// Kernel and user time summed over the threads of the process, so work on several cores can add up
// to more than the time that passed.
double CpuSeconds() {
  FILETIME created, ended, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
  return Seconds(kernel) + Seconds(user);
}

double Now() {
  LARGE_INTEGER count, frequency;
  QueryPerformanceCounter(&count);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace

int main() {
  constexpr int kFrames = 50;
  const auto host = platform::CreateGameHost({});
  platform::SetHost(host.get());
  host->CreateForm({});
  DDraw::InitDirectDraw(platform::FormWindowHandle());
  platform::ShowForm();
  DDraw::FlipFrame();
  // The first stamp follows a flip made before the loop, so 50 frames give 51 stamps and 50 full
  // periods.
  std::vector<double> flips{Now()};
  const double cpuBefore = CpuSeconds();
  for (int frame = 1; frame <= kFrames; ++frame) {
    // Frames 1 to 50 fill with indices 21 to 70, so no frame repeats the colour of the one before.
    platform::FillRect(*DDraw::BackBuffer, {0, 0, 800, 600},
                       static_cast<uint8_t>(frame % 200 + 20));
    DDraw::FlipFrame();
    // Stamped as soon as the flip returns; clearing and pumping messages count towards the next
    // period.
    flips.push_back(Now());
    DDraw::ClearBackBuffer();
    platform::PumpMessages();
  }
  const double cpu = CpuSeconds() - cpuBefore;
  std::vector<double> periods;
  for (std::size_t i = 1; i < flips.size(); ++i) periods.push_back((flips[i] - flips[i - 1]) * 1e3);
  const double wall = flips.back() - flips.front();
  // The CPU figure is a share of one core: 0.25 s of CPU over 5 s prints as 5.0%.
  std::printf("frame period over %d frames: mean %.2f ms, min %.2f ms, max %.2f ms; CPU %.1f%%\n",
              kFrames, wall * 1e3 / kFrames, *std::min_element(periods.begin(), periods.end()),
              *std::max_element(periods.begin(), periods.end()), 100 * cpu / wall);
  DDraw::ShutdownDirectDraw(platform::FormWindowHandle());
  platform::SetHost(nullptr);
  return 0;
}
