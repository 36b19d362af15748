// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Measures the window's frame pacing: opens the game window, waits tick by
// tick through the same idle call the game uses, and reports the intervals
// between clock changes against the tick period 65536 / 1193182 s.
//
//   frame_interval [seconds]      (default 60; run under Xvfb on a server)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "hosts/sdl/sdl_machine.hpp"
#include "platform/services/machine.hpp"
#include "platform/services/services.hpp"

int main(int argc, char** argv) {
  using namespace beluna;
  using Clock = std::chrono::steady_clock;
  const double seconds = argc > 1 ? std::atof(argv[1]) : 60.0;
  std::string error;
  auto machine = CreateSdlMachine(WindowOptions{}, error);
  if (!machine) {
    std::fprintf(stderr, "frame_interval: %s\n", error.c_str());
    return 1;
  }
  InstallMachine(machine.get());
  ResetServices();
  machine->Start();  // as a run begins: the clock starts
  std::vector<double> intervals;
  auto last = Clock::now();
  const auto end = last + std::chrono::duration<double>(seconds);
  const std::clock_t cpuStart = std::clock();
  Single shown = ReadClock();
  while (Clock::now() < end) {
    while (ReadClock() == shown) Idle();
    shown = ReadClock();
    TheScreen().changed = true;  // present every frame, as the game does
    const auto now = Clock::now();
    intervals.push_back(std::chrono::duration<double>(now - last).count());
    last = now;
  }
  const double cpu = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  InstallMachine(nullptr);
  intervals.erase(intervals.begin());  // the first one starts mid-tick
  const double period = 65536.0 / 1193182.0;
  double sum = 0, sq = 0;
  for (double v : intervals) sum += v;
  const double mean = sum / intervals.size();
  for (double v : intervals) sq += (v - mean) * (v - mean);
  std::sort(intervals.begin(), intervals.end());
  std::printf("frames %zu  mean %.6f s  (tick %.6f s, ratio %.5f)  sd %.6f s  min %.6f  max %.6f\n",
              intervals.size(), mean, period, mean / period, std::sqrt(sq / intervals.size()),
              intervals.front(), intervals.back());
  std::printf("cpu %.2f s of %.1f s = %.2f %% of one core\n", cpu, seconds, 100.0 * cpu / seconds);
  return 0;
}
