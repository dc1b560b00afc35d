#pragma once

#include "standins/server/Tic.h"

#include <cstdint>
#include <string>

namespace standin {

constexpr int SQUAD_SIZE = 18;

struct Player {
    /// 0 for a youth player.
    int id = 0;
    std::string name;
    /// A twelve-character picture code, or "youth".
    std::string picture;
    int shirtNumber = 0;
    /// The position code that he starts in, or would.
    int position = 0;
    /// The category he plays best in, from 1 (striker) to 16 (goalkeeper).
    int mainPosition = 0;
    int level = 0;
    int overall = 0;
    int cost = 0;
    int health = 0;
    int condition = 0;
    int footType = 0;
    int teamColor = 0;
    bool injured = false;
    /// Four each of attack, technique, mentality, physique, defence and goalkeeping.
    std::array<int, 24> skills{};
    /// One letter for each of the sixteen categories, from 'S' and 'A' down to 'F'.
    std::string grades;
};

struct Squad {
    std::string club;
    /// The kits, as 0xRRGGBB.
    std::uint32_t color = 0;
    std::uint32_t keeperColor = 0;
    std::string formation;
    /// By team index at the kick-off: the keeper, the ten outfield starters, the reserve keeper and six more.
    std::vector<Player> players;
    Tactics tactics{};
    Roles roles{};
};

/// Two clubs in kits that cannot be mistaken for each other. The language changes the names and nothing else.
PerSide<Squad> generateSquads(unsigned seed, bool koreanNames);

} // namespace standin
