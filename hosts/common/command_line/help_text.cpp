// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The options as their table has them, the keys as the README's table
// has them, and the files of a run.
#include "hosts/common/command_line/help_text.hpp"

#include <algorithm>
#include <utility>

#include "hosts/common/command_line/option_table.hpp"

namespace beluna {
namespace {

constexpr std::size_t kWidth = 79;
constexpr std::size_t kHelpColumn = 30;  // where an option's help stands
constexpr std::size_t kKeyColumn = 13;   // where the key stands on a row
constexpr std::size_t kWhatColumn = 31;  // where what it does stands

struct KeyRow {
  std::string_view where;
  std::string_view key;
  std::string_view what;
};

constexpr KeyRow kKeys[] = {
    {"intro", "any key", "skips the fade, or leaves the prompt"},
    {"menu", "Up, Down", "move the wand"},
    {"menu", "Enter or Space",
     "pick: Easy game (a mana point comes back every 48 frames, about 2.6 s), Hard game (every "
     "72 frames, about 4 s), Story, Quit"},
    {"menu", "Esc", "ends the program"},
    {"game", "Left, Right", "walk (she keeps walking until Up, Down or a wall stops her)"},
    {"game", "Up, Down", "stand still"},
    {"game", "1, 2, 3", "hop to the top, middle or bottom lane (1 mana, 2 from top to bottom)"},
    {"game", "Space", "throw a fireball (3 mana)"},
    {"game", "F10", "pause until the next key"},
    {"game", "Esc", "give up"},
    {"end panel", "Space", "back to the menu"},
    {"story", "Up, Down, Esc", "turn the pages, back to the menu"},
    {"anywhere", "Alt+Enter, F11", "fullscreen on and off (kept in the settings)"},
    {"anywhere", "F7, F8, F9",
     "sound off and on, quieter, louder, as do the keyboard's mute and volume keys (kept in the "
     "settings)"},
    {"anywhere", "PrintScreen", "a screenshot, beluna-YYYY-MM-DD-HHMMSS.png in your pictures folder"},
};

// `line` padded with blanks to `column` (or a blank past it).
void PadTo(std::string& line, std::size_t column) {
  line.resize(std::max(column, line.size() + 1), ' ');
}

// Appends `line` and then `text` to `out`, wrapped at kWidth with further
// lines indented as far as `line` reaches; ends with a line end.
void AppendWrapped(std::string& out, std::string line, std::string_view text) {
  const std::size_t start = line.size();
  while (!text.empty()) {
    std::size_t word = text.find(' ');
    if (word == std::string_view::npos) word = text.size();
    if (line.size() > start && line.size() + 1 + word > kWidth) {
      out += line + '\n';
      line.assign(start, ' ');
    } else if (line.size() > start) {
      line += ' ';
    }
    line += text.substr(0, word);
    text.remove_prefix(std::min(text.size(), word + 1));
  }
  out += line + '\n';
}

}  // namespace

std::string OptionsHelp(std::string_view program) {
  std::string out =
      "BELUNA " BELUNA_VERSION ", a small action game for a 320 x 200, 256-colour screen.\n"
      "It plays in a window; with --headless it plays a replay script without one.\n"
      "Usage: ";
  out.append(program).append(" [OPTIONS]\n       ").append(program).append(" --headless [OPTIONS]\n");
  constexpr std::pair<Runs, std::string_view> kGroups[] = {
      {Runs::Both, "Options"}, {Runs::Window, "Window runs"},
      {Runs::Headless, "Headless runs (--headless)"}};
  for (const auto& [runs, title] : kGroups) {
    out.append("\n").append(title).append(":\n");
    for (const Option& option : TheOptions()) {
      if (option.runs != runs) continue;
      std::string line = "  ";
      if (!option.alias.empty()) line.append(option.alias).append(",");
      line += option.name;
      if (!option.valueName.empty()) line.append(" ").append(option.valueName);
      PadTo(line, kHelpColumn);
      AppendWrapped(out, line, option.help);
    }
  }
  return out;
}

std::string HelpFooter(const std::vector<std::string>& dataSearch, const std::string& settingsPath) {
  std::string out = "Keys:\n";
  for (const KeyRow& row : kKeys) {
    std::string line = "  " + std::string(row.where);
    PadTo(line, kKeyColumn);
    line += row.key;
    PadTo(line, kWhatColumn);
    AppendWrapped(out, line, row.what);
  }
  out += "\nGamepads:\n";
  AppendWrapped(out, "  ",
                "D-pad and left stick the cursor keys, A Space, Y X B 1 2 3, Start Enter, "
                "Back Esc, the right shoulder F10.");
  out += "\nFiles:\n";
  AppendWrapped(out, "  ",
                "The data directory: DIR of --data, or else the first folder named data (in any "
                "letter case) that holds the file options, in:");
  for (const std::string& folder : dataSearch) out += "    " + folder + "\n";
  const std::string settings =
      settingsPath.empty() ? "none (neither XDG_CONFIG_HOME nor HOME is set)" : settingsPath;
  AppendWrapped(out, "  ",
                "The settings: " + settings +
                    ", from $XDG_CONFIG_HOME/beluna or else ~/.config/beluna; read by window "
                    "runs, never by --headless ones. Fullscreen, volume and mute changed in the "
                    "game are saved there; the options above are not.");
  return out;
}

}  // namespace beluna
