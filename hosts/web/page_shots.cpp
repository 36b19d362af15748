// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The page's shots, handed to it by name.
#include "hosts/web/page_shots.hpp"

#include "hosts/web/page_bridge.hpp"

namespace beluna {

bool PageShots::operator()(const std::string& name, const Screen& screen, std::string& error) {
  const std::string kept = name.c_str();
  if (kept.empty()) {
    error = "cannot write a shot whose name begins with a NUL byte";
    return false;
  }
  if (names_.size() == kMostPageShots && !names_.contains(kept)) {
    error = "cannot keep shot " + kept + ": the page keeps at most " +
            std::to_string(kMostPageShots) + " shots";
    return false;
  }
  names_.insert(kept);
  beluna_page_shot(kept.c_str(), screen.pixels.data(), static_cast<int>(screen.pixels.size()),
                   screen.palette[0].data());
  return true;
}

}  // namespace beluna
