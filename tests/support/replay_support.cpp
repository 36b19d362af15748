// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Subprocess runs of the programs and a libpng reader for their shots.
#include "support/replay_support.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

// Runs the built programs as child processes and hands back their exit status, printed text and
// screen shots for tests to check. A script goes from RunHeadless through ProgramPath, which picks
// the native or the Windows build, to RunCommand, which starts the child and waits for it.
// GameFolder puts a program and its data in a folder of their own, so that a test can change data
// files without touching the build's. ReadShot loads a PNG as palette indices and colours. One
// environment variable switches path lookup, copying and path spelling to the Windows programs
// together.
extern char** environ;

namespace beluna::testing {

void ProgramTest::SetUp() {
#if BELUNA_SOFT_FLOAT
  GTEST_SKIP() << "the programs are the same for both test binaries";
#endif
}

void GameDataTest::SetUp() {
  // A skip in the base SetUp returns only from that function, so IsSkipped must be asked before
  // going on.
  ProgramTest::SetUp();
  if (IsSkipped()) return;
  if (!std::filesystem::exists(DataDir() / "intro.pcx"))
    GTEST_SKIP() << "the data directory is not built";
}

namespace {

// Empty when the variable is unset or set to an empty string; both select the native programs.
std::filesystem::path WindowsFolder() {
  const char* folder = std::getenv("BELUNA_TEST_WINDOWS_PROGRAMS");
  return folder != nullptr ? std::filesystem::path(folder) : std::filesystem::path();
}

}  // namespace

bool WindowsPrograms() { return !WindowsFolder().empty(); }

std::filesystem::path ProgramPath(const std::string& program) {
  // An absolute path is kept as it is: it gets no second ".exe" here, and joining it to the build
  // directory below yields the path itself.
  if (WindowsPrograms() && !std::filesystem::path(program).is_absolute()) {
    return WindowsFolder() / (program + ".exe");
  }
  return std::filesystem::path(BELUNA_BINARY_DIR) / program;
}

std::filesystem::path CopyProgram(const std::string& program, const std::filesystem::path& folder) {
  const std::filesystem::path source = ProgramPath(program);
  const std::filesystem::path copy = folder / source.filename();
  std::filesystem::copy_file(source, copy);
  // Windows looks for a program's DLLs in the program's own folder, so they have to move with it.
  if (WindowsPrograms()) {
    for (const auto& entry : std::filesystem::directory_iterator(WindowsFolder())) {
      if (entry.path().extension() == ".dll")
        std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
    }
  }
  return copy;
}

std::string ProgramsName(const std::filesystem::path& path) {
  if (!WindowsPrograms()) return path.string();
  // Wine shows the Unix root as drive Z, so /tmp/a.png becomes Z:\tmp\a.png.
  std::string name = "Z:" + path.string();
  std::replace(name.begin(), name.end(), '/', '\\');
  return name;
}

std::filesystem::path DataDir() { return std::filesystem::path(BELUNA_BINARY_DIR) / "data"; }

// A file that cannot be opened reads as an empty string, without a test failure.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Output goes to files, not pipes, so the child can write any amount while the parent just waits.
// An empty `environment` passes on the parent's; any other list replaces it whole. argv[0] must be
// a path, since posix_spawn does not search PATH.
RunResult RunCommand(const std::vector<std::string>& args,
                     const std::vector<std::string>& environment,
                     const std::filesystem::path& workDir) {
  TempDir scratch;
  const auto outPath = scratch / "stdout.txt";
  const auto errPath = scratch / "stderr.txt";
  std::vector<std::string> strings = args;
  // The Windows programs run under Wine.
  if (!strings.empty() && strings.front().ends_with(".exe"))
    strings.insert(strings.begin(), "/usr/bin/wine");
  // argv and envp point into the strings, so the vectors must not change from here until the
  // spawn.
  std::vector<char*> argv;
  for (auto& a : strings) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> variables = environment;
  std::vector<char*> envp;
  for (auto& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  const std::filesystem::path dir =
      workDir.empty() ? std::filesystem::path(BELUNA_BINARY_DIR) : workDir;
  // File actions run in the order added, so the change of directory comes after the output files
  // are opened.
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());

  RunResult result;
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(),
                  environment.empty() ? environ : envp.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // Death by a signal is reported as shells do: signal 11 gives 139.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  result.output = ReadFile(outPath);
  result.errors = ReadFile(errPath);
  return result;
}

RunResult RunHeadless(const std::string& program, const std::string& script,
                      const std::vector<std::string>& extraArgs,
                      const std::filesystem::path& workDir) {
  TempDir scratch;
  const auto scriptPath = scratch / "script.txt";
  // The temporary stream closes at the end of this statement, so the script is fully on disk
  // before the program starts.
  std::ofstream(scriptPath, std::ios::binary) << script;
  std::vector<std::string> args = {ProgramPath(program).string(), "--headless", "--script",
                                   scriptPath.string()};
  args.insert(args.end(), extraArgs.begin(), extraArgs.end());
  return RunCommand(args, {}, workDir);
}

Shot ReadShot(const std::filesystem::path& path) {
  Shot shot;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    ADD_FAILURE() << "cannot read " << path;
    return shot;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back here; the half-read shot is dropped and an empty one
  // returned.
  if (setjmp(png_jmpbuf(png))) {
    ADD_FAILURE() << "broken PNG " << path;
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return Shot{};
  }
  png_init_io(png, file);
  png_read_info(png, info);
  shot.width = static_cast<int>(png_get_image_width(png, info));
  shot.height = static_cast<int>(png_get_image_height(png, info));
  // These checks do not stop the read. The row buffers below hold one byte per pixel, which fits
  // 8-bit palette images.
  EXPECT_EQ(png_get_color_type(png, info), PNG_COLOR_TYPE_PALETTE);
  EXPECT_EQ(png_get_bit_depth(png, info), 8);
  png_colorp palette = nullptr;
  int entries = 0;
  // The palette belongs to libpng's structures, so its colours are copied before those are
  // destroyed.
  png_get_PLTE(png, info, &palette, &entries);
  for (int i = 0; i < entries; ++i)
    shot.palette.push_back({palette[i].red, palette[i].green, palette[i].blue});
  shot.pixels.resize(static_cast<std::size_t>(shot.width) * shot.height);
  for (int y = 0; y < shot.height; ++y)
    png_read_row(png, &shot.pixels[static_cast<std::size_t>(y) * shot.width], nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return shot;
}

// The initialiser copies into folder_, which must therefore be constructed before program_. The
// name kept includes ".exe" for a Windows program.
GameFolder::GameFolder(const std::string& program)
    : program_(CopyProgram(program, folder_.path()).filename().string()) {
  std::filesystem::copy(DataDir(), folder_ / "data", std::filesystem::copy_options::recursive);
}

std::filesystem::path GameFolder::Data(const std::string& name) const {
  return folder_ / "data" / name;
}

void GameFolder::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream(Data(name), std::ios::binary | std::ios::trunc) << bytes;
}

// Each entry is a relative path and a size, with 0 for directories, such as "data 0". Comparing
// two listings shows files added, removed or resized, but not a change that keeps the size.
std::set<std::string> GameFolder::Listing() const {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.path())) {
    names.insert(std::filesystem::relative(entry.path(), folder_.path()).string() + " " +
                 std::to_string(entry.is_regular_file() ? entry.file_size() : 0));
  }
  return names;
}

RunResult GameFolder::Run(const std::string& script,
                          const std::vector<std::string>& extraArgs) const {
  // Passing the copy's full path keeps ProgramPath from choosing the build's own program.
  return RunHeadless((folder_ / program_).string(), script, extraArgs, folder_.path());
}

}  // namespace beluna::testing
