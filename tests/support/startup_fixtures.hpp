// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Fixture data of the start-up tests: small pictures of known colours for
// every file the loading sequence reads, and a font of distinct glyphs.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/services/machine.hpp"
#include "support/pcx_files.hpp"
#include "support/toolkit_support.hpp"

namespace beluna::testing {

// Every glyph a different bit pattern.
void FillFontWithPatterns();

// A w x h picture of palette index 1, its top-left pixel index 0 (the
// transparent sample); index 0 is magenta, index 1 `colour`, index 2
// `second` (used by the rows from `secondFromRow` on).
std::string SolidPcx(int width, int height, Rgb colour, Rgb second = {}, int secondFromRow = 1000);

// The 6-bit packed colour of an 8-bit colour, as the shared palette holds it.
std::int32_t Packed(Rgb colour);

// The colours of the backdrop pictures (8-bit components, multiples of 4).
inline constexpr Rgb kCaveBackColour = {100, 60, 20};
inline constexpr Rgb kGroundCaveTop = {120, 80, 40};
inline constexpr Rgb kGroundCaveBottom = {140, 100, 60};
inline constexpr Rgb kGroundStoneColour = {160, 160, 160};
inline constexpr Rgb kGroundMidColour = {40, 200, 40};
inline constexpr Rgb kGroundLeftColour = {40, 160, 40};
inline constexpr Rgb kGroundRightColour = {40, 120, 40};
inline constexpr Rgb kSky1Colour = {252, 252, 252};
inline constexpr Rgb kSky2Colour = {248, 248, 248};
inline constexpr Rgb kSky4Colour = {244, 244, 244};

// The nine backdrop pictures: caveback 40 x 10, gnd_cave 40 x 8 (rows 5 to
// 7 in the second colour), gnd_ston 40 x 6, gnd_mid 40 x 4, gnd_left and
// gnd_rght 16 x 4, sky1 10 x 6, sky2 20 x 5, sky4 30 x 4.
void WriteBackdropPictures(const FileFixture& files);
// The 21 sprite pictures (18 files); monsters 60 x 10.
void WriteSpritePictures(const FileFixture& files);
// A whole data directory: options (`options`), texts, sounds, scenes, font,
// every picture, and a 320 x 200 intro of `introColours` colours.
void WriteDataSet(const FileFixture& files, const std::string& options, int introColours = 8);

using Palette = std::array<std::array<std::uint8_t, 3>, 256>;

// A clock that ticks at every idle from noon, keys typed at their ticks, and
// the palette as shown during each tick.
class RecordingMachine : public Machine {
 public:
  explicit RecordingMachine(std::map<std::uint32_t, std::string> keys) : keys_(std::move(keys)) {}
  void Start() override;
  std::uint32_t Ticks() override;
  void Idle() override;
  std::uint32_t Tick() const { return tick_; }
  std::vector<Palette> palettes;  // palettes[t]: shown during tick t

 private:
  void TypeKeys();
  std::map<std::uint32_t, std::string> keys_;
  std::uint32_t tick_ = 0;
};

// Runs `entry` on `machine` and returns the exit status. An entry that calls
// EndRun leaves the tick it ended at in g_endTick and the first key still
// waiting then in g_keyLeft.
int RunRecorded(RecordingMachine& machine, void (*entry)());
void EndRun();
extern std::uint32_t g_endTick;
extern std::string g_keyLeft;

// The text printed on the screen's 25 character rows, read back cell by cell
// from the built-in character set; cells that hold no character read as
// blanks, and trailing blanks are dropped.
std::vector<std::string> ScreenLines(const Screen& screen);
// True while the build has no built-in character set to print with.
bool CharsetIsBlank();

}  // namespace beluna::testing
