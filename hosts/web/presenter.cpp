// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The screen's RGBA bytes handed to the page.
#include "hosts/web/presenter.hpp"

#include "hosts/common/presentation/screen_rgb.hpp"
#include "hosts/web/page_bridge.hpp"

namespace beluna {

void Presenter::Present(const Screen& screen) {
  ScreenToPixels(screen, rgba_.data());
  beluna_page_present(rgba_.data(), static_cast<int>(rgba_.size()));
}

}  // namespace beluna
