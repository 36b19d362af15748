// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Checks and converts the text files.
#include "tools/assetc/text_files.hpp"

#include <cstdlib>
#include <vector>

#include "tools/assetc/source_error.hpp"
#include "tools/assetc/source_text.hpp"
#include "tools/assetc/tune_check.hpp"

namespace beluna::assetc {
namespace {

constexpr double kLongestCue = 0.6;  // seconds

struct Rect {
  int x0, y0, x1, y1;  // inclusive
  bool Meets(const Rect& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
};

std::string WithCrLf(const SourceText& source) {
  std::string out;
  for (const SourceLine& line : source.lines) out += line.text + "\r\n";
  return out;
}

void CheckPrintable(const std::string& file, const SourceLine& line) {
  for (char c : line.text) {
    if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) {
      throw SourceError(file, line.number, "only printable ASCII characters are allowed");
    }
  }
}

void CheckLength(const std::string& file, const SourceLine& line, std::size_t most,
                 const char* where) {
  if (line.text.size() > most) {
    throw SourceError(file, line.number,
                      "text is " + std::to_string(line.text.size()) + " characters, " + where +
                          " leaves room for " + std::to_string(most));
  }
}

bool ParseInt(const std::string& text, int& value) {
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || v < -32768 || v > 32767) return false;
  value = static_cast<int>(v);
  return true;
}

// The rectangles the pictures of a story page cover.
std::vector<Rect> PagePictures(int page, const PictureSizes& sizes) {
  auto size = [&](const char* name) {
    const auto it = sizes.find(name);
    return it == sizes.end() ? Size{} : it->second;
  };
  auto at = [](int x, int y, Size s) { return Rect{x, y, x + s.width - 1, y + s.height - 1}; };
  std::vector<Rect> r;
  switch (page) {
    case 1: r.push_back(at(30, 60, size("bln_wait"))); break;
    case 2: r.push_back(at(245, 50, size("star"))); break;
    case 3: {
      for (const auto& [x, y] : {std::pair{265, 45}, {276, 53}, {286, 45}})
        r.push_back(at(x, y, size("bonus")));
      const std::pair<int, const char*> monsters[] = {
          {40, "m_3"}, {90, "m_2"}, {140, "m_1"}, {190, "m_4"}, {240, "m_5"}};
      for (const auto& [x, name] : monsters)
        r.push_back(at(x, 127 - size(name).height, size(name)));
      for (int x : {130, 150, 170}) r.push_back(at(x, 147, size("heart")));
      break;
    }
    case 4:
      for (int k = 0; k < 8; ++k)
        r.push_back(at(100 + k * (size("mana").width + 2), 147, size("mana")));
      break;
    default: break;
  }
  return r;
}

}  // namespace

std::string CompileOptions(const std::string& path) {
  const SourceText source = ReadSource(path);
  for (const SourceLine& line : source.lines) CheckPrintable(path, line);
  return WithCrLf(source);
}

std::string CompileTexts(const std::string& path) {
  const SourceText source = ReadSource(path);
  if (source.lines.size() != 12) {
    throw SourceError(path, 1,
                      "needs exactly 12 lines, has " + std::to_string(source.lines.size()));
  }
  // Room for each line where the game draws it (8 pixels a character).
  struct Room {
    std::size_t most;
    const char* where;
  };
  static constexpr Room kRoom[12] = {
      {20, "the loading bar (with its percentage)"},
      {11, "the end panel"},
      {11, "the end panel"},
      {11, "the end panel"},
      {11, "the end panel"},
      {11, "the end panel"},
      {18, "the story caption (with its page numbers)"},
      {34, "the story help line"},
      {14, "the menu"},
      {14, "the menu"},
      {14, "the menu"},
      {14, "the menu"},
  };
  for (std::size_t i = 0; i < 12; ++i) {
    const SourceLine& line = source.lines[i];
    CheckPrintable(path, line);
    if (line.text.empty()) throw SourceError(path, line.number, "an empty text");
    CheckLength(path, line, kRoom[i].most, kRoom[i].where);
  }
  if (source.lines[1].text.size() + 1 + source.lines[2].text.size() > 17) {
    throw SourceError(path, source.lines[2].number,
                      "lines 2 and 3 joined by a blank must fit the intro prompt's 17 characters");
  }
  return WithCrLf(source);
}

std::string CompileSounds(const std::string& path) {
  const SourceText source = ReadSource(path);
  if (source.lines.size() != 5) {
    throw SourceError(
        path, 1, "needs exactly 5 lines of NAME,TUNE, has " + std::to_string(source.lines.size()));
  }
  for (const SourceLine& line : source.lines) {
    CheckPrintable(path, line);
    const std::size_t comma = line.text.find(',');
    if (comma == std::string::npos || comma == 0)
      throw SourceError(path, line.number, "expected NAME,TUNE");
    const std::string tune = line.text.substr(comma + 1);
    if (tune.find_first_of(",\"") != std::string::npos) {
      throw SourceError(path, line.number, "a tune holds no commas or quotes");
    }
    if (line.text.find('"') < comma) throw SourceError(path, line.number, "a name holds no quotes");
    const TuneCheck check = CheckTune(tune);
    if (!check.ok) throw SourceError(path, line.number, "tune: " + check.problem);
    if (check.seconds > kLongestCue) {
      throw SourceError(
          path, line.number,
          "tune plays " + std::to_string(check.seconds) + " s, a cue lasts at most 0.6 s");
    }
  }
  return WithCrLf(source);
}

std::string CompileScene(const std::string& path, int page, const PictureSizes& sizes) {
  const SourceText source = ReadSource(path);
  std::vector<SourceLine> lines = source.lines;
  while (!lines.empty() && lines.back().text.empty()) lines.pop_back();
  int count = 0;
  if (lines.empty() || !ParseInt(lines[0].text, count) || count < 0 || count > 16) {
    throw SourceError(path, 1, "the first line is the number of text lines, 0 to 16");
  }
  if (lines.size() != static_cast<std::size_t>(1 + 2 * count)) {
    throw SourceError(
        path, 1, "expected " + std::to_string(count) + " pairs of a text line and an 'x,y' line");
  }
  const std::vector<Rect> pictures = PagePictures(page, sizes);
  std::vector<Rect> placed;
  for (int i = 0; i < count; ++i) {
    const SourceLine& text = lines[static_cast<std::size_t>(1 + 2 * i)];
    const SourceLine& pos = lines[static_cast<std::size_t>(2 + 2 * i)];
    CheckPrintable(path, text);
    CheckLength(path, text, 40, "a story line");
    const std::size_t comma = pos.text.find(',');
    int x = 0, y = 0;
    if (comma == std::string::npos || !ParseInt(pos.text.substr(0, comma), x) ||
        !ParseInt(pos.text.substr(comma + 1), y)) {
      throw SourceError(path, pos.number, "expected 'x,y'");
    }
    const std::size_t first = text.text.find_first_not_of(' ');
    if (first == std::string::npos) continue;  // a blank line draws nothing
    const std::size_t last = text.text.find_last_not_of(' ');
    const Rect r{x + 8 * static_cast<int>(first), y, x + 8 * static_cast<int>(last + 1) - 1, y + 7};
    if (r.x0 < 20 || r.x1 > 300 || r.y0 < 34 || r.y1 > 165) {
      throw SourceError(path, pos.number,
                        "the line leaves the page between its rules (x 20..300, y 34..165)");
    }
    for (const Rect& p : pictures) {
      if (r.Meets(p)) throw SourceError(path, pos.number, "the line covers a picture of the page");
    }
    for (const Rect& p : placed) {
      if (r.Meets(p)) throw SourceError(path, pos.number, "the line overlaps an earlier line");
    }
    placed.push_back(r);
  }
  return WithCrLf(source);
}

}  // namespace beluna::assetc
