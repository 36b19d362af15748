// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Palette upload, colour scaling and the allocation report.
#include "gfx/palette.hpp"

#include <array>

#include "platform/numbers/number_text.hpp"
#include "platform/services/errors.hpp"
#include "platform/services/services.hpp"

namespace beluna {
namespace {

constexpr std::uint16_t kSiteScaleOverflow = 0x0460;

std::int16_t Scaled(std::int16_t component, Single factor) {
  // A 16-bit integer times a single is exact in double precision.
  const std::int64_t value =
      (Single::FromInt(component).ToDouble() * factor.ToDouble()).RoundToInt();
  if (value < -32768 || value > 32767) {
    Fail(ErrorCode::Overflow, kSiteScaleOverflow, "colour scaled out of range");
  }
  return static_cast<std::int16_t>(value);
}

}  // namespace

void SetPalette(const std::uint8_t* table, int first, int count) {
  SetPaletteBlock(first, count, table);
}

void UploadPalette() {
  std::array<std::uint8_t, 768> table{};
  const int base = PaletteBase(), next = NextFreeColour();
  for (int reg = base; reg < next; ++reg) {
    const auto colour = static_cast<std::uint32_t>(SharedColour(reg));
    for (int c = 0; c < 3; ++c) {
      table[static_cast<std::size_t>(3 * (reg - base) + c)] =
          static_cast<std::uint8_t>(colour >> (8 * c));
    }
  }
  SetPalette(table.data(), base, next - base);
}

void ScaleColour(ColourRecord& colour, Single factor) {
  ModuleScope scope(Module::Gratools);
  colour.red = Scaled(colour.red, factor);
  colour.green = Scaled(colour.green, factor);
  colour.blue = Scaled(colour.blue, factor);
}

PackedColour PackColour(const ColourRecord& colour) {
  return static_cast<PackedColour>(colour.red + 256 * static_cast<std::int64_t>(colour.green) +
                                   65536 * static_cast<std::int64_t>(colour.blue));
}

std::string PaletteReport() {
  const int base = PaletteBase(), next = NextFreeColour();
  return "NextFreePal:" + NumberText(static_cast<std::int64_t>(next)) +
         "\rUsed colors: " + NumberText(static_cast<std::int64_t>(next - base)) + " /" +
         NumberText(static_cast<std::int64_t>(255 - base));
}

}  // namespace beluna
