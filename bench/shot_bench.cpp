// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// One PNG shot of the busiest real frame of play, written as shots are,
// beside the same shot at zlib's default deflate level; and the window's
// screenshot of it, 1600 x 1200 (which must take far less than the 55 ms
// tick it is taken in), beside the shot.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/busiest_frame.hpp"
#include "bench/ratio.hpp"
#include "hosts/common/shots/png_shot.hpp"
#include "platform/services/machine.hpp"

namespace beluna {
namespace {

void BM_PngShot(benchmark::State& state, int deflateLevel, ShotScale scale) {
  if (!ReachTheBusiestFrame()) {
    state.SkipWithError("the won session did not play: is the data directory built?");
    return;
  }
  const std::string name = "beluna-bench-shot-" + std::to_string(::getpid()) + ".png";
  const std::string path = (std::filesystem::temp_directory_path() / name).string();
  std::string error;
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || !WritePngFile(fd, TheScreen(), scale, deflateLevel, error)) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  state.SetLabel(std::to_string(std::filesystem::file_size(path)) + " bytes");
  std::filesystem::remove(path);
}
BENCHMARK_CAPTURE(BM_PngShot, as_shots_are, kShotDeflateLevel, ShotScale{})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PngShot, zlib_default, Z_DEFAULT_COMPRESSION, ShotScale{})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PngShot, window_screenshot, kShotDeflateLevel, ShotScale{5, 6})
    ->Unit(benchmark::kMicrosecond);

BELUNA_RATIO("BM_PngShot/as_shots_are", "BM_PngShot/zlib_default");
BELUNA_RATIO("BM_PngShot/window_screenshot", "BM_PngShot/as_shots_are");

}  // namespace
}  // namespace beluna
