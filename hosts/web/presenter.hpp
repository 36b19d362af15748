// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The screen as the page shows it: looked up through the palette into RGBA
// bytes, which the page puts on its canvas and scales.
#pragma once

#include <array>
#include <cstdint>

#include "platform/services/machine.hpp"

namespace beluna {

class Presenter {
 public:
  void Present(const Screen& screen);

 private:
  std::array<std::uint32_t, kScreenPixels> rgba_{};
};

}  // namespace beluna
