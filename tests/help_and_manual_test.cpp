// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// What --help, --version, the manual page and the README tell a player:
// the same options and the same keys (the README's key table is the one
// the others follow), and a manual page that renders without a warning.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "replay_support.hpp"

namespace beluna::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = BELUNA_SOURCE_DIR;

class HelpAndManual : public ProgramTest {};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// The rows of the README's key table: where, and the key.
std::vector<std::pair<std::string, std::string>> ReadmeKeys() {
  std::vector<std::pair<std::string, std::string>> rows;
  bool inKeys = false;
  for (const std::string& line : Lines(ReadFile(kSource / "README.md"))) {
    if (line.rfind("#", 0) == 0) inKeys = line == "## Keys";
    if (!inKeys || line.rfind("| ", 0) != 0 || line.rfind("| where ", 0) == 0) continue;
    const std::size_t second = line.find(" | ", 2);
    const std::size_t third = line.find(" | ", second + 3);
    rows.emplace_back(line.substr(2, second - 2), line.substr(second + 3, third - second - 3));
  }
  return rows;
}

// True when a line of `text` names `where` and then `key`, as a key table's
// row does.
bool HasKeyRow(const std::string& text, const std::string& where, const std::string& key) {
  for (const std::string& line : Lines(text)) {
    const std::size_t at = line.find(where);
    if (at != std::string::npos && at < 10 && line.find(key, at + where.size()) != std::string::npos) {
      return true;
    }
  }
  return false;
}

// The options that --help lists, in the first column of its option lines.
std::set<std::string> HelpOptions(const std::string& help) {
  std::set<std::string> options;
  for (const std::string& line : Lines(help)) {
    if (line.rfind("  -", 0) != 0) continue;
    std::istringstream names(line.substr(2, line.find(' ', 2) - 2));
    for (std::string name; std::getline(names, name, ',');) options.insert(name);
  }
  return options;
}

std::string Help() {
  const RunResult run = RunCommand({ProgramPath("beluna").string(), "--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "");
  return run.output;
}

// A program on the PATH, or "" when there is none.
std::string FindTool(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "/usr/bin:/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (fs::exists(fs::path(folder) / name)) return (fs::path(folder) / name).string();
  }
  return "";
}

TEST_F(HelpAndManual, HelpListsTheOptionsTheKeysAndTheFiles) {
  const RunResult run = RunCommand({ProgramPath("beluna").string(), "--help"},
                                   {"HOME=/home/ann", "XDG_CONFIG_HOME=/home/ann/.cfg"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(HelpOptions(run.output),
            (std::set<std::string>{"-h", "--help", "--version", "--data", "--fullscreen",
                                   "--window", "--volume", "--mute", "--record", "--play",
                                   "--headless", "--script", "--audio", "--shots", "--start",
                                   "--max-ticks"}));
  const auto keys = ReadmeKeys();
  ASSERT_GE(keys.size(), 10u);
  for (const auto& [where, key] : keys) {
    EXPECT_TRUE(HasKeyRow(run.output, where, key)) << where << " | " << key;
  }
  // The files: each folder searched for the data, and the settings file.
  EXPECT_NE(run.output.find("    " + std::string(BELUNA_BINARY_DIR) + "\n"), std::string::npos);
  EXPECT_NE(run.output.find("    " BELUNA_INSTALLED_DATA_PARENT "\n"), std::string::npos);
  EXPECT_NE(run.output.find("/home/ann/.cfg/beluna/settings.ini"), std::string::npos);

  const RunResult emu = RunCommand({ProgramPath("beluna-emu").string(), "-h"});
  EXPECT_EQ(emu.status, 0);
  EXPECT_NE(emu.output.find("Usage: beluna-emu"), std::string::npos);
}

TEST_F(HelpAndManual, VersionIsTheProjectsVersion) {
  for (const char* program : {"beluna", "beluna-emu"}) {
    const RunResult run = RunCommand({ProgramPath(program).string(), "--version"});
    EXPECT_EQ(run.status, 0) << program;
    EXPECT_EQ(run.output, "beluna " BELUNA_VERSION "\n") << program;
    EXPECT_EQ(run.errors, "");
  }
}

TEST_F(HelpAndManual, TheReadmesOptionTableListsEveryOption) {
  std::string table;
  bool inOptions = false;
  for (const std::string& line : Lines(ReadFile(kSource / "README.md"))) {
    if (line.rfind("## ", 0) == 0) inOptions = line == "## Options";
    if (inOptions && line.rfind("| `", 0) == 0) table += line.substr(0, line.find(" | ")) + "\n";
  }
  for (const std::string& option : HelpOptions(Help())) {
    EXPECT_TRUE(table.find("`" + option + "`") != std::string::npos ||
                table.find("`" + option + " ") != std::string::npos)
        << option;
  }
}

TEST_F(HelpAndManual, TheManualPageRendersAndTellsWhatHelpTells) {
  // The first line has man run tbl for the key table.
  const std::string page = ReadFile(kSource / "docs/beluna.6");
  EXPECT_EQ(page.rfind("'\\\" t\n", 0), 0u);
  EXPECT_EQ(ReadFile(kSource / "docs/beluna-emu.6"), ".so man6/beluna.6\n");
  const std::string groff = FindTool("groff");
  if (groff.empty()) GTEST_SKIP() << "groff is not installed";
  // Plain text: no overstrikes for bold or underline.
  const RunResult run = RunCommand({groff, "-t", "-man", "-Tascii", "-ww", "-P-cbou",
                                    (kSource / "docs/beluna.6").string()});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "") << "groff warns";
  for (const char* section :
       {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "KEYS", "FILES", "EXIT STATUS"}) {
    EXPECT_NE(run.output.find("\n" + std::string(section) + "\n"), std::string::npos) << section;
  }
  EXPECT_NE(run.output.find("beluna-emu"), std::string::npos);
  for (const std::string& option : HelpOptions(Help())) {
    EXPECT_NE(run.output.find(option), std::string::npos) << option;
  }
  for (const auto& [where, key] : ReadmeKeys()) {
    EXPECT_TRUE(HasKeyRow(run.output, where, key)) << where << " | " << key;
  }
}

}  // namespace
}  // namespace beluna::testing
