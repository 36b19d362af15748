// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The start-up diagnostic report.
#include "game/diagnostic_report.hpp"

#include "game/globals.hpp"
#include "gfx/palette.hpp"
#include "gfx/sprite_bank.hpp"
#include "platform/services/services.hpp"

namespace beluna {

void ShowDiagnosticReport() {
  PrintText(PaletteReport(), true);
  PrintText("sprites:", false);
  PrintText(BankUsage(SpriteBank, 32000), true);
  PrintText("monster:", false);
  PrintText(BankUsage(MonsterBank, 16000), true);
  PrintText("Press any key", true);
  while (PollKey().empty()) Idle();
}

}  // namespace beluna
