// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The built programs as whole processes, each run waited for and timed by
// the processor time it took (user and system, from wait4), which a busy
// machine disturbs less than the time on the wall:
// - a headless run's start-up, from exec to the intro's first frame (a
//   script that quits at tick 1), beside an empty C++ program, the floor of
//   starting any process;
// - the replay suite's won session (over a thousand frames of play, with
//   its shots and its sound written to a WAV file) in beluna-emu beside
//   beluna, the two run by turns.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/ratio.hpp"

namespace {

namespace fs = std::filesystem;

// A scratch folder in memory where the machine has one (/dev/shm), so that
// what the runs write costs them no disk work.
class Scratch {
 public:
  Scratch() {
    std::error_code error;
    const fs::path base =
        fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "beluna-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~Scratch() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Runs `args` in `dir` with its output thrown away; its exit status, and in
// `seconds` the processor time it took.
int Run(std::vector<std::string> args, const fs::path& dir, double& seconds) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  pid_t pid = 0;
  int status = -1;
  rusage usage{};
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    wait4(pid, &status, 0, &usage);
  }
  seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
            static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  posix_spawn_file_actions_destroy(&actions);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void RunEach(benchmark::State& state, const std::vector<std::string>& args, const fs::path& dir) {
  for (auto _ : state) {
    double seconds = 0;
    if (Run(args, dir, seconds) != 0) {
      state.SkipWithError(("failed: " + args[0]).c_str());
      break;
    }
    state.SetIterationTime(seconds);
  }
}

const std::string kBuild = BELUNA_BINARY_DIR;

void BM_EmptyProcess(benchmark::State& state) {
  const Scratch scratch;
  RunEach(state, {kBuild + "/bench/empty_program"}, scratch.path());
}
BENCHMARK(BM_EmptyProcess)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HeadlessStartUp(benchmark::State& state) {
  const Scratch scratch;
  std::ofstream(scratch.path() / "quit.txt") << "1 quit\n";
  RunEach(state,
          {kBuild + "/beluna", "--headless", "--script", "quit.txt", "--data", kBuild + "/data"},
          scratch.path());
}
BENCHMARK(BM_HeadlessStartUp)->UseManualTime()->Unit(benchmark::kMillisecond);

// beluna-emu beside beluna on the won session, the two run by turns (now
// one first, now the other) so that the machine's changing load falls on
// both alike: the time is beluna-emu's, the counter emu_per_beluna the
// ratio of the two programs' times, beluna_ms beluna's.
void BM_WonReplayPaired(benchmark::State& state) {
  const Scratch scratch;
  // Each program writes its shots and sound in a folder of its own.
  for (const char* program : {"beluna", "beluna-emu"})
    fs::create_directory(scratch.path() / program);
  const auto args = [](const char* program) {
    const std::string path = kBuild + "/" + program, data = kBuild + "/data";
    const std::string script = BELUNA_SOURCE_DIR "/tests/replays/won.txt";
    return std::vector<std::string>{path,       "--headless", "--script",  script,   "--start",
                                    "12:00:11", "--audio",    "audio.wav", "--data", data};
  };
  double emu = 0, hardware = 0;
  bool emuFirst = false;
  for (auto _ : state) {
    double times[2] = {0, 0};  // beluna, beluna-emu
    for (int turn = 0; turn < 2; ++turn) {
      const int which = (turn == 0) == emuFirst ? 1 : 0;
      const char* program = which == 1 ? "beluna-emu" : "beluna";
      // A run writes only files it makes: the last run's go first.
      for (const auto& entry : fs::directory_iterator(scratch.path() / program))
        fs::remove(entry.path());
      if (Run(args(program), scratch.path() / program, times[which]) != 0) {
        state.SkipWithError("a replay failed");
        return;
      }
    }
    emuFirst = !emuFirst;
    hardware += times[0];
    emu += times[1];
    state.SetIterationTime(times[1]);
  }
  state.counters["emu_per_beluna"] = emu / hardware;
  state.counters["beluna_ms"] =
      benchmark::Counter(hardware * 1e3, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WonReplayPaired)->UseManualTime()->Unit(benchmark::kMillisecond);

BELUNA_RATIO("BM_HeadlessStartUp", "BM_EmptyProcess");

}  // namespace
