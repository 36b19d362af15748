// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Text printed on the 320 x 200 screen: 40 x 25 cells of 8 x 8 pixels, rows 1
// to 24 used for printing, scrolling pixel rows 0 to 191 when the cursor
// would leave row 24. Row 25 is never printed on or moved.
#pragma once

#include <string_view>

#include "platform/services/machine.hpp"

namespace beluna {

class TextConsole {
 public:
  static constexpr int kColumns = 40;
  static constexpr int kRows = 24;

  void Home() { row_ = column_ = 1; }
  // Prints the characters; 13 and 10 move to the next line.
  void Print(Screen& screen, std::string_view text);
  void LineEnd(Screen& screen);
  int Row() const { return row_; }
  int Column() const { return column_; }

 private:
  void DrawCell(Screen& screen, unsigned char code) const;
  int row_ = 1;
  int column_ = 1;
};

}  // namespace beluna
