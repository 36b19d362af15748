// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A small reading of the music dialect: commands, argument ranges and the
// duration arithmetic of the player (player ticks of 2048 / 1193182 s).
#include "tools/assetc/tune_check.hpp"

#include <algorithm>
#include <cctype>

namespace beluna::assetc {
namespace {

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}
  bool AtEnd() {
    Skip();
    return pos_ >= text_.size();
  }
  char Peek() {
    Skip();
    return pos_ < text_.size() ? static_cast<char>(std::toupper(static_cast<unsigned char>(text_[pos_]))) : '\0';
  }
  char Take() {
    const char c = Peek();
    if (pos_ < text_.size()) ++pos_;
    return c;
  }
  // A number if one follows; `present` tells whether it did.
  int Number(bool& present) {
    present = false;
    int sign = 1;
    if (Peek() == '+' || Peek() == '-') sign = Take() == '-' ? -1 : 1;
    int value = 0;
    int digits = 0;
    while (std::isdigit(static_cast<unsigned char>(Peek()))) {
      value = value * 10 + (Take() - '0');
      ++digits;
    }
    if (digits > 4) value = 100000;
    present = digits > 0;
    if (present && Peek() == ';') Take();
    return sign * value;
  }
  int Dots() {
    int n = 0;
    while (Peek() == '.') {
      Take();
      ++n;
    }
    return n;
  }

 private:
  void Skip() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  }
  std::string_view text_;
  std::size_t pos_ = 0;
};

struct State {
  int tempo = 120;
  int length = 4;
  int octave = 4;
  int articulation = 8;  // eighths sounding: 8 legato, 7 normal, 6 staccato
};

long Ticks(int d, bool sounding, int articulation) {
  if (!sounding || articulation == 8) return d + d / 2;
  const int s = articulation == 7 ? std::max(1, d * 7 / 8) : std::max(1, d * 3 / 4);
  const int t = articulation == 7 ? d / 8 : d / 4;
  return s + s / 2 + t + t / 2;
}

int Duration(const State& st, int length, int dots) {
  int d = 96000 / (st.tempo * length);
  int k = d;
  for (int i = 0; i < dots; ++i) {
    k /= 2;
    d += k;
  }
  return d;
}

}  // namespace

TuneCheck CheckTune(std::string_view tune) {
  const std::string full = "MB" + std::string(tune);
  Reader in(full);
  State st;
  long ticks = 0;
  auto fail = [](const std::string& why) { return TuneCheck{false, why, 0}; };
  auto required = [&](int lo, int hi, char command, int& value) {
    bool present = false;
    value = in.Number(present);
    return present && value >= lo && value <= hi ? std::string()
                                                 : std::string("bad or missing argument of ") + command;
  };
  while (!in.AtEnd()) {
    const char c = in.Take();
    int v = 0;
    std::string why;
    if (c >= 'A' && c <= 'G') {
      static constexpr int kSemitone[7] = {10, 12, 1, 3, 5, 6, 8};
      int s = kSemitone[c - 'A'];
      if (in.Peek() == '#' || in.Peek() == '+') {
        in.Take();
        if (c == 'B' || c == 'E') return fail(std::string("no sharp of ") + c);
        ++s;
      } else if (in.Peek() == '-') {
        in.Take();
        if (c == 'C' || c == 'F') return fail(std::string("no flat of ") + c);
        --s;
      }
      bool present = false;
      int length = in.Number(present);
      if (!present || length == 0) length = st.length;
      if (length < 1 || length > 64) return fail(std::string("bad length of ") + c);
      ticks += Ticks(Duration(st, length, in.Dots()), true, st.articulation);
    } else if (c == 'N') {
      if (!(why = required(0, 84, c, v)).empty()) return fail(why);
      ticks += Ticks(Duration(st, st.length, in.Dots()), v != 0, st.articulation);
    } else if (c == 'O') {
      if (!(why = required(0, 6, c, st.octave)).empty()) return fail(why);
    } else if (c == '<' || c == '>') {
      st.octave = std::clamp(st.octave + (c == '>' ? 1 : -1), 0, 6);
    } else if (c == 'L') {
      if (!(why = required(1, 64, c, st.length)).empty()) return fail(why);
    } else if (c == 'T') {
      if (!(why = required(32, 255, c, st.tempo)).empty()) return fail(why);
    } else if (c == 'P') {
      if (!(why = required(0, 64, c, v)).empty()) return fail(why);
      const int dots = in.Dots();
      if (v > 0) ticks += Ticks(Duration(st, v, dots), false, st.articulation);
    } else if (c == 'M') {
      const char m = in.Take();
      if (m == 'N') st.articulation = 7;
      else if (m == 'L') st.articulation = 8;
      else if (m == 'S') st.articulation = 6;
      else if (m != 'B' && m != 'F') return fail("M must be followed by N, L, S, B or F");
    } else {
      return fail(std::string("'") + c + "' is no command");
    }
  }
  return TuneCheck{true, "", static_cast<double>(ticks) * 2048.0 / 1193182.0};
}

}  // namespace beluna::assetc
