// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Readers of the options, text table, sound list and scene files; the
// loading of the sprite pictures; the loading bar.
#include "game/data_files.hpp"

#include <span>
#include <string>

#include "game/framed_box.hpp"
#include "game/globals.hpp"
#include "game/picture_table.hpp"
#include "gfx/font.hpp"
#include "gfx/image_block.hpp"
#include "gfx/sprite_bank.hpp"
#include "platform/files/files.hpp"
#include "platform/numbers/number_text.hpp"
#include "platform/numbers/real.hpp"
#include "platform/services/errors.hpp"
#include "platform/services/screen_size.hpp"
#include "platform/services/services.hpp"
#include "platform/sound/music.hpp"

namespace beluna {
namespace {

// Every data file is read as file number 1, one at a time.
constexpr int kFile = 1;
constexpr int kLinesPerPage = 16;
constexpr int kProgressSteps = 30;
constexpr int kFullBarWidth = 266;

constexpr const char* kSoundsFile = "DATA\\sounds";

constexpr std::uint16_t kSiteSceneTooLong = 0x0810;
constexpr std::uint16_t kSiteProgressOverflow = 0x0811;
constexpr std::uint16_t kSiteBadPage = 0x0812;

// A product of two 16-bit integers that must itself fit 16 bits.
std::int16_t Product16(int a, int b) {
  const std::int32_t product = a * b;
  if (product < -32768 || product > 32767) {
    Fail(ErrorCode::Overflow, kSiteProgressOverflow, "loading bar step out of range");
  }
  return static_cast<std::int16_t>(product);
}

// counter x factor / 30, the division in single precision, rounded.
int ProgressShare(int counter, int factor) {
  const Single product = Single::FromInt(Product16(counter, factor));
  return static_cast<int>((product / Single::FromInt(kProgressSteps)).RoundToInt());
}

void LoadSpritePicture(const SpritePicture& picture) {
  const Bank bank = picture.monster ? Bank(MonsterBank) : Bank(SpriteBank);
  switch (picture.kind) {
    case PictureKind::Strip:
      LoadStrip(bank, *picture.strip, picture.file, picture.frames, picture.rate, 0, 0);
      break;
    case PictureKind::Image: LoadImage(bank, *picture.image, picture.file, 0, 0); break;
    case PictureKind::Grey: LoadImageGrey(bank, *picture.image, picture.file, 0, 0); break;
    case PictureKind::Opaque: LoadImageOpaque(bank, *picture.image, picture.file); break;
  }
}

}  // namespace

void LoadOptions() {
  ShowFps = 0;
  OpenFile("DATA\\options", kFile, FileMode::TextInput);
  while (AtEnd(kFile) == 0) {
    const std::string word = ReadField(kFile);
    if (word == "show_log") ShowLog = 1;
    if (word == "show_fps") ShowFps = 1;
  }
  CloseFile(kFile);
}

void LoadTexts() {
  OpenFile("DATA\\texts.dat", kFile, FileMode::TextInput);
  for (int i = 1; i <= 8; ++i) GameText[i] = ReadLine(kFile);
  for (int i = 1; i <= 4; ++i) MenuText[i] = ReadLine(kFile);
  CloseFile(kFile);
}

void LoadSounds() {
  OpenFile(kSoundsFile, kFile, FileMode::TextInput);
  for (int i = 1; i <= 5; ++i) {
    SoundCueName[i] = ReadField(kFile);
    SoundCue[i] = "MB" + ReadField(kFile);
  }
  CloseFile(kFile);
}

void PlayCue(int cue) {
  try {
    PlayMusic(SoundCue[cue]);
  } catch (RuntimeError& error) {
    if (error.cause.empty()) {
      error.cause = std::string(kSoundsFile) + ": the cue \"" + SoundCueName[cue] +
                    "\" is not a tune that plays (" + SoundCue[cue].substr(2) + ")";
    }
    throw;
  }
}

void LoadScene(std::string_view fileName, int page) {
  if (page < 1 || page > 5)
    Fail(ErrorCode::IllegalFunctionCall, kSiteBadPage,
         std::string(fileName) + ": no such story page");
  OpenFile(fileName, kFile, FileMode::TextInput);
  const std::int16_t count = ReadNumberField(kFile);
  // A page owns sixteen records; more lines would run into the next page.
  if (count > kLinesPerPage) {
    Fail(ErrorCode::IllegalFunctionCall, kSiteSceneTooLong,
         std::string(fileName) + ": " + std::to_string(count) + " lines, a page holds at most " +
             std::to_string(kLinesPerPage));
  }
  const int first = kLinesPerPage * (page - 1);
  SceneText[first].count = count;
  for (int i = 0; i < count; ++i) {
    SceneLine& line = SceneText[first + i];
    ReadLine(kFile, std::span<char>(line.text));
    line.x = ReadNumberField(kFile);
    line.y = ReadNumberField(kFile);
  }
  CloseFile(kFile);
}

void LoadSprites() {
  std::int16_t progress = 9;
  for (const SpritePicture& picture : SpritePictures()) {
    LoadSpritePicture(picture);
    ShowProgress(progress);
  }
  for (int page = 1; page <= 5; ++page) {
    LoadScene("DATA\\scene" + std::to_string(page) + ".txt", page);
  }
}

void ShowProgress(std::int16_t& counter) {
  if (ShowLog != 0) return;
  CreateBlock(ComposeBuffer, kScreenWidth, 30, 0);
  DrawFramedBox(20, 280, 0, 30);
  FillRect(ComposeBuffer, 27, 7, ProgressShare(counter, kFullBarWidth), 16, 8);
  const std::string caption =
      GameText[1] + NumberText(static_cast<std::int64_t>(ProgressShare(counter, 100))) + "%";
  DrawText(ComposeBuffer, FontTable, 100, 10, caption, 19);
  PutBlock(0, 50, ComposeBuffer);
  ++counter;
}

}  // namespace beluna
