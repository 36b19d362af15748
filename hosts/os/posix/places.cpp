// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The player's folders by the XDG rules, and the program's own from /proc.
#include "hosts/os/places.hpp"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "hosts/os/small_file.hpp"
#include "hosts/os/user_dirs.hpp"

namespace beluna {
namespace {

namespace fs = std::filesystem;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

bool IsAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

// $HOME when it is an absolute path: a relative one, or none, would put the
// player's files wherever the game was started, or at the root.
std::string Home() {
  const std::string home = Environment("HOME");
  return IsAbsolute(home) ? home : "";
}

// $XDG_CONFIG_HOME, or ~/.config; a relative XDG_CONFIG_HOME is ignored, as
// the XDG rules say. "" when neither is there.
std::string ConfigFolder() {
  const std::string xdg = Environment("XDG_CONFIG_HOME");
  if (IsAbsolute(xdg)) return xdg;
  const std::string home = Home();
  return home.empty() ? "" : home + "/.config";
}

// $XDG_STATE_HOME, or ~/.local/state, by the same rule.
std::string StateHome() {
  const std::string xdg = Environment("XDG_STATE_HOME");
  if (IsAbsolute(xdg)) return xdg;
  const std::string home = Home();
  return home.empty() ? "" : home + "/.local/state";
}

// XDG_PICTURES_DIR of user-dirs.dirs, read as a bounded plain file (a pipe
// or a device there is refused without waiting for it).
std::string FromUserDirs() {
  const std::string config = ConfigFolder();
  if (config.empty()) return {};
  const WholeFile file = ReadWholeFile(config + "/user-dirs.dirs", kUserDirsLimit);
  if (file.read != WholeRead::Read) return {};
  return UserDirsFolder(file.bytes, "XDG_PICTURES_DIR", Home());
}

}  // namespace

std::string ProgramFolder() {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  return error ? "" : self.parent_path().string();
}

SettingsPlace SettingsFilePlace() {
  const std::string config = ConfigFolder();
  return {config.empty() ? "" : (fs::path(config) / "beluna" / "settings.ini").string(),
          "from $XDG_CONFIG_HOME/beluna or else ~/.config/beluna",
          "none (neither XDG_CONFIG_HOME nor HOME is an absolute path)"};
}

std::string StateFolder() {
  const std::string state = StateHome();
  return state.empty() ? "" : state + "/beluna";
}

std::string PicturesFolder() {
  const std::string configured = FromUserDirs();
  if (!configured.empty()) return configured;
  const std::string home = Home();
  return home.empty() ? "" : home + "/Pictures";
}

const char* const kNoPicturesFolder = "HOME is not an absolute path";

}  // namespace beluna
