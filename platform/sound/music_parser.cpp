// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Reading music strings: blanks and tabs are skipped everywhere (also between
// the digits of a number), letters count in either case, and every fault is
// error 5.
#include "platform/sound/music_parser.hpp"

#include <algorithm>
#include <cstdint>

#include "platform/services/errors.hpp"

namespace beluna {
namespace {

// Stable "addresses" of the statements that can fail here.
constexpr std::uint16_t kSiteCommand = 0x0360;
constexpr std::uint16_t kSiteNumber = 0x0361;
constexpr std::uint16_t kSiteRange = 0x0362;
constexpr std::uint16_t kSiteMark = 0x0363;
constexpr std::uint16_t kSiteVariable = 0x0364;

[[noreturn]] void Illegal(std::uint16_t site) { Fail(ErrorCode::IllegalFunctionCall, site); }

// The frequencies of the twelve semitones of octave 6, from C upwards.
constexpr int kOctave6[12] = {4186, 4435, 4699, 4978, 5274, 5588,
                              5920, 6272, 6645, 7040, 7459, 7902};

// Semitones of the letters A to G within the octave, C = 1 to B = 12.
constexpr int kLetterSemitone[7] = {10, 12, 1, 3, 5, 6, 8};

constexpr int kEnd = -1;

struct Number {
  bool present = false;
  int value = 0;
  bool closed = false;  // a semicolon ended it
};

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // The next character that is not a blank or a tab, in upper case, or kEnd.
  int Peek() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    if (pos_ == text_.size()) return kEnd;
    const unsigned char c = static_cast<unsigned char>(text_[pos_]);
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
  }
  int Take() {
    const int c = Peek();
    if (c != kEnd) ++pos_;
    return c;
  }
  bool TakeIf(int wanted) {
    if (Peek() != wanted) return false;
    ++pos_;
    return true;
  }

  // A run of up to four digits (five only at the very end of the text),
  // after an optional "+" or "-"; a semicolon right after it is consumed.
  Number ReadNumber() {
    Number number;
    bool negative = false;
    if (TakeIf('-')) {
      negative = true;
    } else if (!TakeIf('+')) {
      if (!IsDigit(Peek())) return number;
    }
    int digits = 0;
    while (IsDigit(Peek())) {
      number.value = number.value * 10 + (text_[pos_++] - '0');
      if (++digits == 5 && Peek() != kEnd) Illegal(kSiteNumber);
    }
    if (digits == 0) Illegal(kSiteNumber);  // a sign without digits
    if (negative) number.value = -number.value;
    number.present = true;
    number.closed = TakeIf(';');
    return number;
  }

  int Required(int low, int high) {
    const Number number = ReadNumber();
    if (!number.present) Illegal(kSiteNumber);
    return InRange(number.value, low, high);
  }

  // A required number, then the dots that may follow it.
  int RequiredWithDots(int low, int high, int& dots) {
    const Number number = ReadNumber();
    if (!number.present) Illegal(kSiteNumber);
    InRange(number.value, low, high);
    dots = number.closed ? 0 : Dots();
    return number.value;
  }

  int Dots() {
    int dots = 0;
    while (TakeIf('.')) ++dots;
    return dots;
  }

  static int InRange(int value, int low, int high) {
    if (value < low || value > high) Illegal(kSiteRange);
    return value;
  }

 private:
  static bool IsDigit(int c) { return c >= '0' && c <= '9'; }

  std::string_view text_;
  std::size_t pos_ = 0;
};

std::uint16_t TicksOf(std::uint32_t part) {
  return static_cast<std::uint16_t>(std::min<std::uint32_t>(part + part / 2, 65535));
}

class Interpreter {
 public:
  Interpreter(std::string_view text, MusicState& state, NoteSink& sink)
      : reader_(text), state_(state), sink_(sink) {}

  void Run() {
    for (int c = reader_.Take(); c != kEnd; c = reader_.Take()) Command(c);
  }

 private:
  void Command(int c) {
    if (c >= 'A' && c <= 'G') return Note(c);
    switch (c) {
      case 'N': {
        int dots = 0;
        const int n = reader_.RequiredWithDots(0, 84, dots);
        if (n == 0) return Pause(state_.length, dots);
        return Play(NoteFrequency((n - 1) / 12, (n - 1) % 12 + 1), state_.length, dots);
      }
      case 'O': state_.octave = reader_.Required(0, 6); return;
      case '<': state_.octave = std::max(state_.octave - 1, 0); return;
      case '>': state_.octave = std::min(state_.octave + 1, 6); return;
      case 'L': state_.length = reader_.Required(1, 64); return;
      case 'T': state_.tempo = reader_.Required(32, 255); return;
      case 'P': {
        int dots = 0;
        const int length = reader_.RequiredWithDots(0, 64, dots);
        if (length != 0) Pause(length, dots);
        return;
      }
      case 'M': return Mode(reader_.Take());
      case 'X':
        // A reference to one of the program's own variables means nothing
        // in a string read from a file.
        Illegal(kSiteVariable);
      default: Illegal(kSiteCommand);
    }
  }

  void Mode(int c) {
    switch (c) {
      case 'N': state_.articulation = Articulation::Normal; return;
      case 'L': state_.articulation = Articulation::Legato; return;
      case 'S': state_.articulation = Articulation::Staccato; return;
      case 'B': state_.mode = PlayMode::Background; return;
      case 'F': state_.mode = PlayMode::Foreground; return;
      default: Illegal(kSiteCommand);
    }
  }

  void Note(int letter) {
    int semitone = kLetterSemitone[letter - 'A'];
    if (reader_.TakeIf('#') || reader_.TakeIf('+')) {
      if (letter == 'B' || letter == 'E') Illegal(kSiteMark);
      ++semitone;
    } else if (reader_.TakeIf('-')) {
      if (letter == 'C' || letter == 'F') Illegal(kSiteMark);
      --semitone;
    }
    int length = state_.length;
    int dots = 0;
    if (!reader_.TakeIf(';')) {
      const Number number = reader_.ReadNumber();
      if (number.present && Reader::InRange(number.value, 0, 64) != 0) length = number.value;
      if (!number.closed) dots = reader_.Dots();
    }
    Play(NoteFrequency(state_.octave, semitone), length, dots);
  }

  // In units of 1/400 s; the queue's entries last 3/2 as many player ticks.
  std::uint32_t Duration(int length, int dots) const {
    std::uint32_t d = static_cast<std::uint32_t>(96000 / (state_.tempo * length));
    for (std::uint32_t k = d; dots > 0 && k > 0; --dots) {
      k /= 2;
      d += k;
    }
    return d;
  }

  void Pause(int length, int dots) {
    sink_.Queue({kNoteKind, TicksOf(Duration(length, dots)), kSilentDivisor});
  }

  void Play(int frequency, int length, int dots) {
    const std::uint32_t d = Duration(length, dots);
    std::uint32_t sounding = d, tail = 0;
    if (state_.articulation == Articulation::Normal) {
      sounding = std::max<std::uint32_t>(d * 7 / 8, 1);
      tail = d / 8;
    } else if (state_.articulation == Articulation::Staccato) {
      sounding = std::max<std::uint32_t>(d * 3 / 4, 1);
      tail = d / 4;
    }
    sink_.Queue(
        {kNoteKind, TicksOf(sounding), static_cast<std::uint16_t>(kSpeakerClockHz / frequency)});
    if (tail > 0) sink_.Queue({kTailKind, TicksOf(tail), kSilentDivisor});
  }

  Reader reader_;
  MusicState& state_;
  NoteSink& sink_;
};

}  // namespace

int NoteFrequency(int octave, int semitone) {
  const int shift = 6 - octave;
  const int table = kOctave6[semitone - 1];
  // Halves round up.
  return shift == 0 ? table : (table + (1 << (shift - 1))) >> shift;
}

void InterpretMusic(std::string_view text, MusicState& state, NoteSink& sink) {
  Interpreter(text, state, sink).Run();
}

}  // namespace beluna
