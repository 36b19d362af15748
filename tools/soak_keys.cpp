// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Writes a seeded random replay script for the soak run: a key every 1 to 7
// ticks, mostly play keys, up to the given tick.
//
//   beluna_soak_keys SEED TICKS > soak.script
//
// The script never lets the program end while it is being played, though
// it tracks nothing of the game's state. Only Esc on the menu and Enter or
// Space on its last item end the program. The menu comes back only after a
// Space that closes an end panel or the Esc that closes the story pages;
// from there it takes every key in order, its cursor on the first item.
// So keys come singly or in fixed patterns, one key a tick, and:
//   - Esc comes only on the tick after an Enter, or last in the story
//     pattern: the menu starts a game at the Enter, so the Esc ends it;
//     play and the end panel ignore the Enter, and the Esc ends the game or
//     is ignored;
//   - Down comes only with an Up on the next tick, or with an Enter and an
//     Up (a calm game from the second item), except in the story pattern
//     (Down Down Enter Up Down Esc: open the pages, turn one, close them),
//     so the cursor never rests beyond the second item;
//   - nothing comes during the intro but Space, and the random keys start
//     once the menu is up.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// SplitMix64: small, fast and the same on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t state_;
};

struct Choice {
  int weight;
  const char* keys[6];  // one key a tick, in order; nullptr ends the list
};

// Play keys, a Space to close an end panel, the pause, keys the game does
// not use, and the patterns above.
constexpr Choice kChoices[] = {
    {22, {"space"}},
    {13, {"left"}},
    {13, {"right"}},
    {6, {"1"}},
    {6, {"2"}},
    {6, {"3"}},
    {6, {"up"}},
    {4, {"down", "up"}},
    {5, {"enter"}},
    {2, {"f10"}},
    {1, {"x"}},
    {1, {"q"}},
    {1, {"0"}},
    {1, {"Z"}},
    {1, {"enter", "esc"}},
    {1, {"down", "enter", "up"}},
    {1, {"down", "down", "enter", "up", "down", "esc"}},
};

bool ParseNumber(const char* text, unsigned long long& value) {
  char* end = nullptr;
  value = std::strtoull(text, &end, 10);
  return *text != '\0' && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  unsigned long long seed = 0;
  unsigned long long ticks = 0;
  if (argc != 3 || !ParseNumber(argv[1], seed) || !ParseNumber(argv[2], ticks)) {
    std::fprintf(stderr, "usage: beluna_soak_keys SEED TICKS\n");
    return 2;
  }
  Random random(seed);
  int totalWeight = 0;
  for (const Choice& choice : kChoices) totalWeight += choice.weight;

  std::printf("# soak run, seed %llu: random keys up to tick %llu\n", seed, ticks);
  // The intro ends at a key; the later Spaces start and fire in a game.
  for (unsigned long long tick = 100; tick <= 400; tick += 100)
    std::printf("%llu key space\n", tick);
  for (unsigned long long tick = 1000; tick < ticks; tick += 1 + random.Below(7)) {
    int pick = random.Below(totalWeight);
    const Choice* choice = kChoices;
    while (pick >= choice->weight) pick -= (choice++)->weight;
    int i = 0;
    for (; i < 6 && choice->keys[i] != nullptr; ++i) {
      std::printf("%llu key %s\n", tick + i, choice->keys[i]);
    }
    tick += i - 1;  // a pattern takes a tick a key
  }
  return 0;
}
