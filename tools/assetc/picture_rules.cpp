// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The picture table: the game's own for what it loads and how, with the size
// the screen layout leaves for each. Sizes follow from fixed positions:
// ground tiles sit edge to edge across the screen, status icons in fixed
// slots, the win picture left of the end panel's texts. Widths are even (see
// the PCX writer), so the odd limits of the layout round down.
#include "tools/assetc/picture_rules.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include "game/picture_table.hpp"
#include "platform/services/screen_size.hpp"

namespace beluna::assetc {
namespace {

struct Layout {
  std::string_view name;
  int maxFrameWidth;
  int maxHeight;
};

constexpr Layout kLayout[] = {
    {"gnd_mid", 40, 16},  {"gnd_left", 16, 16}, {"gnd_rght", 40, 16}, {"gnd_cave", 40, 16},
    {"gnd_ston", 40, 10}, {"caveback", 40, 12}, {"sky1", 280, 90},  // at (40, 15), to the grass
    {"sky2", 200, 100},                                             // at (120, 2)
    {"sky4", 80, 85},                                               // at (240, 20)
    {"m_1", 60, 46},      {"m_2", 60, 46},      {"m_3", 60, 46},      {"m_4", 60, 46},
    {"m_5", 60, 46},      {"fireball", 24, 20}, {"bln_walk", 32, 40}, {"bln_wait", 32, 40},
    {"teleport", 32, 40}, {"heart", 18, 17},    {"bonus", 12, 11},    {"mana", 12, 17},
    {"win", 74, 73},      {"selector", 32, 15}, {"logo", 218, 40},    {"star", 50, 50},
};

const Layout& LayoutOf(std::string_view name) {
  for (const Layout& layout : kLayout) {
    if (layout.name == name) return layout;
  }
  throw std::logic_error("the layout leaves no size for " + std::string(name));
}

// Each picture once, in the order the game first loads it; a greyed load
// counts as a copy of the picture it greys.
std::vector<PictureRule> GameRules() {
  std::vector<PictureRule> rules;
  auto add = [&rules](std::string_view file, Loading loading, int frames, bool greyed) {
    const std::string_view name = PictureName(file);
    for (PictureRule& rule : rules) {
      if (rule.name != name) continue;
      if (greyed) ++rule.greyCopies;
      return;
    }
    const Layout& layout = LayoutOf(name);
    rules.push_back({name, loading, frames, layout.maxFrameWidth, layout.maxHeight, false, 0});
  };
  for (const std::string_view file : kBackdropPictures) add(file, Loading::Transparent, 1, false);
  for (const SpritePicture& picture : SpritePictures()) {
    add(picture.file, picture.kind == PictureKind::Opaque ? Loading::Opaque : Loading::Transparent,
        picture.frames, picture.kind == PictureKind::Grey);
  }
  // The intro, decoded straight to the screen.
  rules.push_back({"intro", Loading::Direct, 1, kScreenWidth, kScreenHeight, true, 0});
  return rules;
}

}  // namespace

std::string_view PictureName(std::string_view file) {
  constexpr std::string_view kFolder = "data\\", kExtension = ".pcx";
  return file.substr(kFolder.size(), file.size() - kFolder.size() - kExtension.size());
}

std::span<const PictureRule> PictureRules() {
  static const std::vector<PictureRule> rules = GameRules();
  return rules;
}

}  // namespace beluna::assetc
