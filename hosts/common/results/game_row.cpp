// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A game's line written and read field by field.
#include "hosts/common/results/game_row.hpp"

#include <charconv>

#include "platform/services/ticks.hpp"

namespace beluna {
namespace {

constexpr int kMaxGems = 15;

// The value of the field `name` in `line`, or nullopt when it has none.
std::optional<std::string_view> Field(std::string_view line, std::string_view name) {
  while (!line.empty()) {
    const std::size_t end = line.find(' ');
    const std::string_view word = line.substr(0, end);
    // The length is tested first so that word[name.size()] stays inside the word. The '=' right
    // after the name keeps "game" from matching "games=3". A word "date=" gives an empty value,
    // not nullopt, and so counts as present.
    if (word.size() > name.size() && word.starts_with(name) && word[name.size()] == '=') {
      return word.substr(name.size() + 1);
    }
    if (end == std::string_view::npos) break;
    line.remove_prefix(end + 1);
  }
  return std::nullopt;
}

// A whole decimal number of at most `most`.
template <typename Number>
std::optional<Number> Whole(std::optional<std::string_view> text, Number most) {
  // The test of the first character refuses "-5", which from_chars would read for a signed type.
  if (!text || text->empty() || text->front() < '0' || text->front() > '9') return std::nullopt;
  Number value{};
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  // A number too big for the type comes back as an error, "15x" stops short of the text's end, and
  // 101 fails a limit of 100.
  if (error != std::errc() || end != text->data() + text->size() || value > most) {
    return std::nullopt;
  }
  return value;
}

// YYYY-MM-DDTHH:MM, digits where digits go.
bool IsDate(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00T00:00";
  if (text.size() != kShape.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    // A '0' in the shape stands for any digit; the dashes, the T and the colon must match exactly.
    // The shape is all that is checked, not the range of a month or an hour.
    if (kShape[i] == '0' ? !digit : text[i] != kShape[i]) return false;
  }
  return true;
}

}  // namespace

bool IsRecordName(std::string_view name) {
  constexpr std::string_view kNameCharacters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.";
  // The name is read from a text file and later joined to the records folder. Without slashes or a
  // leading dot, neither "../x" nor a full path gets through.
  return !name.empty() && name.size() <= 64 && name.front() != '.' &&
         name.find_first_not_of(kNameCharacters) == std::string_view::npos;
}

std::string_view ResultWord(GameResult result) {
  switch (result) {
    case GameResult::Won: return "won";
    case GameResult::Lost: return "lost";
    case GameResult::GivenUp: return "given-up";
  }
  // Reached only by a value outside the three enumerators.
  return "lost";
}

std::string_view DifficultyWord(bool easy) { return easy ? "easy" : "hard"; }

// The product needs 64 bits: ticks x 65536 x 10 passes 32 bits from 6554 ticks on, about six
// minutes of play.
std::string GameTimeText(std::uint32_t ticks) {
  // Tenths of a second: ticks x 65536 / 1193182 s, cut.
  const std::uint64_t tenths = std::uint64_t{ticks} * kTimerDivisor * 10 / kTimerHz;
  // 1212 ticks give 665 tenths (665.7 cut), so 66 whole seconds, then 1 minute, 06 seconds and 5
  // tenths: "1:06.5".
  const std::uint64_t seconds = tenths / 10;
  std::string text = std::to_string(seconds / 60) + ":";
  if (seconds % 60 < 10) text += '0';
  return text + std::to_string(seconds % 60) + "." + std::to_string(tenths % 10);
}

std::string GameRowText(const GameRow& row) {
  std::string text =
      "game=" + std::to_string(row.game) + " result=" + std::string(ResultWord(row.end.result)) +
      " difficulty=" + std::string(DifficultyWord(row.end.easy)) +
      " gems=" + std::to_string(row.end.gems) + " ticks=" + std::to_string(row.end.ticks) +
      " time=" + GameTimeText(row.end.ticks) + " first-tick=" + std::to_string(row.firstTick);
  // The last three fields are left out when they hold GameRow's defaults, so a line read back
  // without them gives the same row.
  if (row.slowest < 100) text += " speed=" + std::to_string(row.slowest);
  if (!row.date.empty()) text += " date=" + row.date;
  if (!row.record.empty()) text += " record=" + row.record;
  return text;
}

// Takes the fields in any order and does not look at "time": the ticks alone decide, so a time
// changed by hand has no effect. One field out of its range refuses the whole line.
std::optional<GameRow> ReadGameRow(std::string_view line) {
  GameRow row;
  const auto game = Whole<int>(Field(line, "game"), 1 << 30);
  const auto gems = Whole<int>(Field(line, "gems"), kMaxGems);
  const auto ticks = Whole<std::uint32_t>(Field(line, "ticks"), kTicksPerDay - 1);
  const auto first = Whole<std::uint64_t>(Field(line, "first-tick"), UINT64_MAX);
  const auto result = Field(line, "result");
  const auto difficulty = Field(line, "difficulty");
  // Zero is refused for the game's number, which counts from 1, but is a proper value for gems,
  // ticks and the first tick.
  if (!game || *game == 0 || !gems || !ticks || !first || !result || !difficulty) {
    return std::nullopt;
  }
  if (*result == "won") {
    row.end.result = GameResult::Won;
  } else if (*result == "lost") {
    row.end.result = GameResult::Lost;
  } else if (*result == "given-up") {
    row.end.result = GameResult::GivenUp;
  } else {
    return std::nullopt;
  }
  if (*difficulty != "easy" && *difficulty != "hard") return std::nullopt;
  row.game = *game;
  row.end.easy = *difficulty == "easy";
  row.end.gems = *gems;
  row.end.ticks = *ticks;
  row.firstTick = *first;
  // The fields from here on may be missing, but one that is there and malformed refuses the line.
  if (const auto speed = Field(line, "speed")) {
    const auto percent = Whole<int>(speed, 100);
    if (!percent || *percent == 0) return std::nullopt;
    row.slowest = *percent;
  }
  if (const auto date = Field(line, "date")) {
    if (!IsDate(*date)) return std::nullopt;
    row.date = *date;
  }
  if (const auto record = Field(line, "record")) {
    if (!IsRecordName(*record)) return std::nullopt;
    row.record = *record;
  }
  return row;
}

}  // namespace beluna
