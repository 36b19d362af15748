// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Name rules and the case-insensitive lookup of names.
#include "platform/files/file_names.hpp"

#include <algorithm>
#include <system_error>

#include "system/system_files.hpp"
#include "system/utf8_path.hpp"

namespace beluna {
namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsBadCharacter(unsigned char c) {
  if (c < 32 || c == 127) return true;
  constexpr std::string_view kBad = "*?\"+,:;<=>[]|";
  return kBad.find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsDirectory(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

}  // namespace

bool FindEntry(const std::filesystem::path& directory, const std::string& part,
               std::filesystem::path& entry, std::filesystem::file_type& type) {
  std::error_code error;
  if (system::IsDeviceName(part)) {
    entry = directory / system::PathFromUtf8(part);
    type = std::filesystem::file_type::character;
    return true;
  }
  const std::filesystem::file_status exact =
      std::filesystem::status(directory / system::PathFromUtf8(part), error);
  if (std::filesystem::exists(exact)) {
    entry = directory / system::PathFromUtf8(part);
    type = exact.type();
    return true;
  }
  std::string best;
  for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
       it.increment(error)) {
    const std::string candidate = system::Utf8(it->path().filename());
    if (SameIgnoringCase(candidate, part) && (best.empty() || candidate < best)) best = candidate;
  }
  if (best.empty()) return false;
  entry = directory / system::PathFromUtf8(best);
  type = std::filesystem::status(entry, error).type();
  return true;
}

std::string ShortPart(std::string_view part) {
  if (part == "." || part == "..") return std::string(part);
  const std::size_t dot = part.find('.');
  std::string_view base = part.substr(0, dot);
  std::string_view extension =
      dot == std::string_view::npos ? std::string_view() : part.substr(dot + 1);
  if (dot == std::string_view::npos && base.size() > 8) {
    extension = base.substr(8);
    base = base.substr(0, 8);
  }
  std::string result(base.substr(0, 8));
  if (!extension.empty()) {
    result += '.';
    result += extension.substr(0, 3);
  }
  return result;
}

bool SplitFileName(std::string_view name, NameParts& result) {
  result = NameParts{};
  if (name.size() >= 2 && name[1] == ':' && IsLetter(name[0])) name.remove_prefix(2);
  if (name.empty()) return false;
  if (IsSeparator(name.front())) {
    result.fromRoot = true;
    name.remove_prefix(1);
  }
  for (;;) {
    const auto end = std::find_if(name.begin(), name.end(), IsSeparator);
    const std::string_view part(name.data(), static_cast<std::size_t>(end - name.begin()));
    if (part.empty()) return false;
    if (std::any_of(part.begin(), part.end(),
                    [](char c) { return IsBadCharacter(static_cast<unsigned char>(c)); })) {
      return false;
    }
    if (part != ".." && std::count(part.begin(), part.end(), '.') > 1) return false;
    result.parts.push_back(ShortPart(part));
    if (end == name.end()) return true;
    name.remove_prefix(part.size() + 1);
  }
}

LookupResult FindFile(const NameParts& name, const std::filesystem::path& start, std::size_t skip) {
  // Each step asks the system once: an entry found under a path shows that
  // the path is a directory, so only a failed lookup asks again.
  std::filesystem::path current = name.fromRoot ? std::filesystem::path("/") : start;
  if (skip >= name.parts.size()) return {};
  std::filesystem::file_type type{};
  for (std::size_t i = skip; i + 1 < name.parts.size(); ++i) {
    std::filesystem::path next;
    if (!FindEntry(current, name.parts[i], next, type) ||
        type != std::filesystem::file_type::directory) {
      return {};
    }
    current = next;
  }
  std::filesystem::path entry;
  if (FindEntry(current, name.parts.back(), entry, type)) return {Lookup::Found, entry, type};
  if (!IsDirectory(current)) return {};
  return {Lookup::MissingFile, current / system::PathFromUtf8(name.parts.back())};
}

}  // namespace beluna
