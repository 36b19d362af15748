// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The five story pages: a framed page with its caption, help line, the
// scene file's text lines and the page's pictures, turned with Up and Down.
#include "game/story_pages.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "game/framed_box.hpp"
#include "game/globals.hpp"
#include "game/key_strings.hpp"
#include "gfx/font.hpp"
#include "gfx/image_block.hpp"
#include "gfx/sprite_bank.hpp"
#include "platform/numbers/number_text.hpp"
#include "platform/services/screen_size.hpp"
#include "platform/services/services.hpp"

namespace beluna {
namespace {

constexpr int kPageCount = 5;
constexpr int kLinesPerPage = 16;
constexpr int kRuleColour = 18;
constexpr int kTextColour = 19;

void DrawImageAt(const ImageRecord& image, int x, int y) {
  DrawImageTransparent(ComposeBuffer, SpriteBank, image.firstElement, x, y);
}

// The five monsters stand on row 127, each showing its first frame.
void DrawMonsterLine() {
  struct Place {
    int strip;
    int x;
  };
  constexpr Place kPlaces[] = {{3, 40}, {2, 90}, {1, 140}, {4, 190}, {5, 240}};
  for (int k = 1; k <= 5; ++k) MonsterStrip[k].currentFrame = 0;
  for (const Place& place : kPlaces) {
    const SpriteRecord& strip = MonsterStrip[place.strip];
    DrawSpriteTransparent(ComposeBuffer, MonsterBank, strip, place.x, 127 - strip.height);
  }
}

void DrawPagePictures(int page) {
  switch (page) {
    case 1: DrawImageAt(HeroWaitImage, 30, 60); break;
    case 2:
      DrawImageMirroredTransparent(ComposeBuffer, SpriteBank, StarImage.firstElement, 245, 50);
      break;
    case 3:
      DrawImageAt(BonusImage, 265, 45);
      DrawImageAt(BonusImage, 276, 53);
      DrawImageAt(BonusImage, 286, 45);
      DrawMonsterLine();
      DrawImageAt(HeartImage, 130, 147);
      DrawImageAt(HeartImage, 150, 147);
      DrawImageAt(HeartGreyImage, 170, 147);
      break;
    case 4:
      for (int k = 0; k < 8; ++k) {
        DrawImageAt(k < 5 ? ManaImage : ManaGreyImage, 100 + k * (ManaImage.width + 2), 147);
      }
      break;
    default: break;
  }
}

// Waits for Esc (0), or for Up or Down that turns the page (1); Up on the
// first page and Down on the last are ignored like any other key. The loop
// idles only when no key is waiting: a page turn typed behind ignored keys
// acts in the same tick.
int WaitForPageKey() {
  for (;;) {
    const std::string key = PollKey();
    if (key.empty()) {
      Idle();
      continue;
    }
    if (key == keys::kEsc) return 0;
    if (key == keys::kUp && StoryPage > 1) {
      --StoryPage;
      return 1;
    }
    if (key == keys::kDown && StoryPage < kPageCount) {
      ++StoryPage;
      return 1;
    }
  }
}

}  // namespace

int ShowStoryPage() {
  CreateBlock(ComposeBuffer, kScreenWidth, 195, 0);
  DrawFramedBox(10, 300, 10, 180);
  DrawHLine(ComposeBuffer, 20, 300, 32, kRuleColour);
  DrawHLine(ComposeBuffer, 20, 300, 167, kRuleColour);
  // "<caption> n / 5", drawn piece by piece: nothing is allocated while the
  // pages run.
  int x = DrawText(ComposeBuffer, FontTable, 100, 20, GameText[7], kRuleColour);
  x = DrawText(ComposeBuffer, FontTable, x, 20, " ", kRuleColour);
  x = DrawText(ComposeBuffer, FontTable, x, 20, NumberText(StoryPage), kRuleColour);
  x = DrawText(ComposeBuffer, FontTable, x, 20, " /", kRuleColour);
  DrawText(ComposeBuffer, FontTable, x, 20, NumberText(kPageCount), kRuleColour);
  DrawText(ComposeBuffer, FontTable, 30, 173, GameText[8], kRuleColour);
  DrawSceneText(StoryPage);
  DrawPagePictures(StoryPage);
  PutBlock(0, 0, ComposeBuffer);
  return WaitForPageKey();
}

// Each line is drawn as its whole 40-character field, trailing blanks
// included; the text draw clips what lies past the page's right edge.
void DrawSceneText(int page) {
  if (page < 1 || page > kPageCount) return;
  const int first = kLinesPerPage * (page - 1);
  const int count = std::clamp<int>(SceneText[first].count, 0, kLinesPerPage);
  for (int i = 0; i < count; ++i) {
    const SceneLine& line = SceneText[first + i];
    DrawText(ComposeBuffer, FontTable, line.x, line.y,
             std::string_view(line.text.data(), line.text.size()), kTextColour);
  }
}

}  // namespace beluna
