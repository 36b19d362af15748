// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Start-up picture loading: thirty PCX pictures of the game's sizes (the
// intro, the backdrop tiles and sky, the sprites and monster strips) made in
// a temporary directory, loaded the way the loading sequence does.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gfx/pcx.hpp"
#include "gfx/sprite_bank.hpp"
#include "platform/files/files.hpp"

namespace {

using namespace beluna;

struct PictureSpec {
  const char* name;
  int width;
  int height;
  int frames;  // 0: the intro, loaded straight into a block
  bool monster;
};

constexpr PictureSpec kPictures[] = {
    {"intro", 320, 200, 0, false},   {"gnd_cave", 40, 20, 1, false},
    {"gnd_ston", 40, 10, 1, false},  {"gnd_mid", 40, 20, 1, false},
    {"gnd_left", 16, 20, 1, false},  {"caveback", 40, 10, 1, false},
    {"sky_1", 80, 30, 1, false},     {"sky_2", 64, 24, 1, false},
    {"sky_3", 48, 20, 1, false},     {"sky_4", 32, 16, 1, false},
    {"bln_wait", 96, 40, 4, false},  {"bln_walk", 192, 40, 8, false},
    {"teleport", 120, 40, 6, false}, {"fireball", 48, 12, 4, false},
    {"heart", 19, 17, 1, false},     {"heart_g", 19, 17, 1, false},
    {"mana", 12, 17, 1, false},      {"mana_g", 12, 17, 1, false},
    {"bonus", 13, 11, 1, false},     {"bonus_g", 13, 11, 1, false},
    {"logo", 219, 40, 1, false},     {"win", 75, 80, 1, false},
    {"lose", 75, 80, 1, false},      {"menu_arr", 16, 16, 1, false},
    {"scene_f", 40, 40, 1, false},   {"m_1", 160, 36, 4, true},
    {"m_2", 160, 36, 4, true},       {"m_3", 160, 36, 4, true},
    {"m_4", 160, 36, 4, true},       {"m_5", 160, 36, 4, true},
};
static_assert(std::size(kPictures) == 30);

// Runs of a few colours, like drawn pixel art, from a master palette shared
// by all pictures.
std::string Encode(const PictureSpec& spec, unsigned seed) {
  std::string file(128, '\0');
  file[0] = 10;
  file[1] = 5;
  file[2] = 1;
  file[3] = 8;
  file[8] = static_cast<char>((spec.width - 1) & 0xFF);
  file[9] = static_cast<char>((spec.width - 1) >> 8);
  file[10] = static_cast<char>((spec.height - 1) & 0xFF);
  file[11] = static_cast<char>((spec.height - 1) >> 8);
  file[65] = 1;
  file[66] = static_cast<char>(spec.width & 0xFF);
  file[67] = static_cast<char>(spec.width >> 8);
  const int colours = spec.frames == 0 ? 200 : 12;
  for (int y = 0; y < spec.height; ++y) {
    for (int x = 0; x < spec.width;) {
      seed = seed * 1103515245u + 12345u;
      const int run = std::min<int>(1 + static_cast<int>((seed >> 16) % 9), spec.width - x);
      const int value = static_cast<int>((seed >> 8) % static_cast<unsigned>(colours));
      file += static_cast<char>(192 + run);
      file += static_cast<char>(value);
      x += run;
    }
  }
  file += '\x0C';
  for (int j = 0; j < 256; ++j) {
    file += static_cast<char>((j * 4) & 0xFF);
    file += static_cast<char>((j * 12) & 0xFF);
    file += static_cast<char>(255 - j);
  }
  return file;
}

class PictureFiles {
 public:
  PictureFiles() {
    std::string pattern = (std::filesystem::temp_directory_path() / "beluna-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    root_ = pattern;
    std::filesystem::create_directories(root_ / "data");
    unsigned seed = 1;
    for (const PictureSpec& spec : kPictures) {
      const std::string bytes = Encode(spec, seed++);
      bytes_ += static_cast<std::int64_t>(bytes.size());
      std::ofstream(root_ / "data" / (std::string(spec.name) + ".pcx"), std::ios::binary) << bytes;
    }
    SetFileRoot(root_.string());
  }
  ~PictureFiles() {
    SetFilePlaces({});
    std::filesystem::remove_all(root_);
  }
  std::int64_t Bytes() const { return bytes_; }

 private:
  std::filesystem::path root_;
  std::int64_t bytes_ = 0;
};

void LoadThirtyPictures(benchmark::State& state) {
  const PictureFiles files;
  std::vector<std::uint16_t> intro(32009), spriteBank(32001), monsterBank(16001);
  std::array<ColourRecord, 256> colours{};
  std::array<ImageRecord, 30> images{};
  std::array<SpriteRecord, 30> sprites{};
  for (auto _ : state) {
    StartPalette(20);
    ResetBank(spriteBank);
    ResetBank(monsterBank);
    for (std::size_t i = 0; i < std::size(kPictures); ++i) {
      const PictureSpec& spec = kPictures[i];
      const std::string name = std::string("data\\") + spec.name + ".pcx";
      const Bank bank = spec.monster ? Bank(monsterBank) : Bank(spriteBank);
      if (spec.frames == 0) {
        std::int16_t count = 0;
        LoadPcxDirect(intro, name, colours, count);
      } else if (spec.frames == 1) {
        LoadImage(bank, images[i], name, 0, 0);
      } else {
        LoadStrip(bank, sprites[i], name, spec.frames, 9, 0, 0);
      }
    }
    benchmark::DoNotOptimize(spriteBank.data());
    benchmark::DoNotOptimize(monsterBank.data());
  }
  state.SetBytesProcessed(state.iterations() * files.Bytes());
  state.SetItemsProcessed(state.iterations() * 30);
}
BENCHMARK(LoadThirtyPictures)->Unit(benchmark::kMillisecond);

}  // namespace
