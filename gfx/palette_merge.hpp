// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The shared palette's allocation state and the merge of a picture's
// colours into it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "gfx/pcx.hpp"

namespace beluna {

// Merges colours 0 to `highest` (packed) into the shared palette and gives
// each its register: `transparent` (or -1) gets 255 and nothing; an equal
// colour already allocated is reused, the highest such register winning;
// any other takes the next free register. When no register is left the
// nearest allocated colour is reused, and a line on standard error says so.
void MergeColours(const std::array<PackedColour, 256>& colours, int highest, int transparent,
                  std::array<std::uint8_t, 256>& registers, std::string_view fileName);

bool LoaderLogEnabled();

// No register allocated, the palette base 0 and the loader log off: the
// state a run starts from.
void ResetPaletteAllocation();

}  // namespace beluna
