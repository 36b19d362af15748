// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Palette lookup into the page's RGBA bytes (red first in memory).
#include "hosts/web/presenter.hpp"

#include "hosts/web/page_bridge.hpp"

namespace beluna {

void Presenter::Present(const Screen& screen) {
  std::array<std::uint32_t, 256> lookup;
  for (std::size_t i = 0; i < lookup.size(); ++i) {
    const auto& rgb = screen.palette[i];
    lookup[i] = 0xFF000000u | (std::uint32_t{WidenComponent(rgb[2])} << 16) |
                (std::uint32_t{WidenComponent(rgb[1])} << 8) | WidenComponent(rgb[0]);
  }
  for (std::size_t i = 0; i < rgba_.size(); ++i) rgba_[i] = lookup[screen.pixels[i]];
  beluna_page_present(rgba_.data());
}

}  // namespace beluna
