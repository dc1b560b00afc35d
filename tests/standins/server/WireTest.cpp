/*
 * Checks the text formats exchanged with the viewer: the tic packet, the set-up reply and the
 * commands read back from it. Replies are compared as raw text, so the order and spelling of the
 * keys count as well as the values. Commands go the other way, through parseCommand(), which keeps
 * the parts that make sense or refuses the whole.
 */
#include "standins/server/Wire.h"

#include <gmock/gmock.h>

using namespace standin;
using testing::HasSubstr;

namespace {

TEST(Wire, APacketFitsAFrameAndAViewersInflationBuffer) {
    for (const MatchOptions& options : NAMED_MATCHES) {
        const std::string text = ticPacket(generateMatch(options).tics);
        const std::string body = deflated(text);
        // A body has two limits: 409,600 bytes deflated, and a text shorter than fifteen times
        // that body. Very repetitive text could break the second while being far below the first.
        EXPECT_LE(body.size(), 409600);
        EXPECT_LT(text.size(), 15 * body.size());
        EXPECT_TRUE(inflated(body) == text);
        // A body cut in half must be recognised as incomplete, not returned as a shorter text.
        EXPECT_FALSE(inflated(body.substr(0, body.size() / 2)));
    }
}

TEST(Wire, ATicHasEveryKeyWhetherOrNotItCarriesAChange) {
    Tic tic{Status::ATTACT_DRIBBLE, Status::INTERRUPT_PLAY, Status::SHOOT_TURNNING, {3, 4}, Side::Away, 5, 6, {70, 30}};
    tic.players.away[0] = {{53, 17}, 0};
    tic.players.home[0] = {{1, 16}, 0};
    const std::string plain = ticPacket({tic});
    // Without an injury or a change, the keys remain and hold empty objects or arrays.
    EXPECT_THAT(plain,
                testing::StartsWith(R"({"command":100,"tics":[{"ball":{"x":3,"y":4},"prev":"ATTACT_DRIBBLE",)"
                                    R"("next":"SHOOT_TURNNING","curr":"INTERRUPT_PLAY","attack":"AWAY","bi":5,"di":6,)"
                                    R"("hts":70,"ats":30,"injury":{},"ict":{},"ick":{},"icl":[],"icp":[],)"
                                    R"("away":[{"p":0,"c":{"x":53,"y":17}},)"));
    EXPECT_THAT(plain, HasSubstr(R"("home":[{"p":0,"c":{"x":1,"y":16}},)"));

    tic.injury = {Side::Away, 7};
    // Nearly all values differ within a group, so a swapped key shows up. The substitution {4, 13}
    // reads out, then in, but is written with "in" first. A role of -1 is written as it is.
    tic.change = {
        Side::Away, {{4, 13}}, {{4, 8}}, Tactics{1, 2, 3, 4, 5, 6}, Roles{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, -1, 2}};
    EXPECT_THAT(ticPacket({tic}),
                HasSubstr(R"("injury":{"team":1,"ipi":7},)"
                          R"("ict":{"team":1,"style":1,"pass":2,"penet":3,"def":4,"offside":5,"dist":6},)"
                          R"("ick":{"team":1,"cap":1,"play":2,"target":3,"acb":4,"ca1":5,"ca2":6,"ca3":7,)"
                          R"("f_left":8,"f_right":9,"f_long":10,"c_left":0,"c_right":-1,"p_1":2},)"
                          R"("icl":[{"team":1,"player":4,"position":8}],"icp":[{"team":1,"in":13,"out":4}])"));
}

TEST(Wire, ASetupReplyIsWrittenForTheManagedSideAndNamesRolesById) {
    // Managing the away side shows that "players" follows the managed side and is not simply the
    // home squad.
    const Match match = generateMatch({.seed = LEAGUE_MATCH.seed, .managedSide = Side::Away});
    const Squad& mine = match.squads.away;
    const std::string reply = setupReply(match, {.port = 4242});

    EXPECT_THAT(reply, HasSubstr(R"("server":{"ip":"127.0.0.1","port":4242})"));
    EXPECT_THAT(reply, HasSubstr(R"("players":[{"no":)" + std::to_string(mine.players[0].id)));
    EXPECT_THAT(reply, HasSubstr(R"("otherPlayers":[{"no":)" + std::to_string(match.squads.home.players[0].id)));
    // Roles are held as squad indexes but sent as player ids; the last role is the penalty kicker.
    EXPECT_THAT(reply, HasSubstr(R"("penaltyKicker":)" + std::to_string(mine.players[mine.roles.back()].id)));
}

TEST(Wire, ACommandIsReadAsFarAsItMakesSense) {
    // Unusable entries, here a text for "out" and a bare 7, are dropped and the good one is kept.
    // An "ick" without all its roles counts as none at all.
    EXPECT_EQ(parseCommand(R"({"command": 2, "lastTic": 40, "icp": [{"team": 1, "out": 4, "in": 13}, {"out": "4"}, 7],
                               "icl": [{"team": 1, "player": 4, "position": 8}], "ick": {"team": 1, "cap": 3},
                               "ict": {"team": 1, "style": 1, "pass": 2, "penet": 3, "def": 4, "offside": 5, "dist": 6}})"),
              (Command{Command::Kind::Management, 40, {Side::Away, {{4, 13}}, {{4, 8}}, Tactics{1, 2, 3, 4, 5, 6}}}));

    // Refused are texts that are no JSON object, a command of the wrong type or number, and
    // management commands without usable contents. The 60,000 brackets must not exhaust the stack
    // of a parser that descends into them.
    const std::string refused[] = {"",
                                   "[1]",
                                   R"({"command": "1"})",
                                   R"({"command": 3})",
                                   R"({"command": 2, "ict": {"team": 0}})",
                                   R"({"command": 2, "lastTic": 1, "ict": {"team": 2}})",
                                   std::string(60000, '[')};
    for (const std::string& text : refused)
        EXPECT_FALSE(parseCommand(text)) << text.substr(0, 60);
}

} // namespace
