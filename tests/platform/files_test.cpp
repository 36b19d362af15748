// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// File rules: field, number and line splitting, the end of text data,
// positioned byte reads, names, search directories and every error number.
#include "platform/files/files.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <variant>

#include "platform/files/file_names.hpp"
#include "platform/files/file_table.hpp"
#include "support/toolkit_support.hpp"

namespace beluna {
namespace {

using testing::ErrorNumberOf;
using testing::ErrorOf;
using testing::FileFixture;

// One read of a text file and what it must give: a string for ReadField and
// ReadLine, a number for ReadNumberField and AtEnd, or an error number.
enum class Op { Field, Number, Line, End };
struct Read {
  Op op;
  std::variant<std::string, int> expected;
  int error = 0;
};
Read F(std::string s) { return {Op::Field, std::move(s)}; }
Read N(int v) { return {Op::Number, v}; }
Read L(std::string s) { return {Op::Line, std::move(s)}; }
Read E(int v) { return {Op::End, v}; }
Read Err(Op op, int error) { return {op, 0, error}; }

struct TextCase {
  const char* what;
  std::string content;
  std::vector<Read> reads;
};

void RunReads(const TextCase& c) {
  FileFixture dir;
  dir.Write("t.txt", c.content);
  OpenFile("t.txt", 1, FileMode::TextInput);
  for (std::size_t i = 0; i < c.reads.size(); ++i) {
    const Read& r = c.reads[i];
    SCOPED_TRACE(std::string(c.what) + ", read " + std::to_string(i + 1));
    if (r.error != 0) {
      const int number = ErrorNumberOf([&] {
        switch (r.op) {
          case Op::Field: ReadField(1); break;
          case Op::Number: ReadNumberField(1); break;
          case Op::Line: ReadLine(1); break;
          case Op::End: AtEnd(1); break;
        }
      });
      EXPECT_EQ(number, r.error);
      continue;
    }
    switch (r.op) {
      case Op::Field: EXPECT_EQ(ReadField(1), std::get<std::string>(r.expected)); break;
      case Op::Line: EXPECT_EQ(ReadLine(1), std::get<std::string>(r.expected)); break;
      case Op::Number: EXPECT_EQ(ReadNumberField(1), std::get<int>(r.expected)); break;
      case Op::End: EXPECT_EQ(AtEnd(1), std::get<int>(r.expected)); break;
    }
  }
  CloseFile(1);
}

TEST(TextFields, StringFields) {
  const TextCase cases[] = {
      {"two lines", "show_log\r\nshow_fps\r\n", {E(0), F("show_log"), F("show_fps"), E(-1)}},
      {"character 26 ends the data",
       "show_log\r\nshow_fps\r\n\x1a",
       {F("show_log"), F("show_fps"), E(-1), Err(Op::Field, 62)}},
      {"26 in the middle",
       "ab\x1a"
       "cd",
       {F("ab"), E(-1), Err(Op::Line, 62)}},
      {"line feeds alone neither end nor enter",
       "show_log\nshow_fps\n",
       {F("show_logshow_fps"), E(-1)}},
      {"quoted comma", "\"a,b\"", {F("a,b"), E(-1)}},
      {"quoted line end kept", "\"a\r\nb\" , next", {F("a\r\nb"), F("next")}},
      {"quote unterminated", "\"abc", {F("abc"), E(-1)}},
      {"text after the closing quote", "\"ab\"cd,e", {F("ab"), F("cd"), F("e")}},
      {"blanks trimmed, tabs after kept",
       "  abc  ,\t x \t,",
       {F("abc"), F("x \t"), Err(Op::Field, 62)}},
      {"empty line", "\r\nx", {F(""), F("x")}},
      {"comma ends", "a,b,,c", {F("a"), F("b"), F(""), F("c")}},
      {"characters 0 ignored", std::string("a\0b,\0c", 6), {F("ab"), F("c")}},
      {"only blanks left", "a,   ", {F("a"), E(0), Err(Op::Field, 62)}},
      {"empty file", "", {E(-1), Err(Op::Field, 62), Err(Op::Number, 62), Err(Op::Line, 62)}},
      {"CR after LF dropped, no end", "x\n\r\ny\r\nz", {F("xy"), F("z")}},
      {"CR after a dropped CR ends", "x\n\r\rz", {F("x"), F("z")}},
      {"field of 1000 characters",
       std::string(1000, 'q') + ",r",
       {F(std::string(1000, 'q')), F("r")}},
      {"line end across the buffer",
       std::string(511, 'a') + "\r\nb",
       {F(std::string(511, 'a')), F("b")}},
  };
  for (const auto& c : cases) RunReads(c);
}

TEST(TextFields, NumericFields) {
  const TextCase cases[] = {
      {"blank separated", "12 34\r\n", {N(12), N(34), E(-1)}},
      {"comma separated", "12,34\r\n", {N(12), N(34), E(-1)}},
      {"blank then comma", "12 , 34", {N(12), N(34)}},
      {"blank then other text", "12 x", {N(12), F("x")}},
      {"halves to even", "2.5,3.5,-2.5", {N(2), N(4), N(-2)}},
      {"no number gives 0", "abc", {N(0), E(-1)}},
      {"empty line gives 0", "\r\n5", {N(0), N(5)}},
      {"overflow", "40000", {Err(Op::Number, 6)}},
      {"largest and smallest", "32767,-32768", {N(32767), N(-32768)}},
      {"exponent", "1E3 1D2", {N(1000), N(100)}},
      {"line feed ends the number", "12\n34\r\n7", {N(12), N(7)}},
      {"quote is an ordinary character", "\"5\",6", {N(0), N(6)}},
      {"only blanks left", "1   ", {N(1), Err(Op::Number, 62)}},
  };
  for (const auto& c : cases) RunReads(c);
}

TEST(TextFields, Lines) {
  const TextCase cases[] = {
      {"CR LF ends a line", "ab\r\ncd", {L("ab"), L("cd"), E(-1), Err(Op::Line, 62)}},
      {"blanks, commas, quotes kept", " a, \"b\" \r\n", {L(" a, \"b\" "), E(-1)}},
      {"LF CR LF kept, runs on", "ab\n\r\ncd\r\nef", {L("ab\n\r\ncd"), L("ef")}},
      {"empty line", "\r\n\r\nx", {L(""), L(""), L("x")}},
      {"CR alone ends", "a\rb", {L("a"), L("b")}},
      {"characters 0 dropped", std::string("a\0b\r\n", 5), {L("ab")}},
      {"no skipping between reads", "1,rest of line\r\nnext", {N(1), L("rest of line"), L("next")}},
      {"line of 2000 characters",
       std::string(2000, 'z') + "\r\n",
       {L(std::string(2000, 'z')), E(-1)}},
  };
  for (const auto& c : cases) RunReads(c);
}

TEST(TextFields, LineIntoFixedWidthField) {
  FileFixture dir;
  dir.Write("t.txt", std::string(50, 'x') + "\r\nabc\r\n");
  OpenFile("t.txt", 1, FileMode::TextInput);
  std::array<char, 40> field{};
  ReadLine(1, field);
  EXPECT_EQ(std::string(field.begin(), field.end()), std::string(40, 'x'));
  ReadLine(1, field);
  EXPECT_EQ(std::string(field.begin(), field.end()), "abc" + std::string(37, ' '));
}

TEST(BinaryFiles, ReadBytesAtPositions) {
  FileFixture dir;
  dir.Write("b.bin", "0123456789");
  OpenFile("b.bin", 1, FileMode::Binary);
  EXPECT_EQ(FileLength(1), 10);
  auto read = [](std::int32_t position, std::size_t count) {
    std::vector<std::uint8_t> target(count, 0xAA);
    ReadBytes(1, position, target);
    return std::string(target.begin(), target.end());
  };
  EXPECT_EQ(read(1, 4), "0123");
  EXPECT_EQ(read(9, 4), std::string("89\0\0", 4));
  EXPECT_EQ(read(11, 2), std::string("\0\0", 2));
  EXPECT_EQ(read(5, 0), "");
  EXPECT_EQ(read(3, 1), "2");
  EXPECT_EQ(ErrorNumberOf([&] { read(0, 1); }), 63);
  EXPECT_EQ(ErrorNumberOf([&] { read(-4, 0); }), 63);
}

TEST(BinaryFiles, MissingFileReadsEmptyAndCreatesNothing) {
  FileFixture dir;
  dir.Write("data/other.pcx", "x");
  OpenFile("data\\missing.pcx", 1, FileMode::Binary);
  EXPECT_EQ(FileLength(1), 0);
  std::array<std::uint8_t, 3> target{9, 9, 9};
  ReadBytes(1, 1, target);
  EXPECT_EQ(target, (std::array<std::uint8_t, 3>{0, 0, 0}));
  CloseFile(1);
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"data", "data/other.pcx"}));
}

TEST(BinaryFiles, LengthOfEmptyAndTextFiles) {
  FileFixture dir;
  dir.Write("empty", "");
  dir.Write("text",
            "ab\x1a"
            "cd");
  OpenFile("empty", 1, FileMode::Binary);
  EXPECT_EQ(FileLength(1), 0);
  OpenFile("text", 2, FileMode::TextInput);
  EXPECT_EQ(FileLength(2), 5);
  EXPECT_EQ(ReadField(2), "ab");
  EXPECT_EQ(FileLength(2), 5);
}

// No size limit on the files: a file is read as far as the game reads it,
// wherever it ends.
TEST(LargeFiles, AreReadAsFarAsTheReadsGo) {
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  FileFixture dir;
  std::string lines;
  for (int i = 1; i <= 12; ++i) lines += "line " + std::to_string(i) + "\r\n";
  const std::string padding = std::string(70, '-') + "\r\n";
  std::string text = lines;
  while (text.size() < 1100000) text += padding;
  dir.Write("texts.dat", text);
  OpenFile("texts.dat", 1, FileMode::TextInput);
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(ReadLine(1), "line " + std::to_string(i));
  EXPECT_EQ(AtEnd(1), 0);
  EXPECT_EQ(FileLength(1), static_cast<std::int32_t>(text.size()));
  CloseFile(1);

  std::string bytes(2 * kMiB + 5, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % 251);
  dir.Write("big.pcx", bytes);
  OpenFile("big.pcx", 1, FileMode::Binary);
  EXPECT_EQ(FileLength(1), static_cast<std::int32_t>(bytes.size()));
  std::array<std::uint8_t, 4> target{};
  ReadBytes(1, static_cast<std::int32_t>(bytes.size()) - 1, target);
  const auto at = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
  EXPECT_EQ(target,
            (std::array<std::uint8_t, 4>{at(bytes.size() - 2), at(bytes.size() - 1), 0, 0}));
  CloseFile(1);
}

// What is held is bounded instead: a field or a line read whole of more
// than 1 MiB is error 75 naming the file; a line into a fixed-width field
// keeps its first characters, however long it is.
TEST(LargeFiles, AFieldOrLineReadWholeIsHeldTo1MiB) {
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  const std::string longest(kMiB, 'x');
  const std::string tooLong(kMiB + 1, 'x');
  const TextCase cases[] = {
      {"a field of 1 MiB", longest + ",y", {F(longest), F("y")}},
      {"a line of 1 MiB", longest + "\r\ny", {L(longest), L("y")}},
      {"a longer field", tooLong + ",y", {Err(Op::Field, 75)}},
      {"a longer quoted field", "\"" + tooLong + "\"", {Err(Op::Field, 75)}},
      {"a longer numeric field", "1" + tooLong, {Err(Op::Number, 75)}},
      {"a longer line", tooLong + "\r\n", {Err(Op::Line, 75)}},
  };
  for (const auto& c : cases) RunReads(c);

  FileFixture dir;
  dir.Write("scene.txt", std::string(2 * kMiB, 'z') + "\r\nabc\r\n");
  OpenFile("scene.txt", 1, FileMode::TextInput);
  std::array<char, 40> field{};
  ReadLine(1, field);
  EXPECT_EQ(std::string(field.begin(), field.end()), std::string(40, 'z'));
  EXPECT_EQ(ReadLine(1), "abc");
  CloseFile(1);
  dir.Write("texts.dat", tooLong);
  OpenFile("texts.dat", 1, FileMode::TextInput);
  const auto error = ErrorOf([] { ReadLine(1); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->number, 75);
  EXPECT_EQ(error->cause, "texts.dat: a line longer than 1 MiB");
}

// A length past what 32 bits hold (a sparse file of 3 GiB) cannot be told:
// FileLength is error 75, naming the file.
TEST(LargeFiles, ALengthPast32BitsIsError75) {
  FileFixture dir;
  const std::filesystem::path path = dir.path() / "huge.pcx";
  dir.Write("huge.pcx", "");
  std::error_code failed;
  std::filesystem::resize_file(path, std::uintmax_t{3} << 30, failed);
  if (failed) GTEST_SKIP() << "no sparse file of 3 GiB here: " << failed.message();
  OpenFile("huge.pcx", 1, FileMode::Binary);
  const auto error = ErrorOf([] { FileLength(1); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->number, 75);
  EXPECT_EQ(error->cause, "huge.pcx: too large for a 32-bit length");
  std::array<std::uint8_t, 2> target{9, 9};
  ReadBytes(1, 1, target);
  EXPECT_EQ(target, (std::array<std::uint8_t, 2>{0, 0}));
}

TEST(FileNames, ShortForm) {
  const std::pair<const char*, const char*> cases[] = {
      {"options", "options"},
      {"font.8x8", "font.8x8"},
      {"abcdefghijk", "abcdefgh.ijk"},
      {"abcdefghijklmn", "abcdefgh.ijk"},
      {"longfilename.text", "longfile.tex"},
      {"abc.", "abc"},
      {".x", ".x"},
      {"..", ".."},
      {".", "."},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(ShortPart(name), expected) << name;
}

TEST(FileNames, LookupIgnoresCaseAndSeparators) {
  FileFixture dir;
  dir.Write("Data/Font.8x8", "font");
  dir.Write("data2/abcdefgh.ijk", "short");
  dir.Write("longname.txt", "cut");
  for (const char* name : {"DATA\\FONT.8X8", "data/font.8x8", "dAtA\\Font.8x8", "C:data\\font.8x8",
                           ".\\data\\..\\DATA\\font.8x8"}) {
    SCOPED_TRACE(name);
    OpenFile(name, 1, FileMode::TextInput);
    EXPECT_EQ(ReadLine(1), "font");
    CloseFile(1);
  }
  OpenFile("DATA2\\abcdefghijk", 1, FileMode::TextInput);
  EXPECT_EQ(ReadLine(1), "short");
  CloseFile(1);
  OpenFile("longnamexyz.txtx", 1, FileMode::TextInput);
  EXPECT_EQ(ReadLine(1), "cut");
}

TEST(FileNames, DataNamesAreLookedUpInTheDataDirectoryAlone) {
  testing::TempDir root, data;
  auto write = [](const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  };
  write(root / "DATA/both", "root");
  write(root / "data/onlyroot", "root");
  write(root / "other", "other");
  write(data / "Both", "data");
  FilePlaces places;
  places.root = root.path().string();
  places.data = data.path().string();
  SetFilePlaces(places);
  OpenFile("DATA\\both", 1, FileMode::TextInput);
  EXPECT_EQ(ReadLine(1), "data");
  OpenFile("other", 2, FileMode::TextInput);
  EXPECT_EQ(ReadLine(2), "other");
  CloseAllFiles();
  // A file the data directory lacks is missing, wherever else it may be.
  const auto missing = ErrorOf([] { OpenFile("data\\onlyroot", 3, FileMode::TextInput); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->number, 53);
  EXPECT_EQ(missing->cause, "data\\onlyroot: not found in " + data.path().string());
  places.data = (data / "gone").string();
  SetFilePlaces(places);
  EXPECT_EQ(ErrorNumberOf([] { OpenFile("data\\both", 3, FileMode::TextInput); }), 76);
  // Without a data directory, DATA is a directory of the root like any other,
  // and a failed lookup says where a data directory was looked for.
  places.root = data.path().string();
  places.data.clear();
  places.searched = "/a/data, /b/data";
  SetFilePlaces(places);
  const auto none = ErrorOf([] { OpenFile("DATA\\options", 3, FileMode::TextInput); });
  ASSERT_TRUE(none);
  EXPECT_EQ(none->number, 76);
  EXPECT_EQ(none->cause,
            "DATA\\options: directory not found; no data directory in /a/data, /b/data");
  SetFilePlaces({});
}

TEST(FileErrors, EveryNumber) {
  FileFixture dir;
  dir.Write("t.txt", "a,b\r\n");
  dir.Write("b.bin", "bytes");
  dir.Write("DATA/x", "x");
  struct Case {
    const char* what;
    std::function<void()> operation;
    int error;
  };
  std::array<std::uint8_t, 1> one{};
  const Case cases[] = {
      {"empty name", [] { OpenFile("", 1, FileMode::TextInput); }, 52},
      {"number 0", [] { OpenFile("t.txt", 0, FileMode::TextInput); }, 52},
      {"number 256", [] { OpenFile("t.txt", 256, FileMode::Binary); }, 52},
      {"number 255 is fine",
       [] {
         OpenFile("t.txt", 255, FileMode::TextInput);
         CloseFile(255);
       },
       0},
      {"field of a closed number", [] { ReadField(7); }, 52},
      {"bytes of a closed number", [&] { ReadBytes(7, 1, one); }, 52},
      {"length of a closed number", [] { FileLength(7); }, 52},
      {"end test of a closed number", [] { AtEnd(300); }, 52},
      {"close of a closed number",
       [] {
         CloseFile(7);
         CloseFile(0);
         CloseFile(999);
       },
       0},
      {"missing text file", [] { OpenFile("none.txt", 1, FileMode::TextInput); }, 53},
      {"missing directory, text", [] { OpenFile("nodir\\x", 1, FileMode::TextInput); }, 76},
      {"missing directory, binary", [] { OpenFile("nodir\\x", 1, FileMode::Binary); }, 76},
      {"file used as a directory", [] { OpenFile("t.txt\\x", 1, FileMode::TextInput); }, 76},
      {"directory opened as text", [] { OpenFile("DATA", 1, FileMode::TextInput); }, 75},
      {"bytes of a text file",
       [&] {
         OpenFile("t.txt", 1, FileMode::TextInput);
         ReadBytes(1, 1, one);
       },
       54},
      {"field of a binary file",
       [] {
         OpenFile("b.bin", 1, FileMode::Binary);
         ReadField(1);
       },
       54},
      {"number of a binary file",
       [] {
         OpenFile("b.bin", 1, FileMode::Binary);
         ReadNumberField(1);
       },
       54},
      {"line of a binary file",
       [] {
         OpenFile("b.bin", 1, FileMode::Binary);
         ReadLine(1);
       },
       54},
      {"end test of a binary file",
       [] {
         OpenFile("b.bin", 1, FileMode::Binary);
         AtEnd(1);
       },
       54},
      {"number in use",
       [] {
         OpenFile("t.txt", 1, FileMode::TextInput);
         OpenFile("b.bin", 1, FileMode::Binary);
       },
       55},
      {"bytes before the first",
       [&] {
         OpenFile("b.bin", 1, FileMode::Binary);
         ReadBytes(1, 0, one);
       },
       63},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorNumberOf(c.operation), c.error) << c.what;
    CloseAllFiles();
  }
}

TEST(FileErrors, BadNames) {
  FileFixture dir;
  dir.Write("ok.txt", "x");
  for (const char* name : {"a*b", "a?b", "a\"b", "a+b", "a,b", "a;b", "a<b", "a=b", "a>b", "a[b",
                           "a]b", "a|b", "ab:c", "a.b.c", "DATA\\a.b.c",
                           "a\x01"
                           "b",
                           "DATA\\\\x", "DATA\\", "C:"}) {
    EXPECT_EQ(ErrorNumberOf([&] { OpenFile(name, 1, FileMode::TextInput); }), 64) << name;
    EXPECT_EQ(ErrorNumberOf([&] { OpenFile(name, 1, FileMode::Binary); }), 64) << name;
  }
  EXPECT_EQ(ErrorNumberOf([] { OpenFile("c:ok.txt", 1, FileMode::TextInput); }), 0);
}

TEST(FileErrors, SystemRefusals) {
  using system::Refusal;
  const struct {
    Refusal refusal;
    FileMode mode;
    ErrorCode expected;
  } cases[] = {
      {Refusal::Denied, FileMode::TextInput, ErrorCode::PermissionDenied},
      {Refusal::Denied, FileMode::Binary, ErrorCode::PathFileAccessError},
      {Refusal::Other, FileMode::TextInput, ErrorCode::PathFileAccessError},
      {Refusal::Other, FileMode::Binary, ErrorCode::PathFileAccessError},
      {Refusal::NoRoom, FileMode::Binary, ErrorCode::TooManyFiles},
      {Refusal::NoRoom, FileMode::TextInput, ErrorCode::PathFileAccessError},
      {Refusal::NotFound, FileMode::TextInput, ErrorCode::PathNotFound},
      {Refusal::NotFound, FileMode::Binary, ErrorCode::PathNotFound},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OpenFailure(c.refusal, c.mode), c.expected) << static_cast<int>(c.refusal);
  }
}

TEST(FileErrors, ReportTheFileAndTheCallersModule) {
  FileFixture dir;
  dir.Write("data/texts.dat", "");
  const auto error = ErrorOf([] { OpenFile("DATA\\options", 1, FileMode::TextInput); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->number, 53);
  EXPECT_EQ(error->module, Module::Beluna);
  EXPECT_NE(error->cause.find("DATA\\options"), std::string::npos);
  dir.Write("n.txt", "99999");
  OpenFile("n.txt", 1, FileMode::TextInput);
  ModuleScope scope(Module::Gratools);
  const auto overflow = ErrorOf([] { ReadNumberField(1); });
  ASSERT_TRUE(overflow);
  EXPECT_EQ(overflow->number, 6);
  EXPECT_NE(overflow->cause.find("n.txt"), std::string::npos);
}

TEST(FileTable, CloseFreesTheNumberAndCloseAllClosesEverything) {
  FileFixture dir;
  dir.Write("t.txt", "a,b");
  OpenFile("t.txt", 1, FileMode::TextInput);
  EXPECT_EQ(ReadField(1), "a");
  CloseFile(1);
  OpenFile("t.txt", 1, FileMode::TextInput);
  EXPECT_EQ(ReadField(1), "a");  // a fresh start, not where the last one stopped
  OpenFile("t.txt", 2, FileMode::Binary);
  CloseAllFiles();
  EXPECT_EQ(ErrorNumberOf([] { ReadField(1); }), 52);
  EXPECT_EQ(ErrorNumberOf([] { FileLength(2); }), 52);
}

}  // namespace
}  // namespace beluna
