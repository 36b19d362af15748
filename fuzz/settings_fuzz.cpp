// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Fuzzes the settings file's reader and the saving of one setting, and
// checks what they promise: the lines cover the file in order, none read
// is longer than the limit, an entry's value lies on its own line where the
// writer will put the new one, the settings stay in their ranges, and
// saving a value twice is saving it once. The first byte picks the setting
// to save; the rest is the file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "hosts/sdl/settings/ini_lines.hpp"
#include "hosts/sdl/settings/settings_edit.hpp"
#include "hosts/sdl/settings/settings_entries.hpp"

using namespace beluna;

namespace {

struct Save {
  std::string_view section, name, value;
};
constexpr Save kSaves[] = {
    {"window", "fullscreen", "yes"}, {"sound", "volume", "55"}, {"sound", "mute", "no"},
    {"keys", "Left Ctrl", "space"},  {"Video", "Mode", "x"},    {"window", "width", "800"},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Save& save = kSaves[data[0] % std::size(kSaves)];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  Settings settings;
  const std::vector<IniLine> lines = ScanIni(text);
  std::size_t end = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const IniLine& line = lines[i];
    if (line.begin != (i == 0 ? 0 : end + 1) || line.end < line.begin || line.end > text.size()) {
      __builtin_trap();
    }
    end = line.end;
    const bool read = line.kind != IniLine::Kind::TooLong && line.kind != IniLine::Kind::NotText;
    if (read && line.end - line.begin > kMaxIniLine + 1) __builtin_trap();  // + 1: a '\r'
    if (line.kind == IniLine::Kind::Entry) {
      if (line.valueBegin < line.begin || line.valueEnd < line.valueBegin ||
          line.valueEnd > line.end ||
          text.substr(line.valueBegin, line.valueEnd - line.valueBegin) != line.value) {
        __builtin_trap();
      }
      ApplyEntry(settings, line.section, line.name, line.value, static_cast<int>(i) + 1);
    }
  }
  if (settings.windowWidth < 320 || settings.windowHeight < 240 || settings.volume < 0 ||
      settings.volume > 100) {
    __builtin_trap();
  }

  // Saving the value again changes nothing.
  const auto edited = WithSetting(std::string(text), save.section, save.name, save.value);
  if (edited && WithSetting(*edited, save.section, save.name, save.value) != edited) {
    __builtin_trap();
  }
  return 0;
}
