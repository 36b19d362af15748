// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The two picture loaders: straight into an image block, or merged into the
// shared palette and stored in a sprite bank.
#include "gfx/pcx.hpp"

#include <string>

#include "gfx/bank_store.hpp"
#include "gfx/palette.hpp"
#include "gfx/palette_merge.hpp"
#include "gfx/pcx_decode.hpp"
#include "platform/services/errors.hpp"
#include "platform/services/services.hpp"

namespace beluna {
namespace {

constexpr std::uint16_t kSiteBlockTooSmall = 0x0430;
constexpr std::uint16_t kSiteBadSample = 0x0431;

void LogLoad(const char* what, std::string_view fileName) {
  if (!LoaderLogEnabled()) return;
  std::string line = what;
  line += fileName;
  PrintText(line, true);
}

}  // namespace

void LoadPcxDirect(Block block, std::string_view fileName, std::span<ColourRecord, 256> colours,
                   std::int16_t& colourCount) {
  ModuleScope scope(Module::Gratools);
  LogLoad("Direct load ", fileName);
  const DecodedPicture& picture = DecodePcx(fileName);
  if (ElementsFor(picture.width, picture.height) > block.size()) {
    Fail(ErrorCode::IllegalFunctionCall, kSiteBlockTooSmall,
         std::string(fileName) + ": picture larger than its image block");
  }
  const int base = PaletteBase();
  block[0] = static_cast<std::uint16_t>(picture.width * 8);
  block[1] = static_cast<std::uint16_t>(picture.height);
  std::uint8_t* out = Pixels(block);
  const int count = picture.width * picture.height;
  for (int i = 0; i < count; ++i) {
    out[i] = static_cast<std::uint8_t>(picture.pixels[static_cast<std::size_t>(i)] + base);
  }
  for (int j = 0; j <= picture.highest && j + base < 256; ++j) {
    colours[static_cast<std::size_t>(j)] = picture.colours[static_cast<std::size_t>(j)];
  }
  colourCount = static_cast<std::int16_t>(picture.highest + 1);
}

ColourRecord Greyed(const ColourRecord& colour) {
  const auto g = static_cast<std::int16_t>((colour.red + colour.green + colour.blue) / 3);
  return {g, g, g};
}

void LoadPicture(Bank bank, ImageRecord& image, SpriteRecord& sprite, int mode,
                 std::string_view fileName, int frames, int rate, int tx, int ty, int grey) {
  ModuleScope scope(Module::Gratools);
  LogLoad("Load ", fileName);
  // The decoder's working picture is remapped in place before it is stored.
  DecodedPicture& picture = DecodePcx(fileName);
  CheckPictureFits(bank, mode, picture.width, picture.height, frames, fileName);

  std::array<PackedColour, 256> packed{};
  for (int j = 0; j <= picture.highest; ++j) {
    const ColourRecord& colour = picture.colours[static_cast<std::size_t>(j)];
    packed[static_cast<std::size_t>(j)] = PackColour(grey == 1 ? Greyed(colour) : colour);
  }
  int transparent = -1;
  if (tx != -1) {
    if (tx < 0 || ty < 0 || tx >= picture.width || ty >= picture.height) {
      Fail(ErrorCode::IllegalFunctionCall, kSiteBadSample,
           std::string(fileName) + ": transparency sample outside the picture");
    }
    transparent = picture.pixels[static_cast<std::size_t>(ty * picture.width + tx)];
  }
  std::array<std::uint8_t, 256> registers{};
  MergeColours(packed, picture.highest, transparent, registers, fileName);

  const int count = picture.width * picture.height;
  for (int i = 0; i < count; ++i) {
    std::uint8_t& pixel = picture.pixels[static_cast<std::size_t>(i)];
    pixel = registers[pixel];
  }
  StorePicture(bank, image, sprite, mode, picture.pixels.data(), picture.width, picture.height,
               frames, rate);
}

}  // namespace beluna
