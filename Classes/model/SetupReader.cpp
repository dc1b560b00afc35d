/*
 * Turns the web server's set-up reply into the tables that a match is played from. Reading goes in
 * two stages: the venue settings and plain local records come first, then, if the document is
 * sound and both teams have enough players, the shared tables of `Squads` are filled under one
 * lock. The venue settings belong to the first stage, so they are stored, and the host is told,
 * before the teams are judged. A refusal at either check comes back to `readSetupReply`, which
 * closes the match.
 */
#include "model/SetupReader.h"

#include "model/Formation.h"
#include "model/Json.h"
#include "model/MatchFlags.h"
#include "model/MatchReset.h"
#include "model/MatchSettings.h"
#include "net/GameServerLink.h"
#include "platform/Log.h"
#include "startup/XBridge.h"

using platform::logLine;

namespace {

constexpr int RESULT_OK = 100;
// Counted downwards from here, which keeps these ids clear of `NOBODY`, -1.
constexpr int FIRST_YOUTH_ID = -10;
constexpr float STARTING_RATING = 5, FULL_STAMINA = 10000;

// Each in the order of the list that it is read into.
constexpr std::array SKILL_KEYS{"a1", "a2", "a3", "a4", "t1", "t2", "t3", "t4", "m1", "m2", "m3", "m4",
                                "p1", "p2", "p3", "p4", "d1", "d2", "d3", "d4", "g1", "g2", "g3", "g4"};
constexpr std::array GRADE_KEYS{"ST", "LWF", "RWF", "CAM", "LWM", "RWM", "CM", "LM",
                                "RM", "CDM", "LWB", "RWB", "CB",  "LB",  "RB", "GK"};
// The place in this list is the index in `_vecCurTactics`, so a key moved here moves the value for
// whoever reads that table.
constexpr std::array TACTICS_KEYS{"teamStyle", "pass", "penetration", "defence", "offsideTrap", "distance"};
// Becomes `_vecCurKicker` in this order: the captain at index 0, the penalty taker at 12.
constexpr std::array ROLE_KEYS{"captain",         "playMaker",      "targetMan",        "aggressiveCB",
                               "counterAttack1",  "counterAttack2", "counterAttack3",   "freeKickerLeft",
                               "freeKickerRight", "freeKickerLong", "cornerKickerLeft", "cornerKickerRight",
                               "penaltyKicker"};

// One player as the reply gives him, held locally until the whole reply has been judged.
struct playerInfo {
    /// 0 for a youth player.
    int no, level;
    std::string pic, name;
    int overall, cost, position, mainPosition, bn, health, condition;
    std::vector<int> skills, grades;
    int injury, footType;
};

struct teamInfo {
    std::vector<playerInfo> players;
    std::vector<int> colors;
};

// Read for my team only; the other team's tactics are not taken from the reply.
struct tacticsInfo {
    std::vector<int> values, roles;
};

int asInteger(JsonValue value) {
    return value.integer();
}

/// From 600 for an "S" down to 0 for an "F", or for anything that is no grade.
int asGrade(JsonValue value) {
    constexpr std::string_view RISING = "FEDCBAS";
    const std::string_view letter = value.text();
    // The length test keeps out longer texts that happen to be part of `RISING`: "CB" would be
    // found at 3 and score 300. A plain "B" is found at 4 and gives 400.
    const std::size_t rank = letter.size() == 1 ? RISING.find(letter) : std::string_view::npos;
    return rank == std::string_view::npos ? 0 : static_cast<int>(rank) * 100;
}

// The result has one entry for each key, in the order of the keys, whatever the order in the
// reply.
std::vector<int> membersOf(JsonValue object, const auto& keys, int (*read)(JsonValue)) {
    std::vector<int> values;
    values.reserve(keys.size());
    for (const char* key : keys)
        values.push_back(read(object[key]));
    return values;
}

playerInfo readPlayer(JsonValue player) {
    return {.no = player["no"].integer(),
            .level = player["level"].integer(),
            .pic = std::string(player["pic"].text()),
            .name = std::string(player["name"].text()),
            .overall = player["overall"].integer(),
            .cost = player["cost"].integer(),
            .position = player["position"].integer(),
            .mainPosition = player["mainPosition"].integer(),
            .bn = player["bn"].integer(),
            .health = player["health"].integer(),
            .condition = player["condition"].integer(),
            .skills = membersOf(player, SKILL_KEYS, asInteger),
            .grades = membersOf(player, GRADE_KEYS, asGrade),
            .injury = player["injury"].integer(),
            .footType = player["footType"].integer()};
}

/// The server knows a youth player only by where he plays.
void nameYouthPlayers(std::vector<playerInfo>& players) {
    // Three youth players become -10, -11 and -12 in list order. They need different ids because
    // the tables by id would otherwise keep only the last of them. The count starts afresh for
    // each team, so such an id is unique only within its own squad.
    int nextId = FIRST_YOUTH_ID;
    for (playerInfo& player : players) {
        if (player.no != 0)
            continue;
        player.no = nextId--;
        player.name = "Youth";
        player.mainPosition = PositionCategories::returnPositionCategoryNo(player.position);
    }
}

teamInfo readTeam(JsonValue players, JsonValue colors) {
    teamInfo team{players.each(readPlayer), colors.each(asInteger)};
    nameYouthPlayers(team.players);
    return team;
}

tacticsInfo readTactics(JsonValue tactics) {
    // It has to be there, though it is the position codes that make the formation.
    tactics["formation"].text();
    return {membersOf(tactics, TACTICS_KEYS, asInteger), membersOf(tactics, ROLE_KEYS, asInteger)};
}

/// The host hears of a match that the server has only just made.
void announceMatch(JsonValue data, const JsonDocument& document) {
    const int kind = MatchSettings::leagueType;
    if (kind == league::PVP_A || kind == league::PVP_B) {
        const int gameno = data["gameno"].integer();
        // Asked after the number has been read, so that neither the settings nor the host take one
        // from an unsound reply. The assignment yields the plain number, and both get the same.
        if (document.isSound())
            XBridge::setPvpGameno(MatchSettings::matchNo = gameno);
    } else if (kind == league::OWN_TOURNAMENT) {
        XBridge::setMyTournamentGameStartTime(data["startdt"].integer64());
    }
}

void readVenue(JsonValue data, const JsonDocument& document) {
    MatchSettings::_stadiumLevel = data["stadiumLevel"].integer();
    const JsonValue server = data["server"];
    // A replay leaves here: the host is told nothing, and the game server's address stays as it
    // was.
    if (MatchSettings::isReplay) {
        // It has to be there, though a replay never calls on it.
        server.hasMembers();
        return;
    }
    announceMatch(data, document);
    GameServerLink::getServerIp = server["ip"].text();
    GameServerLink::getServerPort = server["port"].integer();
    logLine("%s / %d", GameServerLink::getServerIp.c_str(), GameServerLink::getServerPort.load());
}

// Adds one player at the end of the squad. Every list gets exactly one entry, so that a team index
// means the same player in all of them. The caller holds `_playerStateMutex`.
void enrol(const Squad& squad, const playerInfo& player) {
    // Has to be worked out before the id is added, since `size` counts the ids. The eleventh
    // player finds 10 and starts; the twelfth finds 11 and goes to the bench.
    const bool starts = squad.size() < STARTERS;
    const bool comesFresh = MatchSettings::leagueType >= league::FIRST_EXHIBITION;
    const int id = player.no;

    squad.ids.push_back(id);
    squad.names.push_back(player.name);
    squad.mainPositions.push_back(player.mainPosition);
    squad.levels.push_back(player.level);
    squad.pictures.push_back(player.pic);
    squad.overalls.push_back(player.overall);
    squad.costs.push_back(player.cost);
    squad.positions.push_back(player.position);
    squad.backNumbers.push_back(player.bn);
    squad.conditions.push_back(player.condition);
    squad.footTypes.push_back(player.footType);
    squad.lineupFlags.push_back(starts ? _lineInfoPositions::STARTER : _lineInfoPositions::SUBSTITUTE);

    squad.nameById[id] = player.name;
    squad.skills[id] = player.skills;
    squad.positionGrades[id] = player.grades;
    squad.ratings[id] = starts ? STARTING_RATING : 0;
    squad.stamina[id] = comesFresh ? FULL_STAMINA : static_cast<float>(player.health);
    // Kept as a mere yes or no: an injury of 3 is stored as 1 in a cup match, and as 0 in a
    // friendly.
    squad.injuries[id] = !comesFresh && player.injury != 0;
    squad.yellowCards[id] = squad.redCards[id] = 0;
}

// Expects an empty squad, because `enrol` appends and tells starters from substitutes by the size
// so far.
void fillSquad(const Squad& squad, const teamInfo& team) {
    for (const playerInfo& player : team.players)
        enrol(squad, player);
    squad.teamColors = team.colors;
    // Padded with zeros to at least one entry per player: 3 colors for 18 players become 18
    // entries, the last 15 of them 0. A longer list is not cut.
    squad.teamColors.resize(std::max(team.colors.size(), team.players.size()));
    recategoriseBenchKeepers(squad.mainPositions);
    squad.formation = buildFormation(squad);
}

/// No table is touched unless both teams are fit to play.
bool readResultData(JsonValue data, const JsonDocument& document) {
    readVenue(data, document);
    const teamInfo mine = readTeam(data["players"], data["teamColorUpMy"]);
    const teamInfo other = readTeam(data["otherPlayers"], data["teamColorUpOther"]);
    const tacticsInfo tactics = readTactics(data["tactics"]);
    // Judged only now, when everything has been read into local records, so a refusal leaves both
    // squads as they were.
    if (!document.isSound() || sizeOf(mine.players) < STARTERS || sizeOf(other.players) < STARTERS)
        return false;

    for (const int color : mine.colors)
        logLine("team color %d", color);
    for (const int color : other.colors)
        logLine("other team - team color %d", color);

    // Taken after `readVenue`, which may call the host, as this lock must not be held across such
    // a call. It covers both squads and the tactics, so no other holder sees one team without the
    // other.
    const std::lock_guard lock(Squads::_playerStateMutex);
    fillSquad(Squads::mySquad(), mine);
    fillSquad(Squads::otherSquad(), other);
    Squads::_vecCurTactics = tactics.values;
    Squads::_vecCurKicker = tactics.roles;
    return true;
}

} // namespace

// The caller must not hold `_ticMutex`, because a failure closes the match.
bool readSetupReply(const std::string& reply) {
    JsonDocument document(reply.c_str());
    const int resultCode = document.root()["resultCode"].integer();
    // The data is not looked at under any other result code.
    if (resultCode == RESULT_OK && readResultData(document.root()["resultData"], document))
        return true;

    // Reached with a bad code and with unfit data alike, so the log line below can show code 100,
    // for instance when a team has only ten players. `_playerStateMutex` is free again by now.
    closeMatchForGood();
    logLine("result code : %d, message : %s", resultCode, FAILED_TO_LOAD);
    if (MatchFlags::alertClose)
        ErrorPopup::displayErrorMessage(NetworkErrorCode::REPORT, FAILED_TO_LOAD);
    return false;
}
