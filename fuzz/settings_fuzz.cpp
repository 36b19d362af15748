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
#include "platform/services/screen_size.hpp"

using namespace beluna;

namespace {

struct Save {
  std::string_view section, name, value;
};
constexpr Save kSaves[] = {
    {"window", "fullscreen", "yes"}, {"sound", "volume", "55"}, {"sound", "mute", "no"},
    {"keys", "Left Ctrl", "space"},  {"Video", "Mode", "x"},    {"window", "width", "800"},
};

// Every key name is one the window knows: the fuzzer reaches every path.
bool AnyKeyName(std::string_view) { return true; }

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
      if (line.section.empty() || KnownSection(line.section)) {
        ApplyEntry(settings, line.section, line.name, line.value, &AnyKeyName);
      }
    }
  }
  if (settings.windowWidth < kScreenWidth || settings.windowHeight < kFourThreeHeight ||
      settings.volume < 0 || settings.volume > 100) {
    __builtin_trap();
  }

  // Saving the value again changes nothing; a save refused changes nothing.
  std::string once(text);
  if (!SetInText(once, save.section, save.name, save.value).empty()) {
    if (once != text) __builtin_trap();
    return 0;
  }
  std::string twice = once;
  if (!SetInText(twice, save.section, save.name, save.value).empty() || twice != once) {
    __builtin_trap();
  }
  return 0;
}
