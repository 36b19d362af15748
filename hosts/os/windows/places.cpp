// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The player's folders from the known-folder API, and the program's own from
// its module's file name.
#include "hosts/os/places.hpp"

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <string_view>

#include "system/windows/wide.hpp"

namespace beluna {
namespace {

std::string KnownFolder(const KNOWNFOLDERID& id) {
  wchar_t* path = nullptr;
  std::string folder;
  if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path))) {
    folder = system::Narrow(path);
  }
  CoTaskMemFree(path);
  return folder;
}

}  // namespace

std::string ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return "";
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  const std::size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? ""
                                     : system::Narrow(std::wstring_view(path).substr(0, slash));
}

SettingsPlace SettingsFilePlace() {
  const std::string roaming = KnownFolder(FOLDERID_RoamingAppData);
  return {roaming.empty() ? "" : roaming + "\\BELUNA\\settings.ini",
          "in the roaming application data folder, %APPDATA%\\BELUNA",
          "none (Windows names no application data folder)"};
}

std::string StateFolder() {
  const std::string local = KnownFolder(FOLDERID_LocalAppData);
  return local.empty() ? "" : local + "\\BELUNA";
}

std::string PicturesFolder() {
  const std::string pictures = KnownFolder(FOLDERID_Pictures);
  if (!pictures.empty()) return pictures;
  const std::string profile = KnownFolder(FOLDERID_Profile);
  return profile.empty() ? "" : profile + "\\Pictures";
}

const char* const kNoPicturesFolder = "Windows names neither a Pictures folder nor a profile";

}  // namespace beluna
