// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Fixture pictures and data files of the start-up tests.
#include "support/startup_fixtures.hpp"

#include <vector>

#include "game/globals.hpp"
#include "platform/display/builtin_charset.hpp"
#include "platform/services/errors.hpp"
#include "platform/services/run.hpp"
#include "platform/services/services.hpp"

namespace beluna::testing {

void FillFontWithPatterns() {
  std::uint32_t value = 12345;
  for (auto& element : FontTable) {
    value = value * 1103515245u + 12345u;
    element = static_cast<std::uint16_t>(value >> 8);
  }
}

std::string SolidPcx(int width, int height, Rgb colour, Rgb second, int secondFromRow) {
  PcxPicture picture;
  picture.width = width;
  picture.height = height;
  picture.pixels.assign(static_cast<std::size_t>(width * height), 1);
  for (int y = secondFromRow; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.pixels[static_cast<std::size_t>(y * width + x)] = 2;
  }
  picture.pixels[0] = 0;
  picture.palette[0] = {252, 0, 252};
  picture.palette[1] = colour;
  picture.palette[2] = second;
  return EncodePcx(picture);
}

std::int32_t Packed(Rgb colour) {
  return colour[0] / 4 + 256 * (colour[1] / 4) + 65536 * (colour[2] / 4);
}

void WriteBackdropPictures(const FileFixture& files) {
  files.Write("data/caveback.pcx", SolidPcx(40, 10, kCaveBackColour));
  files.Write("data/gnd_cave.pcx", SolidPcx(40, 8, kGroundCaveTop, kGroundCaveBottom, 5));
  files.Write("data/gnd_ston.pcx", SolidPcx(40, 6, kGroundStoneColour));
  files.Write("data/gnd_mid.pcx", SolidPcx(40, 4, kGroundMidColour));
  files.Write("data/gnd_left.pcx", SolidPcx(16, 4, kGroundLeftColour));
  files.Write("data/gnd_rght.pcx", SolidPcx(16, 4, kGroundRightColour));
  files.Write("data/sky1.pcx", SolidPcx(10, 6, kSky1Colour));
  files.Write("data/sky2.pcx", SolidPcx(20, 5, kSky2Colour));
  files.Write("data/sky4.pcx", SolidPcx(30, 4, kSky4Colour));
}

void WriteSpritePictures(const FileFixture& files) {
  struct Entry {
    const char* name;
    int width;
    int height;
  };
  const Entry entries[] = {
      {"m_1", 60, 10},      {"m_2", 60, 10},     {"m_3", 60, 10},      {"m_4", 60, 10},
      {"m_5", 60, 10},      {"fireball", 40, 8}, {"bln_walk", 66, 20}, {"bln_wait", 6, 20},
      {"teleport", 54, 30}, {"heart", 19, 17},   {"bonus", 13, 11},    {"mana", 12, 17},
      {"win", 30, 30},      {"selector", 8, 8},  {"gnd_cave", 40, 8},  {"gnd_ston", 40, 6},
      {"logo", 100, 40},    {"star", 5, 5},
  };
  std::uint8_t shade = 16;
  for (const Entry& entry : entries) {
    files.Write(
        std::string("data/") + entry.name + ".pcx",
        SolidPcx(entry.width, entry.height, {shade, static_cast<std::uint8_t>(shade / 2), 200}));
    shade = static_cast<std::uint8_t>(shade + 12);
  }
}

void WriteDataSet(const FileFixture& files, const std::string& options, int introColours) {
  files.Write("data/options", options);
  files.Write("data/texts.dat",
              "Loading\r\nPress any\r\nkey\r\nWon\r\nLost\r\nLeft\r\nPage\r\nHelp\r\n"
              "Play\r\nPractice\r\nStory\r\nQuit\r\n");
  files.Write("data/sounds", "a,L8C\r\nb,L8D\r\nc,L8E\r\nd,L8F\r\ne,L8G\r\n");
  for (int page = 1; page <= 5; ++page) {
    files.Write("data/scene" + std::to_string(page) + ".txt", "1\r\ntext\r\n20,20\r\n");
  }
  std::string font(2048, '\0');
  for (std::size_t i = 0; i < font.size(); ++i) font[i] = static_cast<char>(i * 37 + 11);
  files.Write("data/font.8x8", font);
  WriteBackdropPictures(files);
  WriteSpritePictures(files);

  PcxPicture intro =
      ScreenPicture([&](int x, int) { return static_cast<std::uint8_t>((x / 8) % introColours); });
  for (int j = 0; j < 256; ++j) {
    intro.palette[static_cast<std::size_t>(j)] = {static_cast<std::uint8_t>(4 * (j % 64)),
                                                  static_cast<std::uint8_t>(4 * ((j + 21) % 64)),
                                                  static_cast<std::uint8_t>(4 * ((63 - j) % 64))};
  }
  files.Write("data/intro.pcx", EncodePcx(intro));
}

namespace {

constexpr std::uint32_t kNoon = 786520;
constexpr std::uint32_t kRunawayTicks = 10000;
RecordingMachine* g_recording = nullptr;

}  // namespace

std::uint32_t g_endTick = 0;
std::string g_keyLeft;

void RecordingMachine::Start() { TypeKeys(); }

std::uint32_t RecordingMachine::Ticks() { return kNoon + tick_; }

void RecordingMachine::Idle() {
  palettes.push_back(TheScreen().palette);
  ++tick_;
  if (tick_ > kRunawayTicks) throw ProgramExit{3};
  TypeKeys();
}

void RecordingMachine::TypeKeys() {
  const auto key = keys_.find(tick_);
  if (key != keys_.end()) TheKeys().Push(key->second);
}

int RunRecorded(RecordingMachine& machine, void (*entry)()) {
  g_recording = &machine;
  g_keyLeft.clear();
  return RunProgram(machine, entry);
}

void EndRun() {
  g_endTick = g_recording->Tick();
  g_keyLeft = PollKey();
}

namespace {

bool CellShows(const Screen& screen, int row, int column, int code) {
  for (int r = 0; r < 8; ++r) {
    const std::uint8_t bits = kBuiltinCharset[static_cast<std::size_t>(code * 8 + r)];
    const std::uint8_t* cell =
        &screen.pixels[static_cast<std::size_t>((row * 8 + r) * kScreenWidth + column * 8)];
    for (int b = 0; b < 8; ++b) {
      if (cell[b] != ((bits >> b) & 1 ? 15 : 0)) return false;
    }
  }
  return true;
}

}  // namespace

bool CharsetIsBlank() {
  for (std::uint8_t byte : kBuiltinCharset) {
    if (byte != 0) return false;
  }
  return true;
}

std::vector<std::string> ScreenLines(const Screen& screen) {
  std::vector<std::string> lines;
  for (int row = 0; row < 25; ++row) {
    std::string line;
    for (int column = 0; column < 40; ++column) {
      char shown = ' ';
      for (int code = 33; code < 127 && !CellShows(screen, row, column, ' '); ++code) {
        if (CellShows(screen, row, column, code)) {
          shown = static_cast<char>(code);
          break;
        }
      }
      line += shown;
    }
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace beluna::testing
