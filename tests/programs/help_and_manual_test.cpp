// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// What --help, --version, the manual page and the README tell a player:
// the same options and the same keys (the README's key table is the one
// the others follow), and a manual page that renders without a warning.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/replay_support.hpp"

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

// True when a line of `text` names `where` and then `key`, as a key table's
// row does.
bool HasKeyRow(const std::string& text, const std::string& where, const std::string& key) {
  for (const std::string& line : Lines(text)) {
    const std::size_t at = line.find(where);
    if (at != std::string::npos && at < 10 &&
        line.find(key, at + where.size()) != std::string::npos) {
      return true;
    }
  }
  return false;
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

// The options that --help lists, in the first column of its option lines
// ("-h, --help", "--data DIR").
std::set<std::string> HelpOptions(const std::string& help) {
  std::set<std::string> options;
  for (const std::string& line : Lines(help)) {
    if (line.rfind("  -", 0) != 0) continue;
    std::string names = line.substr(2, line.find("  ", 2) - 2) + ", ";
    for (std::size_t at = 0, next; (next = names.find(", ", at)) != std::string::npos;
         at = next + 2) {
      const std::string name = names.substr(at, next - at);
      options.insert(name.substr(0, name.find(' ')));
    }
  }
  return options;
}

// The rows of the README's table under `heading`: its first two cells.
std::vector<std::pair<std::string, std::string>> ReadmeTable(const std::string& heading) {
  std::vector<std::pair<std::string, std::string>> rows;
  bool inside = false, header = true;
  for (const std::string& line : Lines(ReadFile(kSource / "README.md"))) {
    if (line.rfind("#", 0) == 0) inside = line == heading;
    if (!inside || line.rfind("| ", 0) != 0) continue;
    if (header) {  // the row of titles
      header = false;
      continue;
    }
    const std::size_t second = line.find(" | ", 2);
    const std::size_t third = line.find(" |", second + 3);
    rows.emplace_back(line.substr(2, second - 2), line.substr(second + 3, third - second - 3));
  }
  return rows;
}

// The manual page as man shows it, as plain text (no overstrikes for bold or
// underline); "" when groff is not installed.
std::string RenderedManualPage() {
  const std::string groff = FindTool("groff");
  if (groff.empty()) return "";
  const RunResult run = RunCommand(
      {groff, "-t", "-man", "-Tascii", "-ww", "-P-cbou", (kSource / "docs/beluna.6").string()});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "") << "groff warns";
  return run.output;
}

// The exit statuses that a text's lines begin with after `indent` blanks,
// in the part from `from` to the next line that begins at column 0.
std::vector<std::string> ExitStatuses(const std::string& text, const std::string& from,
                                      std::size_t indent) {
  std::vector<std::string> statuses;
  bool inside = false;
  for (const std::string& line : Lines(text)) {
    if (!line.empty() && line[0] != ' ') inside = line == from;
    const std::size_t end = line.find_first_not_of("0123456789", indent);
    if (inside && line.find_first_not_of(' ') == indent && end > indent &&
        line.compare(end, 2, "  ") == 0) {
      statuses.push_back(line.substr(indent, end - indent));
    }
  }
  return statuses;
}

std::string Help() {
  const RunResult run = RunCommand({ProgramPath("beluna").string(), "--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "");
  return run.output;
}

// The options of the README's option table, in its first column.
std::set<std::string> ReadmeOptions() {
  std::set<std::string> options;
  bool inOptions = false;
  for (const std::string& line : Lines(ReadFile(kSource / "README.md"))) {
    if (line.rfind("## ", 0) == 0) inOptions = line == "## Options";
    if (!inOptions || line.rfind("| `", 0) != 0) continue;
    const std::string cell = line.substr(2, line.find(" | ") - 2);
    for (std::size_t at = cell.find('`'); at != std::string::npos; at = cell.find('`', at)) {
      const std::size_t end = cell.find('`', at + 1);
      const std::string name = cell.substr(at + 1, end - at - 1);
      options.insert(name.substr(0, name.find(' ')));
      at = end + 1;
    }
  }
  return options;
}

TEST_F(HelpAndManual, HelpListsTheOptionsTheKeysTheGamepadsAndTheFiles) {
  const RunResult run = RunCommand({ProgramPath("beluna").string(), "--help"},
                                   {"HOME=/home/ann", "XDG_CONFIG_HOME=/home/ann/.cfg"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "");
  const std::set<std::string> options = HelpOptions(run.output);
  EXPECT_GE(options.size(), 14u);
  // The ways to run it: a window, a record watched in it, a script without one.
  for (const char* usage :
       {"beluna [OPTIONS]", "beluna --play FILE [OPTIONS]", "beluna --headless [OPTIONS]"}) {
    EXPECT_TRUE(HasKeyRow(run.output, "", usage)) << usage;
  }
  EXPECT_EQ(options, ReadmeOptions()) << "the README's option table";
  for (const char* table : {"## Keys", "### Gamepads"}) {
    const auto rows = ReadmeTable(table);
    ASSERT_GE(rows.size(), 5u) << table;
    for (const auto& [input, key] : rows) {
      EXPECT_TRUE(HasKeyRow(run.output, input, key)) << input << " | " << key;
    }
  }
  // The files: each folder searched for the data, once (the test runs in
  // the program's folder, both the working directory and the program's),
  // and the settings file.
  const std::vector<std::string> lines = Lines(run.output);
  for (const char* folder : {BELUNA_BINARY_DIR, BELUNA_INSTALLED_DATA_PARENT}) {
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "    " + std::string(folder)), 1) << folder;
  }
  EXPECT_NE(run.output.find("/home/ann/.cfg/beluna/settings.ini"), std::string::npos);

  const RunResult emu = RunCommand({ProgramPath("beluna-emu").string(), "-h"});
  EXPECT_EQ(emu.status, 0);
  EXPECT_NE(emu.output.find("Usage: beluna-emu"), std::string::npos);
}

// What git answers about the source tree, its last line ending cut; "" when
// it fails (no git, or no checkout).
std::string AskGit(const std::vector<std::string>& question) {
  const std::string git = FindTool("git");
  if (git.empty()) return "";
  std::vector<std::string> args = {git, "-C", kSource.string()};
  args.insert(args.end(), question.begin(), question.end());
  const RunResult run = RunCommand(args);
  if (run.status != 0) return "";
  return run.output.substr(0, run.output.find_last_not_of('\n') + 1);
}

// The version a build of this tree tells: the project's when the tree is
// no checkout of its own (a source archive) or HEAD carries the project's
// tag, else the project's with the commit.
std::string ExpectedVersion() {
  const std::string top = AskGit({"rev-parse", "--show-toplevel"});
  if (top.empty() || !fs::equivalent(top, kSource)) return BELUNA_PROJECT_VERSION;
  const std::string head = AskGit({"rev-parse", "HEAD"});
  if (head ==
      AskGit({"rev-parse", "-q", "--verify", "refs/tags/v" BELUNA_PROJECT_VERSION "^{commit}"})) {
    return BELUNA_PROJECT_VERSION;
  }
  return BELUNA_PROJECT_VERSION "~dev+g" + head.substr(0, 7);
}

TEST_F(HelpAndManual, VersionIsTheProjectsWithTheCommitBetweenReleases) {
  const std::string version = ExpectedVersion();
  for (const char* program : {"beluna", "beluna-emu"}) {
    const RunResult run = RunCommand({ProgramPath(program).string(), "--version"});
    EXPECT_EQ(run.status, 0) << program;
    EXPECT_EQ(run.output, "beluna " + version + "\n") << program;
    EXPECT_EQ(run.errors, "");
    const RunResult help = RunCommand({ProgramPath(program).string(), "--help"});
    EXPECT_EQ(help.output.substr(0, help.output.find('\n')),
              "BELUNA " + version + ", a small action game for a 320 x 200, 256-colour screen.")
        << program;
  }
}

TEST_F(HelpAndManual, TheManualPageRendersAndTellsWhatHelpTells) {
  // The first line has man run tbl for the key table.
  const std::string page = ReadFile(kSource / "docs/beluna.6");
  EXPECT_EQ(page.rfind("'\\\" t\n", 0), 0u);
  EXPECT_EQ(ReadFile(kSource / "docs/beluna-emu.6"), ".so man6/beluna.6\n");
  const std::string manual = RenderedManualPage();
  if (manual.empty()) GTEST_SKIP() << "groff is not installed";
  for (const char* section :
       {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "KEYS", "FILES", "EXIT STATUS"}) {
    EXPECT_NE(manual.find("\n" + std::string(section) + "\n"), std::string::npos) << section;
  }
  EXPECT_NE(manual.find("beluna-emu"), std::string::npos);
  for (const std::string& option : HelpOptions(Help())) {
    EXPECT_NE(manual.find(option), std::string::npos) << option;
  }
  for (const auto& [where, key] : ReadmeTable("## Keys")) {
    EXPECT_TRUE(HasKeyRow(manual, where, key)) << where << " | " << key;
  }
}

// --help has the manual page's parts in its order, each after one blank
// line, its lines within 79 columns (but for a folder's), and the exit
// statuses the manual page lists.
TEST_F(HelpAndManual, HelpIsLaidOutAsTheManualPage) {
  const std::string help = Help();
  const std::vector<std::string> lines = Lines(help);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.front(), "");
  EXPECT_NE(lines.back(), "");
  const std::vector<std::pair<std::string, std::string>> kParts = {
      {"Options:", "OPTIONS"},        {"Window runs:", "OPTIONS"},
      {"Headless runs:", "OPTIONS"},  {"Keys:", "KEYS"},
      {"Gamepads:", "GAMEPADS"},      {"Files:", "FILES"},
      {"Exit status:", "EXIT STATUS"}};
  std::vector<std::string> headings;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_FALSE(lines[i].empty() && lines[i - 1].empty())
        << "two blank lines before line " << i + 1;
    if (lines[i].rfind("    /", 0) != 0) {
      EXPECT_LE(lines[i].size(), 79u) << lines[i];
    }
    if (!lines[i].empty() && lines[i][0] != ' ' && lines[i].rfind("Usage:", 0) != 0) {
      EXPECT_EQ(lines[i - 1], "") << "no blank line before " << lines[i];
      headings.push_back(lines[i]);
    }
  }
  ASSERT_EQ(headings.size(), kParts.size());
  for (std::size_t i = 0; i < kParts.size(); ++i) EXPECT_EQ(headings[i], kParts[i].first);

  const std::string manual = RenderedManualPage();
  if (manual.empty()) GTEST_SKIP() << "groff is not installed";
  std::size_t at = 0;
  for (const auto& [heading, section] : kParts) {
    const std::size_t found = manual.find("\n" + section + "\n");
    EXPECT_TRUE(found != std::string::npos && found >= at) << section << " for " << heading;
    at = found == std::string::npos ? at : found;
  }
  const std::vector<std::string> statuses = ExitStatuses(help, "Exit status:", 2);
  EXPECT_GE(statuses.size(), 4u);
  EXPECT_EQ(statuses, ExitStatuses(manual, "EXIT STATUS", 7));
}

}  // namespace
}  // namespace beluna::testing
