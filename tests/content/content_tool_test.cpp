// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The asset compiler refuses broken sources: it names the file and line,
// exits with a failure and leaves the data directory as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "support/replay_support.hpp"

namespace beluna::testing {
namespace {

namespace fs = std::filesystem;

// Drops the newlines that WriteLines puts back, so an edit in between works on bare text.
std::vector<std::string> Lines(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void WriteLines(const fs::path& path, const std::vector<std::string>& lines) {
  std::ofstream out(path);
  for (const std::string& line : lines) out << line << '\n';
}

// One deliberate fault: edit changes the lines of file in place, and expected is then searched for
// anywhere in the compiler's message.
struct Breakage {
  const char* what;
  const char* file;  // under assets/
  std::function<void(std::vector<std::string>&)> edit;
  const char* expected;  // part of the message: file and line
};

TEST(ContentTool, RejectsABrokenSourceNamingItsFileAndLine) {
  // The edits index from 0 while messages count from 1, so changing l[5] must be reported as
  // "font.txt:6:". The palette case appends its line, whose number depends on the palette's
  // length, so it expects only the file name.
  const std::vector<Breakage> cases = {
      {"a glyph row of 7 pixels", "font.txt", [](auto& l) { l[5] = "......."; }, "font.txt:6:"},
      {"a symbol the palette lacks", "sprites/heart.txt", [](auto& l) { l[6][3] = '}'; },
       "heart.txt:7:"},
      {"a picture taller than its slot", "sprites/mana.txt",
       [](auto& l) {
         const std::string row = l.back();
         l.insert(l.end(), 18, row);
       },
       "mana.txt:4:"},
      {"a menu item too long for the menu", "texts.dat",
       [](auto& l) { l[8] = "A much too long game"; }, "texts.dat:9:"},
      {"a story line below the page's rule", "scene5.txt", [](auto& l) { l[2] = "20,190"; },
       "scene5.txt:3:"},
      {"a comma inside a tune", "sounds", [](auto& l) { l[1] += ",C"; }, "sounds:2:"},
      {"two names for one colour", "palette.txt", [](auto& l) { l.push_back("} pink #fd01fd"); },
       "palette.txt:"},
  };
  for (const Breakage& b : cases) {
    SCOPED_TRACE(b.what);
    TempDir dir;
    // A fresh copy for each case leaves the source tree untouched and keeps one case's fault out
    // of the next.
    fs::copy(fs::path(BELUNA_SOURCE_DIR) / "assets", dir / "assets", fs::copy_options::recursive);
    auto lines = Lines(dir / "assets" / b.file);
    b.edit(lines);
    WriteLines(dir / "assets" / b.file, lines);
    // A data directory from an earlier build must survive the failed one.
    fs::create_directories(dir / "data");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // compiler runs.
    std::ofstream(dir / "data" / "earlier") << "kept";
    // The quotes keep paths with spaces whole, and 2> collects the error output in a file, which
    // is complete once std::system returns.
    const std::string command = "'" + (fs::path(BELUNA_BINARY_DIR) / "beluna_assetc").string() +
                                "' data '" + (dir / "assets").string() + "' '" +
                                (dir / "data").string() + "' 2> '" + (dir / "message").string() +
                                "'";
    const int status = std::system(command.c_str());
    const std::string message = ReadFile(dir / "message");
    EXPECT_NE(status, 0);
    EXPECT_NE(message.find(b.expected), std::string::npos) << message;
    EXPECT_EQ(ReadFile(dir / "data" / "earlier"), "kept");
    // Only one case damages heart.txt; in the others a sound picture must be held back too,
    // because a single error stops the whole output.
    EXPECT_FALSE(fs::exists(dir / "data" / "heart.pcx")) << "nothing half-built";
    EXPECT_FALSE(fs::exists(dir / "data.tmp"));
  }
}

TEST(ContentTool, CompilesTheSourcesIntoTheDataDirectory) {
  TempDir dir;
  const std::string command = "'" + (fs::path(BELUNA_BINARY_DIR) / "beluna_assetc").string() +
                              "' data '" + (fs::path(BELUNA_SOURCE_DIR) / "assets").string() +
                              "' '" + (dir / "data").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // Each file in DataDir() must come out of this separate run with the same content, so the result
  // may not depend on where it is written.
  for (const auto& entry : fs::directory_iterator(DataDir())) {
    EXPECT_EQ(ReadFile(entry.path()), ReadFile(dir / "data" / entry.path().filename()))
        << entry.path();
  }
}

}  // namespace
}  // namespace beluna::testing
