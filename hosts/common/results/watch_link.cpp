// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A record's watch link, byte for byte as the page's own tool gives it.
#include "hosts/common/results/watch_link.hpp"

#include <vector>

namespace beluna {
namespace {

// application/x-www-form-urlencoded: letters, digits and *-._ stand, a
// blank is '+', every other byte %XX.
std::string FormEncoded(std::string_view text) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
        (byte >= 'a' && byte <= 'z') || byte == '*' || byte == '-' || byte == '.' || byte == '_') {
      out += c;
    } else if (byte == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// HH:MM:SS after the first "--start " or "--start=" of the first line.
std::string StartOf(std::string_view first) {
  for (std::size_t at = first.find("--start"); at != std::string_view::npos;
       at = first.find("--start", at + 1)) {
    const std::string_view rest = first.substr(at + 7);
    if (rest.size() < 9 || (rest[0] != ' ' && rest[0] != '=')) continue;
    const std::string_view time = rest.substr(1, 8);
    if (IsDigit(time[0]) && IsDigit(time[1]) && time[2] == ':' && IsDigit(time[3]) &&
        IsDigit(time[4]) && time[5] == ':' && IsDigit(time[6]) && IsDigit(time[7])) {
      return std::string(time);
    }
  }
  return "";
}

// JavaScript's trim, for the blanks a script line may have.
std::string_view Trimmed(std::string_view line) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const std::size_t first = line.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::string WatchLink(std::string_view record, std::string_view site) {
  std::string script;
  const std::string start = StartOf(record.substr(0, record.find('\n')));
  while (true) {
    const std::size_t end = record.find('\n');
    const std::string_view line = record.substr(0, end);
    const std::string_view trimmed = Trimmed(line);
    if (!trimmed.empty() && trimmed.front() != '#') script.append(line).append("\n");
    if (end == std::string_view::npos) break;
    record.remove_prefix(end + 1);
  }
  if (script.empty()) script = "\n";
  std::string params = "watch=1";
  if (!start.empty()) params += "&start=" + FormEncoded(start);
  params += "&script=" + FormEncoded(script);
  const std::string page(site.substr(0, site.find_first_of("?#")));
  const std::string query = page + "?" + params;
  return query.size() <= kLinkServerLimit ? query : page + "#" + params;
}

}  // namespace beluna
