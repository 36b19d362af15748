// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The options of beluna and beluna-emu, which the page's replays take too:
// what each is called, the value it takes, its line in --help, the runs it
// belongs to and what it sets.
#pragma once

#include <span>
#include <string_view>

#include "hosts/common/command_line/command_line.hpp"

namespace beluna {

enum class Runs { Both, Window, Headless };

// What the options read so far say.
struct OptionsRead {
  CommandLine line;
  bool help = false;
  bool version = false;
};

struct Option {
  std::string_view name;       // "--volume"
  std::string_view alias;      // "-h", or ""
  std::string_view valueName;  // how --help shows the value ("N"); "" for an option without one
  std::string_view help;
  Runs runs;
  std::string_view wants;  // what the value must be, in the words of the messages
  // Sets what the option says (`value` is "" for an option without one);
  // false when `value` is not one it takes.
  bool (*take)(std::string_view value, OptionsRead& read);
};

// Every option, in the order --help lists them.
std::span<const Option> TheOptions();

}  // namespace beluna
