// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The README's example scripts, run as they stand: a reader who copies one
// gets a run that ends well, and each shot shows what its comment says.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/common/replay/replay_script.hpp"
#include "platform/services/machine.hpp"
#include "support/content_support.hpp"
#include "support/menu_replay_support.hpp"
#include "support/pcx_files.hpp"
#include "support/replay_support.hpp"

namespace beluna::testing {
namespace {

namespace fs = std::filesystem;

// The fenced blocks of the README whose every line is blank, a comment or
// begins with a tick number: the replay scripts it shows.
std::vector<std::string> ExampleScripts() {
  std::istringstream readme(ReadFile(fs::path(BELUNA_SOURCE_DIR) / "README.md"));
  std::vector<std::string> scripts;
  std::string line, block;
  bool inBlock = false, script = true;
  while (std::getline(readme, line)) {
    if (line.rfind("```", 0) == 0) {
      if (inBlock && script && !block.empty()) scripts.push_back(block);
      inBlock = !inBlock;
      block.clear();
      script = true;
      continue;
    }
    if (!inBlock) continue;
    const std::size_t first = line.find_first_not_of(' ');
    if (first != std::string::npos && line[first] != '#' &&
        !std::isdigit(static_cast<unsigned char>(line[first]))) {
      script = false;
    }
    block += line + "\n";
  }
  return scripts;
}

// The comment after a command on line `number` (from 1) of `script`.
std::string CommentOn(const std::string& script, int number) {
  std::istringstream lines(script);
  std::string line;
  for (int i = 0; i < number; ++i) std::getline(lines, line);
  const std::size_t mark = line.find('#');
  if (mark == std::string::npos) return "";
  const std::size_t first = line.find_first_not_of(' ', mark + 1);
  return first == std::string::npos ? "" : line.substr(first);
}

bool ShowsTheMenu(const Shot& shot) { return CursorItem(shot) == 1; }

// Some frame of the fireball's strip drawn whole, either way round, anywhere
// on the screen.
bool ShowsAFireball(const Shot& shot) {
  std::string error;
  const PcxPicture strip = ReadPcx(DataDir() / "fireball.pcx", error);
  EXPECT_EQ(error, "");
  if (!error.empty()) return false;
  const int frames = FramesOf("fireball");
  const int frameWidth = strip.width / frames;
  const std::uint8_t clear = strip.At(0, 0);
  const auto drawnAt = [&](int frame, bool mirrored, int x, int y) {
    for (int row = 0; row < strip.height; ++row) {
      for (int col = 0; col < frameWidth; ++col) {
        const std::uint8_t index = strip.At(frame * frameWidth + col, row);
        if (index == clear) continue;
        const auto c = strip.Colour6(index);
        const std::array<std::uint8_t, 3> want = {WidenComponent(c[0]), WidenComponent(c[1]),
                                                  WidenComponent(c[2])};
        const int sx = x + (mirrored ? frameWidth - 1 - col : col);
        if (shot.palette[shot.At(sx, y + row)] != want) return false;
      }
    }
    return true;
  };
  for (int y = 0; y + strip.height <= shot.height; ++y) {
    for (int x = 0; x + frameWidth <= shot.width; ++x) {
      for (int frame = 0; frame < frames; ++frame) {
        if (drawnAt(frame, false, x, y) || drawnAt(frame, true, x, y)) return true;
      }
    }
  }
  return false;
}

// What a shot's comment may say it shows, and how a test sees it.
struct Showing {
  std::string_view comment;
  bool (*shows)(const Shot&);
};
constexpr Showing kShowings[] = {
    {"the menu", &ShowsTheMenu},
    {"a fireball in flight", &ShowsAFireball},
};

class ReadmeExamples : public GameDataTest {};

TEST_F(ReadmeExamples, EveryScriptRunsAndEachShotShowsWhatItsCommentSays) {
  const std::vector<std::string> scripts = ExampleScripts();
  ASSERT_FALSE(scripts.empty()) << "the README shows no script";
  for (const std::string& script : scripts) {
    SCOPED_TRACE(script);
    const ReplayScript parsed = ParseReplayScript(script);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    GameFolder game;
    const RunResult run = game.Run(script);
    EXPECT_EQ(run.status, 0) << run.errors;
    for (const ReplayCommand& command : parsed.commands) {
      if (command.kind != ReplayCommand::Kind::Shot) continue;
      const std::string comment = CommentOn(script, command.line);
      const Showing* showing = nullptr;
      for (const Showing& s : kShowings) {
        if (s.comment == comment) showing = &s;
      }
      if (showing == nullptr) {
        ADD_FAILURE() << command.argument << ": its comment '" << comment
                      << "' is none of those this test knows how to see";
        continue;
      }
      ASSERT_TRUE(fs::exists(game.path() / command.argument)) << command.argument;
      EXPECT_TRUE(showing->shows(ReadShot(game.path() / command.argument)))
          << command.argument << " does not show " << comment;
    }
  }
}

}  // namespace
}  // namespace beluna::testing
