// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The actors of a game: monsters and bonuses in their tables, the fireball,
// the teleport effect of lane hops, and the two actions that cost mana. The
// state they work on is the game state in game/globals.hpp.
#pragma once

#include <cstdint>
#include <span>

#include "game/globals.hpp"

namespace beluna {

// 1 when the closed ranges [ax, ax + aw] and [bx, bx + bw] share a point
// (ranges that only touch overlap), else 0.
int Overlaps(int ax, int aw, int bx, int bw);

// A fresh monster (lane, kind, side) or bonus (lane, x) from random draws.
void SpawnMonster(ActorRecord& entry);
void SpawnBonus(ActorRecord& entry);

// Draws into the ComposeBuffer.
void DrawBonuses();
void DrawMonsters();
void DrawFireball();
void DrawTeleport();

// The per-frame steps of the actors, in the order the play loop calls them.
void AnimateActors();
void StepTeleport();
void MoveFireball();
void UpdateMonsters();
void CollectBonuses();
// Removes the flagged entries of the first `count`, keeping the order.
void CompactTable(std::span<ActorRecord> table, std::int16_t& count);

// The game is decided: 0 lost, 1 won. The teleport effect plays over the
// heroine and starts the end delay.
void EndGame(int outcome);

// The player's actions; refused ones do nothing at all.
void ThrowFireball(int facing);
void HopToLane(int target);

}  // namespace beluna
