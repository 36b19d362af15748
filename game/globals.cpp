// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Storage and start values of the game's global data.
#include "game/globals.hpp"

namespace beluna {

std::array<std::uint16_t, kBufferElements> Backdrop;
std::array<std::uint16_t, kBufferElements> ComposeBuffer;
std::array<std::uint16_t, kPanelElements> PanelBuffer;
std::array<std::uint16_t, kSpriteBankElements> SpriteBank;
std::array<std::uint16_t, kMonsterBankElements> MonsterBank;
std::array<std::uint16_t, kFontElements> FontTable;
std::array<std::int16_t, 4> LaneY;
std::array<SceneLine, 81> SceneText;
std::array<std::int16_t, 6> MonsterSpeed;
std::array<ActorRecord, 32> MonsterTable;
std::array<ActorRecord, 32> BonusTable;
std::array<std::int16_t, 5> MenuY;
std::array<std::string, 5> MenuText;

std::array<SpriteRecord, 6> MonsterStrip;
SpriteRecord FireballStrip;
SpriteRecord HeroWalkStrip;
SpriteRecord TeleportStrip;
ImageRecord HeroWaitImage;
ImageRecord HeartImage;
ImageRecord BonusImage;
ImageRecord ManaImage;
ImageRecord HeartGreyImage;
ImageRecord BonusGreyImage;
ImageRecord ManaGreyImage;
ImageRecord WinImage;
ImageRecord SelectorImage;
ImageRecord GroundCave;
ImageRecord GroundStone;
ImageRecord LogoImage;
ImageRecord StarImage;
ImageRecord GroundMid;
ImageRecord GroundLeft;
ImageRecord GroundRight;

std::array<ColourRecord, 256> IntroPalette;
std::array<std::uint8_t, 768> DacBuffer;
std::int16_t IntroColours;

std::int16_t ShowLog;
std::int16_t ShowFps;
std::array<std::string, 9> GameText;
std::array<std::string, 6> SoundCue;
std::array<std::string, 6> SoundCueName;
std::int16_t MenuChoice;
std::int16_t PlayMode;
std::int16_t StoryPage;
Single FrameStartTime;
std::int16_t Lives;
std::int16_t Mana;
std::int16_t BonusesTaken;
std::int16_t HeroX;
std::int16_t HeroY;
std::int16_t Outcome;

std::int16_t HeroDX;
std::int16_t HeroFacing;
std::int16_t BonusesLeft;
std::int16_t InvulnFrames;
std::int16_t FireballOn;
std::int16_t FireballX;
std::int16_t FireballY;
std::int16_t FireballDX;
std::int16_t TeleportOn;
std::int16_t HopTargetY;
std::int16_t GameEnding;
std::int16_t EndDelay;
std::int16_t ManaTimer;
std::int16_t MonsterTimer;
std::int16_t BonusTimer;
std::int16_t MonsterCount;
std::int16_t BonusCount;

std::int16_t TitleWalkX;
std::int16_t TitleWalkDir;

void DimensionGlobals() {
  Backdrop.fill(0);
  ComposeBuffer.fill(0);
  PanelBuffer.fill(0);
  SpriteBank.fill(0);
  MonsterBank.fill(0);
  FontTable.fill(0);
  LaneY = {0, 45, 105, 170};
  SceneText.fill(SceneLine{});
  MonsterSpeed = {0, 1, 2, 3, 1, 2};
  MonsterTable.fill(ActorRecord{});
  BonusTable.fill(ActorRecord{});
  MenuY = {0, 12, 27, 42, 57};
  MenuText.fill(std::string());

  MonsterStrip.fill(SpriteRecord{});
  FireballStrip = HeroWalkStrip = TeleportStrip = SpriteRecord{};
  for (ImageRecord* image :
       {&HeroWaitImage, &HeartImage, &BonusImage, &ManaImage, &HeartGreyImage, &BonusGreyImage,
        &ManaGreyImage, &WinImage, &SelectorImage, &GroundCave, &GroundStone, &LogoImage,
        &StarImage, &GroundMid, &GroundLeft, &GroundRight}) {
    *image = ImageRecord{};
  }
  IntroPalette.fill(ColourRecord{});
  DacBuffer.fill(0);
  IntroColours = 0;

  ShowLog = ShowFps = 0;
  GameText.fill(std::string());
  SoundCue.fill(std::string());
  SoundCueName.fill(std::string());
  MenuChoice = PlayMode = StoryPage = 0;
  FrameStartTime = Single();
  Lives = Mana = BonusesTaken = HeroX = HeroY = Outcome = 0;
  HeroDX = HeroFacing = BonusesLeft = InvulnFrames = 0;
  FireballOn = FireballX = FireballY = FireballDX = 0;
  TeleportOn = HopTargetY = GameEnding = EndDelay = 0;
  ManaTimer = MonsterTimer = BonusTimer = MonsterCount = BonusCount = 0;
  TitleWalkX = TitleWalkDir = 0;
}

}  // namespace beluna
