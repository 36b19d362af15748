// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The replay suite: whole sessions from tests/replays/*.txt, each run by
// beluna and by beluna-emu from a fixed start time, its sound recorded.
// Both programs must write the same bytes, every shot and the sound must
// match the SHA-256 table tests/replays/expected.txt, and the shots kept in
// tests/replays/shots/ must match too.
//
// When the game's content or behaviour changes on purpose, rewrite the
// table, the kept shots and the planned won game with
//   BELUNA_UPDATE_EXPECTED=1 ctest --test-dir build -R ReplaySuite
// then look at the kept shots and commit them (docs/replays.md).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "programs/replay_suite_won.hpp"
#include "support/menu_replay_support.hpp"
#include "support/play_shots.hpp"
#include "support/sha256.hpp"

namespace beluna::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kFolder = fs::path(BELUNA_SOURCE_DIR) / "tests" / "replays";
constexpr const char* kExpected = "expected.txt";

bool Updating() {
  const char* update = std::getenv("BELUNA_UPDATE_EXPECTED");
  return update != nullptr && std::string(update) == "1";
}

// A shot's identity: its pixel bytes, then its palette as 768 RGB bytes.
std::string ShotHash(const Shot& shot) {
  Sha256 hash;
  hash.Add({reinterpret_cast<const char*>(shot.pixels.data()), shot.pixels.size()});
  for (const auto& entry : shot.palette) hash.Add({reinterpret_cast<const char*>(entry.data()), 3});
  return hash.HexDigest();
}

// The shot files a script names, in file order.
std::vector<std::string> ShotNames(const std::string& script) {
  static const std::regex shot(R"(^\d+ shot (\S+\.png)\s*$)");
  std::vector<std::string> names;
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (std::regex_match(line, match, shot)) names.push_back(match[1]);
  }
  return names;
}

// The table "session file sha256" of expected.txt, the whole file locked
// while a session reads or rewrites its lines (the sessions run at once).
class ExpectedTable {
 public:
  ExpectedTable() : fd_(open((kFolder / kExpected).c_str(), O_RDWR | O_CREAT, 0644)) {
    if (fd_ >= 0) flock(fd_, LOCK_EX);
    std::ifstream in(kFolder / kExpected);
    for (std::string line; std::getline(in, line);) {
      std::istringstream fields(line);
      std::string session, file, hash;
      if (line.empty() || line[0] == '#' || !(fields >> session >> file >> hash)) continue;
      rows_[session][file] = hash;
    }
  }
  ~ExpectedTable() {
    if (fd_ >= 0) close(fd_);
  }
  ExpectedTable(const ExpectedTable&) = delete;
  ExpectedTable& operator=(const ExpectedTable&) = delete;

  const std::map<std::string, std::string>& Of(const std::string& session) {
    return rows_[session];
  }

  void Replace(const std::string& session, std::map<std::string, std::string> hashes) {
    rows_[session] = std::move(hashes);
    std::ofstream out(kFolder / kExpected, std::ios::trunc);
    out << "# SHA-256 of every shot (pixel bytes, then the 256 palette entries as RGB)\n"
           "# and of every session's WAV, as beluna and beluna-emu both write them.\n"
           "# Rewritten by BELUNA_UPDATE_EXPECTED=1 ctest -R ReplaySuite.\n";
    for (const auto& [name, files] : rows_) {
      for (const auto& [file, hash] : files) out << name << " " << file << " " << hash << "\n";
    }
  }

 private:
  int fd_;
  std::map<std::string, std::map<std::string, std::string>> rows_;
};

// What each session must show besides its hashes, so that a script that no
// longer reaches its moment fails even after a refresh.
struct Session {
  const char* name;
  const char* start;              // --start, which seeds the random numbers
  std::vector<std::string> kept;  // shots copied to shots/NAME-SHOT
  void (*check)(const Replay& run);
};

void PrintTo(const Session& session, std::ostream* out) { *out << session.name; }

// The end panel's first text line: GameText 4 won, 5 lost, 6 left.
void ExpectPanel(const Replay& run, int line) {
  EXPECT_EQ(TextMismatches(run.ShotNamed("panel.png"), 155, FieldRow(65), TextLine(line), 19, 10),
            0);
}

void ExpectCaption(const Replay& run, const std::string& shot, int page) {
  EXPECT_EQ(TextMismatches(run.ShotNamed(shot), 100, 20,
                           TextLine(7) + "  " + std::to_string(page) + " / 5", 18, 10),
            0)
      << shot;
}

const Session kSessions[] = {
    {"intro",
     "12:00:00",
     {},
     [](const Replay& run) {
       EXPECT_EQ(CountOf(run.ShotNamed("pause.png"), 180, 180, 319, 187, 19), 0);
       EXPECT_GT(CountOf(run.ShotNamed("prompt.png"), 180, 180, 319, 187, 19), 0);
       // The Down that left the intro did not move the cursor.
       EXPECT_EQ(CursorItem(run.ShotNamed("menu.png")), 1);
     }},
    {"menu",
     "12:00:00",
     {"title.png"},
     [](const Replay& run) {
       for (const auto& [shot, item] : {std::pair{"title.png", 1},
                                        {"down.png", 2},
                                        {"item4.png", 4},
                                        {"stays.png", 4},
                                        {"up.png", 3}}) {
         EXPECT_EQ(CursorItem(run.ShotNamed(shot)), item) << shot;
       }
       EXPECT_GT(WalkPixels(run.ShotNamed("title.png"), 0, 319), 0);
       EXPECT_GT(WalkPixels(run.ShotNamed("walk_left.png"), 0, 319), 0);
     }},
    {"story",
     "12:00:00",
     {"page3.png"},
     [](const Replay& run) {
       for (int page = 1; page <= 5; ++page)
         ExpectCaption(run, "page" + std::to_string(page) + ".png", page);
       ExpectCaption(run, "still5.png", 5);
       ExpectCaption(run, "back1.png", 1);
       EXPECT_EQ(CursorItem(run.ShotNamed("menu.png")), 1);
     }},
    // The planner's win at 12:00:00 takes ten thousand frames; this start
    // gives one of about twelve hundred.
    {"won", "12:00:11", {"play.png", "panel.png"}, [](const Replay& run) { ExpectPanel(run, 4); }},
    {"lost", "12:00:00", {}, [](const Replay& run) { ExpectPanel(run, 5); }},
    {"quit",
     "12:00:00",
     {},
     [](const Replay& run) {
       ExpectPanel(run, 6);
       EXPECT_EQ(CursorItem(run.ShotNamed("menu.png")), 1);
     }},
};

class ReplaySuite : public ::testing::TestWithParam<Session> {
 protected:
  void SetUp() override {
#if BELUNA_SOFT_FLOAT
    GTEST_SKIP() << "the suite runs both programs itself, from the other test binary";
#endif
    if (!fs::exists(DataDir() / "intro.pcx")) GTEST_SKIP() << "the data directory is not built";
  }
};

TEST_P(ReplaySuite, BothProgramsMatchTheExpectations) {
  const Session& session = GetParam();
  const fs::path scriptPath = kFolder / (std::string(session.name) + ".txt");
  if (Updating() && std::string(session.name) == "won") {
    const std::string planned = PlanWonScript(session.start);
    ASSERT_FALSE(planned.empty()) << "no win found at " << session.start << ": try another start";
    std::ofstream(scriptPath, std::ios::trunc) << planned;
  }
  const std::string script = ReadFile(scriptPath);
  ASSERT_FALSE(script.empty()) << scriptPath;
  const std::vector<std::string> args = {"--start",         session.start, "--audio",
                                         "{dir}/audio.wav", "--max-ticks", "20000"};
  Replay hardware(script, args);
  Replay emulated(script, args);
  for (auto [run, program] : {std::pair{&hardware, "beluna"}, {&emulated, "beluna-emu"}}) {
    const RunResult result = run->Run(program);
    // Status 0: every session ends by Esc on the menu, before --max-ticks.
    ASSERT_EQ(result.status, 0) << program << ": " << result.output << result.errors;
    EXPECT_EQ(result.output, "") << program;
  }

  std::vector<std::string> files = ShotNames(script);
  ASSERT_FALSE(files.empty());
  files.push_back("audio.wav");
  std::map<std::string, std::string> hashes;
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const std::string bytes = ReadFile(hardware.Path(file));
    ASSERT_FALSE(bytes.empty());
    EXPECT_TRUE(bytes == ReadFile(emulated.Path(file))) << "beluna and beluna-emu differ";
    hashes[file] = file == "audio.wav" ? Sha256Hex(bytes) : ShotHash(hardware.ShotNamed(file));
  }
  session.check(hardware);

  ExpectedTable table;
  if (Updating()) {
    table.Replace(session.name, hashes);
    for (const std::string& shot : session.kept)
      fs::copy_file(hardware.Path(shot),
                    kFolder / "shots" / (std::string(session.name) + "-" + shot),
                    fs::copy_options::overwrite_existing);
    return;
  }
  const std::map<std::string, std::string>& expected = table.Of(session.name);
  for (const auto& [file, hash] : hashes) {
    const auto entry = expected.find(file);
    EXPECT_TRUE(entry != expected.end() && entry->second == hash)
        << file << " differs from " << kExpected
        << "; refresh with BELUNA_UPDATE_EXPECTED=1 if the change is meant (docs/replays.md)";
  }
  EXPECT_EQ(expected.size(), hashes.size())
      << kExpected << " lists files the script no longer shoots";
  for (const std::string& shot : session.kept) {
    const fs::path keptPath = kFolder / "shots" / (std::string(session.name) + "-" + shot);
    EXPECT_TRUE(SameScreen(ReadShot(keptPath), hardware.ShotNamed(shot))) << keptPath;
  }
}

INSTANTIATE_TEST_SUITE_P(Sessions, ReplaySuite, ::testing::ValuesIn(kSessions),
                         [](const ::testing::TestParamInfo<Session>& info) {
                           return std::string(info.param.name);
                         });

TEST(ReplaySuiteSha256, KnownDigests) {
  EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // 56 bytes: the length no longer fits the first block.
  EXPECT_EQ(Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  Sha256 pieces;
  for (int i = 0; i < 1000; ++i) pieces.Add(std::string(1000, 'a'));
  EXPECT_EQ(pieces.HexDigest(), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

}  // namespace
}  // namespace beluna::testing
