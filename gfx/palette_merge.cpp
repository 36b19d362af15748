// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The allocation state of the shared palette and the colour merge.
#include "gfx/palette_merge.hpp"

#include <string>

#include "platform/services/errors.hpp"
#include "platform/services/services.hpp"

namespace beluna {
namespace {

constexpr int kRegisters = 256;
constexpr std::uint16_t kSiteBadBase = 0x0420;
constexpr std::uint16_t kSiteNoRegister = 0x0421;

int g_base = 0;
int g_next = 0;
std::array<PackedColour, kRegisters> g_shared{};
bool g_log = false;

std::int64_t Distance(PackedColour a, PackedColour b) {
  std::int64_t sum = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const std::int64_t d = ((a >> shift) & 0xFF) - ((b >> shift) & 0xFF);
    sum += d * d;
  }
  return sum;
}

// The allocated register of the colour nearest to `colour`; ties go to the
// highest register, as equal colours do.
int Nearest(PackedColour colour, int allocatedEnd) {
  int best = allocatedEnd - 1;
  for (int reg = allocatedEnd - 1; reg >= g_base; --reg) {
    if (Distance(g_shared[static_cast<std::size_t>(reg)], colour) <
        Distance(g_shared[static_cast<std::size_t>(best)], colour)) {
      best = reg;
    }
  }
  return best;
}

}  // namespace

void EnableLoaderLog() {
  g_log = true;
  EchoPrintedLines(true);
}

bool LoaderLogEnabled() { return g_log; }

void ResetPaletteAllocation() {
  g_base = 0;
  g_next = 0;
  g_shared.fill(0);
  g_log = false;
}

void StartPalette(int base) {
  ModuleScope scope(Module::Gratools);
  if (g_log) PrintText("Start loader", true);
  if (base < 0 || base > 255) {
    Fail(ErrorCode::IllegalFunctionCall, kSiteBadBase,
         "palette base " + std::to_string(base) + " out of range");
  }
  g_base = base;
  g_next = base;
}

int PaletteBase() { return g_base; }
int NextFreeColour() { return g_next; }
PackedColour SharedColour(int reg) {
  return reg >= 0 && reg < kRegisters ? g_shared[static_cast<std::size_t>(reg)] : 0;
}

void MergeColours(const std::array<PackedColour, 256>& colours, int highest, int transparent,
                  std::array<std::uint8_t, 256>& registers, std::string_view fileName) {
  int n = g_next;
  bool reported = false;
  for (int j = 0; j <= highest; ++j) {
    const PackedColour colour = colours[static_cast<std::size_t>(j)];
    int found = -1;
    if (j == transparent) {
      found = kTransparent;
    } else {
      for (int reg = n - 1; reg >= g_base && found < 0; --reg) {
        if (g_shared[static_cast<std::size_t>(reg)] == colour) found = reg;
      }
    }
    if (found < 0 && n < kTransparent) {
      g_shared[static_cast<std::size_t>(n)] = colour;
      found = n++;
    }
    if (found < 0) {
      if (n == g_base) {
        Fail(ErrorCode::IllegalFunctionCall, kSiteNoRegister,
             std::string(fileName) + ": no palette register left for its colours");
      }
      if (!reported) {
        Warn(std::string(fileName) + ": shared palette full, nearest colours reused");
        reported = true;
      }
      found = Nearest(colour, n);
    }
    registers[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(found);
  }
  g_next = n;
}

}  // namespace beluna
