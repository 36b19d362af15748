// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Palette upload, colour scaling and the palette allocation report.
#pragma once

#include <cstdint>
#include <string>

#include "gfx/pcx.hpp"
#include "platform/numbers/real.hpp"

namespace beluna {

// Registers first to first + count - 1 take the table's red, green, blue
// triples (6-bit).
void SetPalette(const std::uint8_t* table, int first, int count);
// The allocated part of the shared palette into the registers of the same
// numbers.
void UploadPalette();
// Each component becomes the nearest integer to component x factor (ties
// to even).
void ScaleColour(ColourRecord& colour, Single factor);
PackedColour PackColour(const ColourRecord& colour);
// "NextFreePal: n" CR "Used colors: u / c".
std::string PaletteReport();

}  // namespace beluna
