// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The sprite pictures: monsters into the MonsterBank, everything else into
// the SpriteBank, greyed copies of the status icons after the coloured ones.
#include "game/picture_table.hpp"

#include "game/globals.hpp"

namespace beluna {
namespace {

using enum PictureKind;

const SpritePicture kSpritePictures[] = {
    {"data\\m_1.pcx", Strip, true, &MonsterStrip[1], nullptr, 6, 9},
    {"data\\m_2.pcx", Strip, true, &MonsterStrip[2], nullptr, 6, 9},
    {"data\\m_3.pcx", Strip, true, &MonsterStrip[3], nullptr, 4, 9},
    {"data\\m_4.pcx", Strip, true, &MonsterStrip[4], nullptr, 5, 9},
    {"data\\m_5.pcx", Strip, true, &MonsterStrip[5], nullptr, 6, 9},
    {"data\\fireball.pcx", Strip, false, &FireballStrip, nullptr, 5, 9},
    {"data\\bln_walk.pcx", Strip, false, &HeroWalkStrip, nullptr, 11, 9},
    {"data\\bln_wait.pcx", Image, false, nullptr, &HeroWaitImage, 1, 0},
    {"data\\teleport.pcx", Strip, false, &TeleportStrip, nullptr, 9, 18},
    {"data\\heart.pcx", Image, false, nullptr, &HeartImage, 1, 0},
    {"data\\bonus.pcx", Image, false, nullptr, &BonusImage, 1, 0},
    {"data\\mana.pcx", Image, false, nullptr, &ManaImage, 1, 0},
    {"data\\heart.pcx", Grey, false, nullptr, &HeartGreyImage, 1, 0},
    {"data\\bonus.pcx", Grey, false, nullptr, &BonusGreyImage, 1, 0},
    {"data\\mana.pcx", Grey, false, nullptr, &ManaGreyImage, 1, 0},
    {"data\\win.pcx", Image, false, nullptr, &WinImage, 1, 0},
    {"data\\selector.pcx", Image, false, nullptr, &SelectorImage, 1, 0},
    {"data\\gnd_cave.pcx", Image, false, nullptr, &GroundCave, 1, 0},
    {"data\\gnd_ston.pcx", Image, false, nullptr, &GroundStone, 1, 0},
    {"data\\logo.pcx", Opaque, false, nullptr, &LogoImage, 1, 0},
    {"data\\star.pcx", Image, false, nullptr, &StarImage, 1, 0},
};

}  // namespace

std::span<const SpritePicture> SpritePictures() { return kSpritePictures; }

}  // namespace beluna
