// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The README's example scripts, run as they stand: a reader who copies one
// gets a run that ends well and writes the shots it names.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/headless/replay_script.hpp"
#include "replay_support.hpp"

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
    if (first != std::string::npos && line[first] != '#' && !std::isdigit(static_cast<unsigned char>(line[first]))) {
      script = false;
    }
    block += line + "\n";
  }
  return scripts;
}

class ReadmeExamples : public GameDataTest {};

TEST_F(ReadmeExamples, EveryScriptRunsAndWritesItsShots) {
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
      if (command.kind == ReplayCommand::Kind::Shot) {
        EXPECT_TRUE(fs::exists(game.path() / command.argument)) << command.argument;
      }
    }
  }
}

}  // namespace
}  // namespace beluna::testing
