// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Building the level backdrop, layer by layer from the back.
#include "game/backdrop.hpp"

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "game/data_files.hpp"
#include "game/globals.hpp"
#include "game/picture_table.hpp"
#include "gfx/image_block.hpp"
#include "gfx/sprite_bank.hpp"
#include "platform/services/services.hpp"

namespace beluna {
namespace {

void Draw(const ImageRecord& image, int x, int y) {
  DrawImageTransparent(Backdrop, SpriteBank, image.firstElement, x, y);
}

// Eight bands of sky colours 1 to 8 upwards from the middle lane, each as
// tall as an eighth of the lane's height plus one; the top band is cut off
// at row 0.
void DrawSkyBands() {
  const int linesPerBand = LaneY[2] / 8 + 1;
  int y = LaneY[2];
  for (int colour = 1; colour <= 8; ++colour) {
    for (int line = 0; line < linesPerBand; ++line) {
      DrawHLine(Backdrop, 0, 319, y, colour);
      --y;
      if (y < 0) return;
    }
  }
}

}  // namespace

void BuildBackdrop() {
  ResetBank(SpriteBank);

  ImageRecord caveBack, sky1, sky2, sky4;
  // Filled in the order of kBackdropPictures.
  ImageRecord* const records[] = {&GroundMid, &GroundLeft, &GroundRight, &GroundCave, &GroundStone,
                                  &caveBack,  &sky1,       &sky2,        &sky4};
  static_assert(std::size(records) == kBackdropPictures.size());
  std::int16_t progress = 0;
  for (std::size_t i = 0; i < kBackdropPictures.size(); ++i) {
    LoadImage(SpriteBank, *records[i], kBackdropPictures[i], 0, 0);
    ShowProgress(progress);
  }
  if (ShowLog != 0) {
    PrintText("buf:", false);
    PrintText(BankUsage(SpriteBank, 32000), true);
  }

  // The cave wall behind the lower lanes: rows overlap by two pixels.
  for (int i = 0; i <= 7; ++i) {
    for (int j = 0; j <= 6; ++j) {
      Draw(caveBack, i * caveBack.width, LaneY[2] + 13 + j * (caveBack.height - 2));
    }
  }

  DrawSkyBands();
  Draw(sky1, 40, 15);
  Draw(sky2, 120, 2);
  Draw(sky4, 240, 20);

  const int platformY = LaneY[1] - 3;
  Draw(GroundLeft, 24, platformY);
  for (int i = 0; i <= 5; ++i) Draw(GroundMid, 40 + i * GroundMid.width, platformY);
  Draw(GroundRight, 280, platformY);

  // The second cave row goes on top of the first, five rows higher.
  for (int i = 0; i <= 7; ++i) {
    Draw(GroundCave, i * GroundCave.width, LaneY[2] + 2);
    Draw(GroundCave, i * GroundCave.width, LaneY[2] - 3);
    Draw(GroundStone, i * GroundStone.width, LaneY[3]);
  }
}

}  // namespace beluna
