#include "model/SetupReader.h"

#include "model/Formation.h"
#include "model/ModelTest.h"
#include "model/TicPacketReader.h"
#include "net/GameServerLink.h"

using namespace testing;

namespace {

class SetupReply : public ModelTest {
protected:
    std::string reply() const { return standin::setupReply(match, {.ip = "game.example", .port = 7000}); }

    // These refer into match, and reply() builds its text anew at each call, so a change made
    // through them shows only in replies asked for afterwards.
    std::vector<standin::Player>& mine = match.squads.home.players;
    std::vector<standin::Player>& theirs = match.squads.away.players;
};

// The place in the squad decides what the reply does not send: starters get a rating of 5 and
// lineup flag 1, the others 0 and 2. The formation is looked up by the slot of the position code,
// not by the index.
void expectPlayer(const Squad& squad, int index, const standin::Player& sent) {
    const int id = sent.id;
    EXPECT_EQ(std::tuple(squad.ids[index], squad.names[index], squad.name(index), squad.pictures[index]),
              std::tuple(id, sent.name, sent.name, sent.picture));
    EXPECT_THAT((std::array{squad.positions[index], squad.backNumbers[index], squad.costs[index], squad.levels[index],
                            squad.overalls[index], squad.conditions[index], squad.footTypes[index],
                            squad.teamColors[index], squad.injuries.at(id)}),
                ElementsAre(sent.position, sent.shirtNumber, sent.cost, sent.level, sent.overall, sent.condition,
                            sent.footType, sent.teamColor, sent.injured));
    EXPECT_THAT(squad.skills.at(id), ElementsAreArray(sent.skills));
    EXPECT_EQ(squad.stamina.at(id), sent.health);
    EXPECT_EQ(squad.ratings.at(id), index < STARTERS ? 5 : 0);
    EXPECT_EQ(squad.lineupFlags[index], index < STARTERS ? 1 : 2);
    EXPECT_EQ(squad.yellowCards.at(id) + squad.redCards.at(id), 0);
    if (index < STARTERS)
        EXPECT_EQ(squad.formation[*slotOfCode(sent.position)], id);
}

} // namespace

TEST_F(SetupReply, FillsBothSquadsAndMyTactics) {
    mine[4].injured = true;
    match.squads.home.tactics = {2, 0, 1, 3, 4, 5};
    ASSERT_TRUE(readSetupReply(reply()));

    for (int index = 0; index < MATCH_SQUAD; ++index)
        for (const auto& [squad, sent] : {std::pair(&mySquad(), &mine), {&otherSquad(), &theirs}})
            if ((*sent)[index].id != 0)
                expectPlayer(*squad, index, (*sent)[index]);
    EXPECT_EQ(_vecCurMainPositions[STARTERS], category::RESERVE_KEEPER);
    EXPECT_THAT(_vecCurTactics, ElementsAre(2, 0, 1, 3, 4, 5));
    for (int role = 0; role < 13; ++role)
        EXPECT_EQ(_vecCurKicker.at(role), valueAt(mine, match.squads.home.roles[role], {.id = NOBODY}).id) << role;
    EXPECT_EQ(std::tuple(GameServerLink::getServerIp, GameServerLink::getServerPort.load(), _stadiumLevel.load()),
              std::tuple("game.example", 7000, match.stadiumLevel));
    EXPECT_TRUE(closeGame);
}

TEST_F(SetupReply, EachTeamNumbersItsOwnYouthPlayers) {
    // Both teams use the same ids, so a table shared between them would mix up their players. An
    // id of 0 marks a youth player, who gets a negative id counted from -10 within his own team:
    // mine become -10 and -11, and the other team begins at -10 again.
    for (int index = 0; index < MATCH_SQUAD; ++index)
        mine[index].id = theirs[index].id = 100 + index;
    mine[0].id = mine[3].id = theirs[5].id = 0;
    mine[3].position = 13;
    ASSERT_TRUE(readSetupReply(reply()));

    EXPECT_THAT((std::array{mySquad().ids[0], mySquad().ids[3], otherSquad().ids[5]}), ElementsAre(-10, -11, -10));
    EXPECT_THAT((std::array{mySquad().name(3), otherSquad().names[5]}), Each("Youth"));
    EXPECT_THAT((std::array{_vecCurMainPositions[0], _vecCurMainPositions[3]}), ElementsAre(0, category::LWM));
    EXPECT_EQ(_vecFormation[slot::KEEPER], -10);
}

TEST_F(SetupReply, AnUnknownGradeCountsAsNothingAndKeepsItsPlace) {
    // S to E are worth 600 down to 100 and F nothing. X and the small s count as 0 without moving
    // the grades behind them. The two-letter grade put in for CDM does the same to the tenth
    // place.
    mine[1].grades = "SABCDEFXsSSSSSSA";
    ASSERT_TRUE(readSetupReply(edited(reply(), "/resultData/players/1/CDM", R"("SA")")));
    EXPECT_THAT(_playerPositionSummary[mySquad().ids[1]],
                ElementsAre(600, 500, 400, 300, 200, 100, 0, 0, 0, 0, 600, 600, 600, 600, 600, 500));
}

TEST_F(SetupReply, AMatchBetweenPlayersTakesTheServersNumberAndStartsEverybodyFresh) {
    leagueType = league::PVP_B;
    mine[2].injured = true;
    // The server sends an injured player with a health of 10, and neither may survive in a match
    // between players.
    mine[2].health = 10;
    ASSERT_TRUE(readSetupReply(reply()));
    EXPECT_EQ(matchNo, 4711);
    EXPECT_THAT(host.noted(&HostNotes::pvpGameNumbers), ElementsAre(4711));
    EXPECT_THAT(_mapPlayersHealth, Each(Pair(_, 10000)));
    EXPECT_THAT(_mapPlayersInjury, Each(Pair(_, 0)));
}

TEST_F(SetupReply, AReplayNeedsNeitherAnAddressNorAGameNumber) {
    isReplay = true;
    leagueType = league::PVP_A;
    EXPECT_TRUE(readSetupReply(edited(edited(reply(), "/resultData/server", "{}"), "/resultData/gameno", "")));
    EXPECT_THAT(host.noted(&HostNotes::pvpGameNumbers), IsEmpty());
}

TEST_F(SetupReply, ShortAndLongSquadsWork) {
    mine.resize(12);
    theirs.resize(20, {.id = 7, .position = 1, .mainPosition = category::GK, .grades = std::string(16, 'F')});
    ASSERT_TRUE(readSetupReply(edited(reply(), "/resultData/teamColorUpMy", "[3]")));

    EXPECT_THAT(_vecMyTeamPlayerTeamColor, ElementsAre(3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    // Twelve players fill 12 of the 37 slots, which leaves 25 with NOBODY.
    EXPECT_THAT(_vecFormation, AllOf(SizeIs(37), Contains(NOBODY).Times(25)));
    EXPECT_EQ(_vecOtherTeamCurMainPositions.at(19), category::GK);
    EXPECT_THAT(_vecOtherTeamFormation, Not(Contains(7)));
}

TEST_F(SetupReply, ABadReplyGetsOnePopupAndLeavesTheTablesEmpty) {
    const std::string good = reply();
    // The good text is already made, so only the plain reply() in the list below has a team of
    // ten.
    theirs.resize(10);
    // An unknown grade letter is accepted, but a grade that is null or a number is not. The odd
    // port has ten digits after the point: taking these from its exponent, -2147483639, gives
    // -2147483649, one below the smallest 32-bit int.
    const std::string replies[] = {
        "",
        "<html>",
        "[]",
        good.substr(0, good.size() / 2),
        reply(),
        edited(good, "/resultCode", "101"),
        edited(good, "/resultCode", R"("100")"),
        edited(good, "/resultData", ""),
        edited(good, "/resultData/extra", DEEPLY_NESTED),
        edited(good, "/resultData/players", "[]"),
        edited(good, "/resultData/teamColorUpOther", ""),
        edited(good, "/resultData/server/port", "1.0000000001e-2147483639"),
        edited(good, "/resultData/tactics/formation", ""),
        edited(good, "/resultData/otherPlayers/17/g4", "null"),
        edited(good, "/resultData/otherPlayers/17/GK", "600"),
    };
    for (const std::string& bad : replies) {
        SCOPED_TRACE(&bad - replies);
        startAfresh();
        EXPECT_FALSE(readSetupReply(bad));
        EXPECT_THAT(errors(), ElementsAre("FAILED TO LOAD GAME DATA"));
        EXPECT_EQ(mySquad().size() + otherSquad().size(), 0);
        EXPECT_TRUE(closeGame);
    }
}

TEST_F(SetupReply, TheNextMatchStartsWithNothingOfTheLast) {
    // Puts the viewer well into the match, so that the reset has a moved tic and clock to clear.
    startTime -= 200'000;
    ASSERT_TRUE(readSetupReply(reply()));
    ASSERT_TRUE(TicPacketReader::parsingJSONDataRapid(standin::ticPacket(match.tics).c_str()));
    resetMatchState();

    EXPECT_TRUE(closeGame);
    EXPECT_FALSE(startedGame || ticAt(0));
    EXPECT_THAT((std::array{currTicInt.load(), ticCount.load(), mySquad().size(), otherSquad().size()}), Each(0));
    EXPECT_THAT((std::array{_vecHomeTeamPositions, _vecEndTimeTic, _vecCurKicker, _vecFormation}), Each(IsEmpty()));
    EXPECT_EQ(std::tuple(end1stHalf.load(), end2ndHalf.load(), _matchTime.load()), std::tuple(180, 360, 0));
}
