/*
 * Generates the two squads of a match from a seed: club, kit, formation, players, tactics and
 * roles. One Dice runs through both squads, so each draw depends on those before it, and adding,
 * removing or moving one changes what follows. Names come from a NamePool with a Dice stream of
 * its own, shared by both sides, which keeps the choice of language from disturbing the other
 * draws. A player's place in the list is his team index, and his shirt, id and picture code derive
 * from it.
 */
#include "standins/server/Squad.h"

#include "standins/server/football/Dice.h"
#include "standins/server/football/Position.h"

#include <algorithm>
#include <cstdio>

namespace standin {
namespace {

struct Club {
    const char* name;
    const char* koreanName;
    std::uint32_t color;
};

// Home sides play in strong colours and visitors in light ones, and nobody in green, which the grass would swallow.
constexpr Club HOME_CLUBS[] = {
    {"Harwick Rovers", "한울 로버스", 0xD7263D},     {"Eldermoor City", "미리내 시티", 0x1F4FD8},
    {"Port Calloway", "가람 항구", 0x8A1538},        {"Ashgrove United", "솔뫼 유나이티드", 0x16275C},
    {"Valmora Athletic", "아라 애슬레틱", 0x6A2FBF},
};
constexpr Club AWAY_CLUBS[] = {
    {"Northcliff Town", "높새 타운", 0xFFFFFF},
    {"Solenta Wanderers", "해오름 원더러스", 0xFFD633},
    {"Brightmere Albion", "여울 알비온", 0x9FDCFF},
    {"Kestrel Bay", "새매 베이", 0xF4F0E6},
};
constexpr PerSide<std::uint32_t> KEEPER_COLORS{0xFF8A1F, 0xF25CC1};

struct Formation {
    const char* name;
    /// From the back line forwards.
    std::array<int, STARTERS - 1> positions;
};

// Each row has ten position codes, and their order sets the team indexes 1 to 10. generateRoles
// picks by those indexes, so a row that did not run from back to front would give jobs to the
// wrong men.
constexpr Formation FORMATIONS[] = {
    {"4-4-2", {35, 34, 33, 31, 19, 21, 17, 20, 5, 3}},    {"4-3-3", {35, 34, 33, 31, 22, 19, 17, 7, 6, 1}},
    {"4-2-3-1", {35, 34, 33, 31, 26, 24, 14, 13, 8, 1}},  {"3-5-2", {32, 30, 29, 28, 27, 19, 17, 8, 5, 3}},
    {"4-1-4-1", {35, 34, 33, 31, 22, 21, 19, 17, 20, 1}}, {"3-4-3", {32, 30, 29, 21, 19, 17, 20, 7, 6, 1}},
    {"4-1-2-1-2", {35, 34, 33, 31, 22, 18, 16, 8, 5, 3}},
};
// The reserve keeper has to come first, since that puts him at index STARTERS, which the draw for
// a youth player passes over.
constexpr int BENCH_POSITIONS[] = {NO_POSITION, 29, 34, 22, 15, 14, 1};

// Two squads of 18 take 36 names from one pool. This list and the Korean given names hold 40 each,
// so a larger squad would need longer lists.
constexpr const char* SURNAMES[] = {
    "Aldermoor", "Brackwell",  "Corvane",  "Dunmarrow", "Elsworthy", "Farrowby", "Gallimar",  "Hartwick",
    "Ingleby",   "Jessard",    "Kestrow",  "Larkham",   "Merriden",  "Northam",  "Oakhurst",  "Pellworth",
    "Quenby",    "Redmarsh",   "Stanmere", "Thorley",   "Valdoro",   "Zamorín",  "Belmonde",  "Carrazo",
    "Montevar",  "Ferrazinho", "Luzardo",  "Tavarinho", "Okorande",  "Adewari",  "Nwakele",   "Obafola",
    "Søndervik", "Lindqvar",   "Kovarek",  "Dravic",    "Marchetto", "Rouvel",   "Van Oster", "Weissler",
};
constexpr const char* KOREAN_FAMILY_NAMES[] = {"김", "이", "박", "최", "정", "강", "조", "윤", "장", "임", "한", "오"};
constexpr const char* KOREAN_GIVEN_NAMES[] = {
    "가온", "누리", "다온", "라온", "마루", "바름", "시온", "아람", "이든", "자람", "찬솔", "태린", "푸름", "하람",
    "한결", "해찬", "휘람", "도담", "미르", "보람", "새벽", "슬찬", "온빛", "우람", "은결", "재온", "주안", "초록",
    "큰솔", "하랑", "한별", "해솔", "힘찬", "가람", "나래", "늘찬", "다솔", "로운", "벼리", "산들",
};
constexpr const char* COUNTRIES[] = {"en", "es", "br", "ng", "kr"};
constexpr const char* UNKNOWN_COUNTRY = "xx";

constexpr int GOALKEEPER_CATEGORY = 16;

/// Deals out names, none of them twice.
class NamePool {
public:
    NamePool(unsigned seed, bool korean) : _dice(seed, Dice::Stream::Names), _korean(korean) {
        if (korean)
            _left.assign(std::begin(KOREAN_GIVEN_NAMES), std::end(KOREAN_GIVEN_NAMES));
        else
            _left.assign(std::begin(SURNAMES), std::end(SURNAMES));
    }

    std::string next() {
        const std::string own = _dice.take(_left);
        if (_korean)
            return _dice.anyOf(KOREAN_FAMILY_NAMES) + own;
        // The brackets make a string of the right-hand side first. Without them the letter would
        // be added to a character pointer, as an offset.
        return _dice.anyOf(std::string_view("ABCDEFGHJKLMNOPRSTV")) + (". " + own);
    }

    std::string of(const Club& club) const { return _korean ? club.koreanName : club.name; }

private:
    Dice _dice;
    bool _korean;
    std::vector<const char*> _left;
};

bool playsInGoal(int position) {
    // The starting keeper has position 0 and the reserve has NO_POSITION, so both must be tested
    // for.
    return position == 0 || position == NO_POSITION;
}

std::string pictureCode(Dice& dice, int clubNumber, int index, bool keeper) {
    const char* country = dice.chance(0.04) ? UNKNOWN_COUNTRY : dice.anyOf(COUNTRIES);
    const int neck = dice.between(1, 6);
    const int hair = dice.between(0, 23);
    char code[64];
    // The widths add up to twelve characters as long as the club number has at most three digits
    // and the index two. Club 7's keeper at index 0, from "en" with neck 3 and hair 11, gets
    // "007g00en0311".
    std::snprintf(code, sizeof code, "%03d%c%02d%s%02d%02d", clubNumber, keeper ? 'g' : 'f', index, country, neck,
                  hair);
    return code;
}

/// He is best in his own category, and worse the further another is from it.
std::string gradesOf(const Player& player) {
    constexpr std::string_view LETTERS = "SABCDEF";
    std::string grades;
    for (int category = 1; category <= GOALKEEPER_CATEGORY; ++category) {
        // True when just one of the two is goalkeeping: a keeper gets 'F' in every outfield
        // category, and an outfield player gets it in goal.
        const bool outOfHisDepth = (category == GOALKEEPER_CATEGORY) != (player.mainPosition == GOALKEEPER_CATEGORY);
        // The distance is divided by three and rounded up, and a cost below 6 takes off one grade
        // more. For a main position of 5 and a cost of 4, category 5 drops 0 + 1 to 'A', and
        // category 9 drops 2 + 1 to 'C'. The cap of 5 stops at 'E', which leaves 'F' to those out
        // of their depth.
        const int drop = (std::abs(category - player.mainPosition) + 2) / 3 + (player.cost >= 6 ? 0 : 1);
        grades += outOfHisDepth ? 'F' : LETTERS[std::min(drop, 5)];
    }
    return grades;
}

Player generatePlayer(Dice& dice, int clubNumber, int index, int position) {
    constexpr std::size_t FIRST_KEEPING_SKILL = 20;
    const bool keeper = playsInGoal(position);
    Player player;
    player.id = clubNumber * 1000 + 100 + index;
    player.picture = pictureCode(dice, clubNumber, index, keeper);
    player.shirtNumber = index + 1;
    player.position = position;
    player.mainPosition = keeper ? GOALKEEPER_CATEGORY : positionOf(position).category;
    player.level = dice.between(5, 30);
    player.cost = index < STARTERS ? dice.between(2, 8) : dice.between(1, 5);
    // Cost drives ability: a cost of 8 and a roll of 5 give 52 + 32 + 5 = 89. A skill roll of 11
    // on top of that would make 100, which is held at 99.
    player.overall = 52 + 4 * player.cost + dice.between(0, 6);
    player.health = dice.between(85, 100) * 100;
    player.condition = dice.between(1, 5);
    player.footType = dice.between(0, 2);
    player.teamColor = dice.between(0, 3);
    for (std::size_t skill = 0; skill < player.skills.size(); ++skill) {
        // The goalkeeping skills are the last four. An outfield player has them around 20,
        // whatever his overall.
        const bool unpractised = !keeper && skill >= FIRST_KEEPING_SKILL;
        player.skills[skill] = std::min((unpractised ? 20 : player.overall) + dice.between(-12, 12), 99);
    }
    // This reads mainPosition and cost, so both must be set by now.
    player.grades = gradesOf(player);
    return player;
}

/// The team indexes run from the back line to the attack, so the creative jobs go to the high ones.
Roles generateRoles(Dice& dice) {
    // Drawn once and used for three of the jobs, so that they fall to the same man.
    const int playmaker = dice.between(6, 8);
    const int specialist = dice.between(6, 9);
    return {dice.between(1, 10), playmaker, 10, 3, 10, 9, 8, specialist, playmaker, playmaker, 8, 7,
            dice.between(8, 10)};
}

Squad generateSquad(Dice& dice, NamePool& names, const Club& club, Side side) {
    const Formation& formation = dice.anyOf(FORMATIONS);
    Squad squad{names.of(club), club.color, KEEPER_COLORS[side], formation.name};

    // One keeper, ten from the formation and seven from the bench make the 18 entries that the
    // loop below reads without a check.
    std::vector<int> positions{0};
    positions.insert(positions.end(), formation.positions.begin(), formation.positions.end());
    positions.insert(positions.end(), std::begin(BENCH_POSITIONS), std::end(BENCH_POSITIONS));
    // The extra 100 keeps the visitors' numbers clear of the home side's, and with them the ids
    // and picture codes. Club 7 at index 3 has id 7103, and club 107 has 107103.
    const int clubNumber = dice.between(1, 60) + (side == Side::Home ? 0 : 100);
    for (int index = 0; index < SQUAD_SIZE; ++index) {
        squad.players.push_back(generatePlayer(dice, clubNumber, index, positions[index]));
        squad.players.back().name = names.next();
    }
    if (dice.chance(0.4)) {
        // Neither keeper can be picked: the starters' range begins at 1, and the bench range
        // begins after the reserve keeper. Only the id and the picture change. Each side may have
        // a youth player, so an id of 0 does not tell one man from another.
        Player& youth =
            squad.players[dice.chance(0.3) ? dice.between(1, 8) : dice.between(STARTERS + 1, SQUAD_SIZE - 1)];
        youth.id = 0;
        youth.picture = "youth";
    }

    for (int& setting : squad.tactics)
        setting = dice.between(0, 2);
    squad.roles = generateRoles(dice);
    return squad;
}

} // namespace

PerSide<Squad> generateSquads(unsigned seed, bool koreanNames) {
    Dice dice(seed, Dice::Stream::Squads);
    NamePool names(seed, koreanNames);
    // Braces evaluate their elements from left to right, so the home squad always draws first. As
    // arguments of an ordinary function call, the two could draw in either order, and a seed would
    // not fix the result.
    return {generateSquad(dice, names, dice.anyOf(HOME_CLUBS), Side::Home),
            generateSquad(dice, names, dice.anyOf(AWAY_CLUBS), Side::Away)};
}

} // namespace standin
