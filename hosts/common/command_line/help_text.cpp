// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// --help, laid out as the manual page is: how the program is run, the
// options (from their table) by the runs they belong to, the keys and the
// gamepads as the README's tables have them, the files of a run and the
// exit statuses. One blank line before each heading, rows wrapped at 79
// columns under their last cell.
#include "hosts/common/command_line/help_text.hpp"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "hosts/common/command_line/option_table.hpp"
#include "hosts/common/command_line/version.hpp"
#include "hosts/common/keys/key_table.hpp"

namespace beluna {
namespace {

constexpr std::size_t kWidth = 79;
constexpr std::size_t kIndent = 2;
constexpr std::size_t kHelpColumn = 30;    // where an option's help stands
constexpr std::size_t kKeyColumn = 13;     // where the key stands on a key row
constexpr std::size_t kWhatColumn = 31;    // where what the key does stands
constexpr std::size_t kPadKeyColumn = 21;  // where a gamepad input's key stands
constexpr std::size_t kMeaningColumn = 7;  // where an exit status's meaning stands

constexpr std::pair<std::string_view, std::string_view> kExitRows[] = {
    {"0", "the player quit (Esc in the menu, or Quit), a script's quit, or --help and --version"},
    {"1",
     "a fatal error: the report is printed, with the file at fault named on standard error; "
     "or no display to open a window on"},
    {"2", "a bad option or script, or a shot or an audio file that cannot be written"},
    {"3", "a headless run reached --max-ticks"},
    {"255", "beluna on a machine without floating-point hardware"},
};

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

// A row of a table: each cell's text from its column (or a blank past the
// cell before), the last one wrapped.
struct Cell {
  std::string_view text;
  std::size_t column;
};
void AppendRow(std::string& out, std::initializer_list<Cell> cells) {
  std::string line;
  for (const Cell& cell : cells) {
    line.resize(std::max(cell.column, line.empty() ? 0 : line.size() + 1), ' ');
    if (&cell == std::prev(cells.end())) {
      AppendWrapped(out, line, cell.text);
    } else {
      line += cell.text;
    }
  }
}

// A paragraph under a heading.
void AppendParagraph(std::string& out, std::string_view text) {
  AppendWrapped(out, std::string(kIndent, ' '), text);
}

void AppendHeading(std::string& out, std::string_view title) {
  out.append("\n").append(title).append(":\n");
}

}  // namespace

std::string OptionsHelp(std::string_view program) {
  std::string out = std::string("BELUNA ") + Version() +
                    ", a small action game for a 320 x 200, 256-colour screen.\n\n";
  const std::string name(program);
  AppendRow(out, {{"Usage:", 0}, {name + " [OPTIONS]", 7}, {"the game in a window", 38}});
  AppendRow(out, {{name + " --play FILE [OPTIONS]", 7}, {"a record watched in the window", 38}});
  AppendRow(out, {{name + " --headless [OPTIONS]", 7}, {"a replay script played without one", 38}});
  AppendRow(out, {{name + " --help | --version", 7}});
  constexpr std::pair<Runs, std::string_view> kGroups[] = {
      {Runs::Both, "Options"}, {Runs::Window, "Window runs"}, {Runs::Headless, "Headless runs"}};
  for (const auto& [runs, title] : kGroups) {
    AppendHeading(out, title);
    for (const Option& option : TheOptions()) {
      if (option.runs != runs) continue;
      std::string names;
      if (!option.alias.empty()) names.append(option.alias).append(", ");
      names += option.name;
      if (!option.valueName.empty()) names.append(" ").append(option.valueName);
      AppendRow(out, {{names, kIndent}, {option.help, kHelpColumn}});
    }
    if (runs == Runs::Window) {
      AppendParagraph(out,
                      "They hold for that run only: they win over the settings file and are never "
                      "saved into it.");
    }
  }
  return out;
}

std::string HelpFooter(const std::vector<std::string>& dataSearch, bool installFolder,
                       const SettingsPlace& settings) {
  std::string out = "Keys:\n";
  for (const KeyRow& row : KeyTable()) {
    AppendRow(out, {{row.where, kIndent}, {row.key, kKeyColumn}, {row.what, kWhatColumn}});
  }
  AppendParagraph(out,
                  "The keys the program keeps for itself (the menu, fullscreen, sound, "
                  "screenshot) never reach the game.");

  AppendHeading(out, "Gamepads");
  AppendParagraph(out, "Any controller SDL knows works, plugged in before or during the game:");
  for (const auto& [input, key] : PadTable())
    AppendRow(out, {{input, kIndent}, {key, kPadKeyColumn}});
  AppendParagraph(out,
                  "Each input can be bound to another key, or to one of the machine's own "
                  "actions, in the settings file's [gamepad] section.");

  AppendHeading(out, "Files");
  AppendParagraph(out,
                  std::string("The data directory: DIR of --data, or else the first folder "
                              "named data (in any letter case) that holds the file options, in "
                              "the working directory, beside the program, in ../share/beluna "
                              "beside it") +
                      (installFolder ? ", then where this build installs the game:" : ":"));
  for (auto folder = dataSearch.begin(); folder != dataSearch.end(); ++folder) {
    if (std::find(dataSearch.begin(), folder, *folder) == folder) out += "    " + *folder + "\n";
  }
  AppendParagraph(
      out, "The settings: " + (settings.path.empty() ? settings.missing : settings.path) + ", " +
               settings.rule +
               "; read by window runs as they start, never by headless ones. What the menu "
               "changes, and fullscreen, volume and mute changed in the game, are saved "
               "there; the options above are not.");

  AppendHeading(out, "Exit status");
  for (const auto& [status, meaning] : kExitRows) {
    AppendRow(out, {{status, kIndent}, {meaning, kMeaningColumn}});
  }
  return out;
}

}  // namespace beluna
