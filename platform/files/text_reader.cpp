// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The field and line rules of text input.
#include "platform/files/text_reader.hpp"

#include <algorithm>
#include <utility>

#include "platform/services/errors.hpp"

namespace beluna {
namespace {

constexpr int kBlank = 32;
constexpr int kTab = 9;
constexpr int kLineFeed = 10;
constexpr int kReturn = 13;
constexpr int kEndOfData = 26;
constexpr int kQuote = 34;
constexpr int kComma = 44;

constexpr std::uint16_t kSiteFieldPastEnd = 0x0340;
constexpr std::uint16_t kSiteNumberPastEnd = 0x0341;
constexpr std::uint16_t kSiteLinePastEnd = 0x0342;
constexpr std::uint16_t kSiteTextTooLong = 0x0343;

}  // namespace

void TextReader::Attach(system::Handle file, std::string name, std::int64_t length) {
  file_ = file;
  name_ = std::move(name);
  next_ = filled_ = 0;
  unread_ = length;
  exhausted_ = false;
}

void TextReader::Detach() {
  file_ = system::kNoFile;
  next_ = filled_ = 0;
  exhausted_ = true;
}

int TextReader::Peek() {
  for (;;) {
    if (next_ == filled_) {
      if (exhausted_ || file_ == system::kNoFile || unread_ <= 0) return kEnd;
      const std::size_t wanted =
          static_cast<std::size_t>(std::min<std::int64_t>(unread_, buffer_.size()));
      const std::int64_t got = system::Read(file_, buffer_.data(), wanted);
      // A read error ends the data like the end of the file does.
      if (got <= 0) {
        exhausted_ = true;
        return kEnd;
      }
      next_ = 0;
      filled_ = static_cast<std::size_t>(got);
      unread_ -= got;
    }
    const int c = buffer_[next_];
    if (c == kEndOfData) return kEnd;
    if (c != 0) return c;
    ++next_;
  }
}

void TextReader::SkipBlanksBeforeField(std::uint16_t site) {
  while (Peek() == kBlank) Consume();
  if (Peek() == kEnd) Fail(ErrorCode::InputPastEndOfFile, site, name_ + ": no field left to read");
}

void TextReader::ConsumeLineEnd() {
  Consume();
  if (Peek() == kLineFeed) Consume();
}

void TextReader::Keep(std::string& text, int c, const char* what) const {
  if (text.size() == kLongestText) {
    Fail(ErrorCode::PathFileAccessError, kSiteTextTooLong,
         name_ + ": " + what + " longer than 1 MiB");
  }
  text += static_cast<char>(c);
}

void TextReader::SkipFieldEnd() {
  while (Peek() == kBlank) Consume();
  if (Peek() == kComma) {
    Consume();
  } else if (Peek() == kReturn) {
    ConsumeLineEnd();
  }
}

std::string TextReader::ReadField() {
  SkipBlanksBeforeField(kSiteFieldPastEnd);
  std::string field;
  if (Peek() == kQuote) {
    Consume();
    for (int c = Peek(); c != kEnd && c != kQuote; c = Peek()) {
      Keep(field, c, "a field");
      Consume();
    }
    if (Peek() == kQuote) Consume();
    SkipFieldEnd();
    return field;
  }
  bool afterLineFeed = false;
  for (int c = Peek(); c != kEnd; c = Peek()) {
    Consume();
    if (c == kComma) break;
    if (c == kReturn) {
      if (afterLineFeed) {
        afterLineFeed = false;
        continue;
      }
      if (Peek() == kLineFeed) Consume();
      break;
    }
    afterLineFeed = c == kLineFeed;
    if (!afterLineFeed) Keep(field, c, "a field");
  }
  std::size_t first = 0;
  while (first < field.size() && (field[first] == kBlank || field[first] == kTab)) ++first;
  std::size_t last = field.size();
  while (last > first && field[last - 1] == kBlank) --last;
  return field.substr(first, last - first);
}

std::string TextReader::ReadNumberFieldText() {
  SkipBlanksBeforeField(kSiteNumberPastEnd);
  std::string text;
  bool afterLineFeed = false;
  for (int c = Peek(); c != kEnd; c = Peek()) {
    if (c == kComma) {
      Consume();
      break;
    }
    if (c == kBlank) {
      SkipFieldEnd();
      break;
    }
    if (c == kReturn && !afterLineFeed) {
      ConsumeLineEnd();
      break;
    }
    Consume();
    afterLineFeed = c == kLineFeed;
    if (c != kReturn) Keep(text, c, "a field");
  }
  return text;
}

template <typename Put>
void TextReader::ReadLineCharacters(Put put) {
  if (Peek() == kEnd) {
    Fail(ErrorCode::InputPastEndOfFile, kSiteLinePastEnd, name_ + ": no line left to read");
  }
  bool afterLineFeed = false;
  for (int c = Peek(); c != kEnd; c = Peek()) {
    if (c == kReturn && !afterLineFeed) {
      ConsumeLineEnd();
      break;
    }
    Consume();
    afterLineFeed = c == kLineFeed;
    put(c);
  }
}

std::string TextReader::ReadLine() {
  std::string line;
  ReadLineCharacters([&](int c) { Keep(line, c, "a line"); });
  return line;
}

void TextReader::ReadLine(std::span<char> field) {
  std::size_t kept = 0;
  ReadLineCharacters([&](int c) {
    if (kept < field.size()) field[kept++] = static_cast<char>(c);
  });
  std::fill(field.begin() + static_cast<std::ptrdiff_t>(kept), field.end(), ' ');
}

}  // namespace beluna
