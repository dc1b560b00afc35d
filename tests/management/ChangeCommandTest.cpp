/*
 * Checks the text of a manager's change to the byte, with no match or server. The fixture fills
 * the shared squad with known ids and lays out a current sheet. A test alters a copy of it and
 * hands both to takeChanges, which returns the body of the command, or nothing when there is
 * nothing to send. Sheets name players by id, the command by team index.
 */
#include "management/ChangeCommand.h"
#include "model/Formation.h"
#include "model/MatchSettings.h"

#include <gmock/gmock.h>

#include <numeric>

namespace {

// A wanted sheet with no tactics keeps the current ones, yet they are still sent. The last brace
// closes the object that commandHead opens.
const std::string SAME_TACTICS =
    R"("ict": {"team": 1, "style": 1, "pass": 1, "penet": 1, "def": 1, "offside": 1, "dist": 1}})";

/// The player with team index i has the id 100 + i.
class ChangeCommand : public testing::Test {
protected:
    // Ids run from 100 in the order of the places listed, so 107 stands in slot 7 and 112 sits in
    // slot 30.
    ChangeCommand() {
        squad.ids.resize(MATCH_SQUAD);
        std::iota(squad.ids.begin(), squad.ids.end(), 100);
        int id = 100;
        for (const int place : {27, 20, 21, 23, 24, 11, 13, 7, 1, 2, 3, 36, 30, 31, 32, 33, 34, 35})
            current.formation[place] = id++;
    }
    // The squad is shared and outlives the fixture, so what a test sets in it would otherwise
    // reach the next one.
    ~ChangeCommand() override { squad.clear(); }

    std::vector<int> swapped(std::initializer_list<std::pair<int, int>> slots) const {
        std::vector<int> formation = current.formation;
        for (const auto& [a, b] : slots)
            std::swap(formation[a], formation[b]);
        return formation;
    }
    std::optional<std::string> commandFor(const TeamSheet& wanted) const {
        TeamSheet editable = current;
        return takeChanges(editable, wanted, squad, TeamType::AWAY);
    }

    const Squad& squad = Squads::mySquad();
    TeamSheet current{std::vector(slot::COUNT, NOBODY), std::vector(6, 1), std::vector(13, 105)};
};

// A position code depends on the line as well as the slot: with slots 1, 2 and 3 filled slot 1 is
// code 2, but once the man in slot 2 has gone to slot 0 it is 3. So one move can bring entries for
// team mates who stayed put.
TEST_F(ChangeCommand, NamesSubstitutionsAndPositionsToTheByte) {
    const std::pair<std::vector<int>, std::string> cases[] = {
        // A substitute for the attacking midfielder.
        {swapped({{7, 30}}),
         R"("icp": [{"team": 1, "out": 7, "in": 12}], "icl": [{"team": 1, "player": 7, "position": 8}], )"},
        // Two at once pair up in slot order, whoever replaces whom.
        {swapped({{1, 31}, {27, 30}}),
         R"("icp": [{"team": 1, "out": 0, "in": 13}, {"team": 1, "out": 8, "in": 12}], )"
         R"("icl": [{"team": 1, "player": 0, "position": 2}, {"team": 1, "player": 8, "position": 0}], )"},
        // The centre forward goes wide, and his partners close up.
        {swapped({{2, 0}}),
         R"("icl": [{"team": 1, "player": 8, "position": 3}, {"team": 1, "player": 10, "position": 5}, )"
         R"({"team": 1, "player": 9, "position": 6}], )"},
        // A back steps up between the two midfielders.
        {swapped({{20, 12}}),
         R"("icl": [{"team": 1, "player": 5, "position": 16}, {"team": 1, "player": 6, "position": 18}, )"
         R"({"team": 1, "player": 1, "position": 15}], )"},
        // A twelfth man, for the server to turn down.
        {swapped({{0, 30}}),
         R"("icp": [{"team": 1, "out": -1, "in": 12}], "icl": [{"team": 1, "player": -1, "position": 6}], )"},
        // A move to a slot that is no position has no entry, and leaves no list open.
        {swapped({{20, 28}}), ""},
    };
    for (const auto& [formation, expected] : cases)
        EXPECT_EQ(commandFor({formation}), expected + SAME_TACTICS);
}

// The substitute 112 has index 12 on the bench but takes over index 7 from 107, so as captain he
// is sent as 7. NOBODY goes out as -1.
TEST_F(ChangeCommand, GivesASubstitutesRoleToTheIndexHeTakesOver) {
    std::vector<int> roles = current.roles;
    roles[0] = 112;
    roles[12] = NOBODY;
    EXPECT_THAT(*commandFor({swapped({{7, 30}}), {2, 0, 1, 2, 0, 1}, roles}),
                testing::EndsWith(
                    R"(], "ick": {"team": 1, "cap": 7, "play": 5, "target": 5, "acb": 5, "ca1": 5, "ca2": 5, )"
                    R"("ca3": 5, "f_left": 5, "f_right": 5, "f_long": 5, "c_left": 5, "c_right": 5, "p_1": -1}, )"
                    R"("ict": {"team": 1, "style": 2, "pass": 0, "penet": 1, "def": 2, "offside": 0, "dist": 1}})"));
}

TEST_F(ChangeCommand, SomeEditsAreNoChange) {
    squad.redCards[107] = 1;
    EXPECT_FALSE(commandFor({}));
    EXPECT_FALSE(commandFor(current));
    EXPECT_FALSE(commandFor({swapped({{30, 31}})})) << "changing seats";
    EXPECT_FALSE(commandFor({swapped({{7, slot::FIRST_SENT_OFF}})})) << "moving a player who was sent off";
}

// Only two of the six tactics are there, so the other four go out as -1. The new roles are what
// makes this a change at all.
TEST_F(ChangeCommand, ACopyThatFallsShortSendsNobodyForWhatItLacks) {
    current.tactics = {2, 0};
    EXPECT_THAT(*commandFor({{}, {}, std::vector(13, 106)}),
                testing::EndsWith(R"("ict": {"team": 1, "style": 2, "pass": 0, "penet": -1, "def": -1, )"
                                  R"("offside": -1, "dist": -1}})"));
}

TEST_F(ChangeCommand, MalformedSheetsAreTold) {
    std::vector<int> stranger = current.formation;
    stranger[7] = 999;
    EXPECT_TRUE(isWellFormed(current, squad));
    // Each sheet breaks one rule: an id outside the squad, a formation of one slot, two tactics
    // for six, fourteen roles for thirteen.
    for (const TeamSheet& sheet : {TeamSheet{stranger}, {{100}}, {{}, {1, 1}}, {{}, {}, std::vector(14, 100)}})
        EXPECT_FALSE(isWellFormed(sheet, squad));
}

TEST_F(ChangeCommand, TheHeadEscapesTheKey) {
    MatchSettings::matchNo = 12;
    MatchSettings::leagueType = 3;
    // The quote and the backslash in the key each gain a backslash. The head ends in a comma and a
    // space, ready for what takeChanges returns.
    EXPECT_EQ(commandHead("a\"b\\", 77),
              R"({"command": 2, "authKey": "a\"b\\", "gameno": 12, "leagueType": 3, "lastTic": 77, )");
}

} // namespace
