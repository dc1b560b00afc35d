#pragma once

#include "model/Tic.h"

/// How hard a player works in a tic.
enum class Effort { ORDINARY, KEEPER, INVOLVED };

/// `player` is a team index of `side`.
Effort effortOf(const tic& now, TeamType side, int player, bool inGoal);
/// The stamina that one tic of this effort costs.
double staminaCost(Effort effort, int staminaSkill, int drainPercent);

/// Tires everybody on the pitch in a tic of play, and rests them in one that ends a period.
void updateStamina(int index);
/// The team indexes of my players on the pitch who are running on empty.
std::vector<int> myTiredPlayers();
