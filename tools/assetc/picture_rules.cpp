// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The picture table. Sizes follow from fixed positions: ground tiles sit
// edge to edge across the screen, status icons in fixed slots, the win
// picture left of the end panel's texts. Widths are even (see the PCX
// writer), so the odd limits of the layout round down.
#include "tools/assetc/picture_rules.hpp"

#include <array>

namespace beluna::assetc {
namespace {

using enum Loading;

constexpr std::array kRules = {
    PictureRule{"gnd_mid", Transparent, 1, 40, 16, false, 0},
    PictureRule{"gnd_left", Transparent, 1, 16, 16, false, 0},
    PictureRule{"gnd_rght", Transparent, 1, 40, 16, false, 0},
    PictureRule{"gnd_cave", Transparent, 1, 40, 16, false, 0},
    PictureRule{"gnd_ston", Transparent, 1, 40, 10, false, 0},
    PictureRule{"caveback", Transparent, 1, 40, 12, false, 0},
    PictureRule{"sky1", Transparent, 1, 280, 90, false, 0},   // at (40, 15), to the grass
    PictureRule{"sky2", Transparent, 1, 200, 100, false, 0},  // at (120, 2)
    PictureRule{"sky4", Transparent, 1, 80, 85, false, 0},    // at (240, 20)
    PictureRule{"m_1", Transparent, 6, 60, 46, false, 0},
    PictureRule{"m_2", Transparent, 6, 60, 46, false, 0},
    PictureRule{"m_3", Transparent, 4, 60, 46, false, 0},
    PictureRule{"m_4", Transparent, 5, 60, 46, false, 0},
    PictureRule{"m_5", Transparent, 6, 60, 46, false, 0},
    PictureRule{"fireball", Transparent, 5, 24, 20, false, 0},
    PictureRule{"bln_walk", Transparent, 11, 32, 40, false, 0},
    PictureRule{"bln_wait", Transparent, 1, 32, 40, false, 0},
    PictureRule{"teleport", Transparent, 9, 32, 40, false, 0},
    PictureRule{"heart", Transparent, 1, 18, 17, false, 1},
    PictureRule{"bonus", Transparent, 1, 12, 11, false, 1},
    PictureRule{"mana", Transparent, 1, 12, 17, false, 1},
    PictureRule{"win", Transparent, 1, 74, 73, false, 0},
    PictureRule{"selector", Transparent, 1, 32, 15, false, 0},
    PictureRule{"logo", Opaque, 1, 218, 40, false, 0},
    PictureRule{"star", Transparent, 1, 50, 50, false, 0},
    PictureRule{"intro", Direct, 1, 320, 200, true, 0},
};

}  // namespace

std::span<const PictureRule> PictureRules() { return kRules; }

const PictureRule* FindPictureRule(std::string_view name) {
  for (const PictureRule& rule : kRules) {
    if (rule.name == name) return &rule;
  }
  return nullptr;
}

}  // namespace beluna::assetc
