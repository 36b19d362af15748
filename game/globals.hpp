// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The game's global data: buffers, banks, tables and the scalars that cross
// the parts of the game. Arrays whose index range starts at 1 keep an unused
// element 0 so the code can use the game's own indices.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "gfx/pcx.hpp"
#include "gfx/sprite_bank.hpp"
#include "platform/numbers/real.hpp"
#include "platform/services/screen_size.hpp"

namespace beluna {

// One stored story-page line: 40 characters, its position, and (in a page's
// first record) the page's line count.
struct SceneLine {
  std::array<char, 40> text{};
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t count = 0;
};

// A monster or a bonus: x, y (lane baseline), step, flag, kind.
struct ActorRecord {
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t step = 0;
  std::int16_t flag = 0;
  std::int16_t kind = 0;
};

inline constexpr int kBufferElements = 32009;  // a 320 x 200 block with header
inline constexpr int kPanelElements = 4401;
inline constexpr int kSpriteBankElements = 32001;
inline constexpr int kMonsterBankElements = 16001;
inline constexpr int kFontElements = 1025;

// The play field: the ComposeBuffer's 320 x 180, the screen from row 20
// down, under the status strip.
inline constexpr int kFieldScreenY = 20;
inline constexpr int kFieldWidth = kScreenWidth;
inline constexpr int kFieldHeight = kScreenHeight - kFieldScreenY;

extern std::array<std::uint16_t, kBufferElements> Backdrop;
extern std::array<std::uint16_t, kBufferElements> ComposeBuffer;
extern std::array<std::uint16_t, kPanelElements> PanelBuffer;
extern std::array<std::uint16_t, kSpriteBankElements> SpriteBank;
extern std::array<std::uint16_t, kMonsterBankElements> MonsterBank;
extern std::array<std::uint16_t, kFontElements> FontTable;
extern std::array<std::int16_t, 4> LaneY;         // 1..3
extern std::array<SceneLine, 81> SceneText;       // 0..80
extern std::array<std::int16_t, 6> MonsterSpeed;  // 1..5
extern std::array<ActorRecord, 32> MonsterTable;
extern std::array<ActorRecord, 32> BonusTable;
extern std::array<std::int16_t, 5> MenuY;    // 1..4
extern std::array<std::string, 5> MenuText;  // 1..4

// Pictures of the sprite banks.
extern std::array<SpriteRecord, 6> MonsterStrip;  // 1..5, MonsterBank
extern SpriteRecord FireballStrip;
extern SpriteRecord HeroWalkStrip;
extern SpriteRecord TeleportStrip;
extern ImageRecord HeroWaitImage;
extern ImageRecord HeartImage;
extern ImageRecord BonusImage;
extern ImageRecord ManaImage;
extern ImageRecord HeartGreyImage;
extern ImageRecord BonusGreyImage;
extern ImageRecord ManaGreyImage;
extern ImageRecord WinImage;
extern ImageRecord SelectorImage;
extern ImageRecord GroundCave;
extern ImageRecord GroundStone;
extern ImageRecord LogoImage;
extern ImageRecord StarImage;
extern ImageRecord GroundMid;
extern ImageRecord GroundLeft;
extern ImageRecord GroundRight;

// The intro's own palette and fade table.
extern std::array<ColourRecord, 256> IntroPalette;
extern std::array<std::uint8_t, 768> DacBuffer;
extern std::int16_t IntroColours;

extern std::int16_t ShowLog;
extern std::int16_t ShowFps;
extern std::array<std::string, 9> GameText;      // 1..8
extern std::array<std::string, 6> SoundCue;      // 1..5
extern std::array<std::string, 6> SoundCueName;  // 1..5, as the sounds file names them
extern std::int16_t MenuChoice;
extern std::int16_t PlayMode;
extern std::int16_t StoryPage;
extern Single FrameStartTime;
extern std::int16_t Lives;
extern std::int16_t Mana;
extern std::int16_t BonusesTaken;
extern std::int16_t HeroX;
extern std::int16_t HeroY;
extern std::int16_t Outcome;

// The rest of a game's state (set at the start of each game).
extern std::int16_t HeroDX;
extern std::int16_t HeroFacing;
extern std::int16_t BonusesLeft;
extern std::int16_t InvulnFrames;
extern std::int16_t FireballOn;
extern std::int16_t FireballX;
extern std::int16_t FireballY;
extern std::int16_t FireballDX;
extern std::int16_t TeleportOn;
extern std::int16_t HopTargetY;
extern std::int16_t GameEnding;
extern std::int16_t EndDelay;
extern std::int16_t ManaTimer;
extern std::int16_t MonsterTimer;
extern std::int16_t BonusTimer;
extern std::int16_t MonsterCount;
extern std::int16_t BonusCount;

// The title screen's walking scene.
extern std::int16_t TitleWalkX;
extern std::int16_t TitleWalkDir;

// Every array, record and scalar to its value at program start: all zero
// but the three fixed tables.
void DimensionGlobals();

}  // namespace beluna
