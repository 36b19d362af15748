// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Simulates the palette merge over the game's load order.
#include "tools/assetc/merge_check.hpp"

#include <array>
#include <unordered_set>

#include "tools/assetc/pcx_writer.hpp"
#include "tools/assetc/picture_rules.hpp"

namespace beluna::assetc {

int SharedRegistersUsed(const std::map<std::string, Picture>& pictures) {
  std::unordered_set<std::uint32_t> shared;
  for (const PictureRule& rule : PictureRules()) {
    if (rule.loading == Loading::Direct) continue;
    const auto it = pictures.find(std::string(rule.name));
    if (it == pictures.end()) continue;
    const std::vector<Colour> colours = PictureColours(it->second);
    for (int copy = 0; copy <= rule.greyCopies; ++copy) {
      for (std::size_t j = 0; j < colours.size(); ++j) {
        if (rule.loading == Loading::Transparent && j == 0) continue;  // top-left: transparent
        Colour c = colours[j];
        if (copy > 0) {
          const auto g = static_cast<std::uint8_t>((c.red + c.green + c.blue) / 3);
          c = {g, g, g};
        }
        shared.insert(Packed(c));
      }
    }
  }
  return static_cast<int>(shared.size());
}

}  // namespace beluna::assetc
