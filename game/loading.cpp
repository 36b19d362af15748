// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The loading sequence from the options file to the diagnostic report.
#include "game/loading.hpp"

#include "game/backdrop.hpp"
#include "game/data_files.hpp"
#include "game/diagnostic_report.hpp"
#include "game/framed_box.hpp"
#include "game/globals.hpp"
#include "game/intro.hpp"
#include "game/picture_table.hpp"
#include "gfx/font.hpp"
#include "gfx/image_block.hpp"
#include "gfx/palette.hpp"
#include "gfx/pcx.hpp"
#include "gfx/sprite_bank.hpp"
#include "platform/numbers/real.hpp"
#include "platform/services/services.hpp"

namespace beluna {

void RunLoadingSequence() {
  LoadOptions();
  LoadTexts();
  if (ShowLog != 0) EnableLoaderLog();
  StartPalette(kSharedPaletteBase);
  SetFixedPalette();
  LoadFont(FontTable, "data\\font.8x8");
  LoadSounds();
  CreateBlock(Backdrop, kFieldWidth, kFieldHeight, 8);
  BuildBackdrop();
  if (ShowLog != 0) PrintNumber(Double::Quotient(FreeMemory(), 1024), true);
  ResetBank(SpriteBank);
  ResetBank(MonsterBank);
  LoadSprites();
  RunIntro();
  UploadPalette();
  if (ShowLog != 0) ShowDiagnosticReport();
}

}  // namespace beluna
