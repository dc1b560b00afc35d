// How long play stands still, and what the host, the crowd and the books make of it.

#include "pitch/StillPitch.h"
#include "presentation/LiveSpeech.h"
#include "presentation/Sounds.h"
#include "presentation/Speech.h"

using enum TicStatus;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

/// A match in full flow, into which a test writes the next few tics.
class Stoppages : public StillPitch {
protected:
    // A fatal failure here keeps the test body from running, so each test may take it that tic 1
    // has been reached.
    void SetUp() override { ASSERT_TRUE(kickOff() && playUntil(1)); }

    /// Plays up to the first step, after two dribbles that bring the ball to `from`. Returns its index.
    int play(std::vector<Step> steps, Cell from = CENTRE_SPOT) {
        // Both dribbles end on `from`, so the second leaves the ball there and the first step's
        // travel is measured from that cell. The caller's first step then lies two places after
        // the index that `stage` returns.
        steps.insert(steps.begin(), 2, {ATTACT_DRIBBLE, HOME, from});
        const int index = stage(steps) + 2;
        EXPECT_TRUE(playUntil(index - 1));
        audio.forget();
        EXPECT_TRUE(playUntil(index));
        return index;
    }

    bool timerRuns() const { return layer().isScheduled(&GameLayer::timerCallback); }

    // Counts whole frames until the timer is back, then compares their length with a wait given in
    // units of T. Zero units means that the timer may be gone for three frames at most. The limit
    // of 1000 frames ends the loop for a timer that does not return.
    void expectTimerBackAfter(float units) {
        int frames = 0;
        for (; !timerRuns() && frames < 1000; ++frames)
            frame();
        EXPECT_NEAR(frames * FRAME, units * T, 3.5f * FRAME);
    }

    // Looks for both flags on both assistants, so the result runs from 0 to 4. A flag that has no
    // node counts as down.
    int offsideFlagsUp() const {
        int flags = 0;
        for (const platform::Node* assistant : {&layer().topAssistant(), &layer().bottomAssistant()})
            for (const int tag : {tags::OFFSIDE_FLAG_POINTING_LEFT, tags::OFFSIDE_FLAG_POINTING_RIGHT})
                if (const platform::Node* flag = assistant->childByTag(tag))
                    flags += flag->isVisible();
        return flags;
    }
};

TEST_F(Stoppages, EachGivesTheTimerBackOnTime) {
    // After a ball of thirty cells a tic is 1.5 units long, which tells the waits that stretch from those that do not.
    constexpr Cell NEAR{40, 10}, FAR{10, 10};
    // `units` is the wait when the ball already lies at NEAR, `stretched` the wait when it comes
    // from FAR, thirty columns away. A kick-off goes from 1 to 1.5 units, while a goal kick stays
    // at 1.6. The offside goes from 2.2 to 2.8, which fits 1 fixed unit plus 1.2 that stretch to
    // 1.8.
    const struct {
        TicStatus now, next;
        float units, stretched;
    } cases[] = {
        {STOP_KICK_OFF, ATTACT_SHORT_PASS, 1, 1.5f},
        {STOP_GOAL_KICK, ATTACT_LONG_PASS, 1.6f, 1.6f},
        {STOP_CORNER_KICK, BREAK_CROSS, 1.6f, 2.4f},
        {STOP_THROW_IN, ATTACT_SHORT_PASS, 1.5f, 2.25f},
        {STOP_FREE_KICK, SHOOT_SPEED, 0.6f, 0.9f},
        {STOP_FREE_KICK, ATTACT_SHORT_PASS, 0.2f, 0.3f},
        {STOP_PENALTY_KICK, CONNECT_PENALTY_KICK_NEXT1, 0.6f, 0.6f},
        {STOP_PENALTY_KICK, ATTACT_SHORT_PASS, 0.2f, 0.2f},
        {CONNECT_GOAL_IN_NEXT2, STOP_KICK_OFF, 2, 2},
        {DEFENCE_FOUL, STOP_FREE_KICK, 1.2f, 1.2f},
        {DEFENCE_YELLOW_CARD, STOP_PENALTY_KICK, 2.5f, 2.5f},
        {ATTACK_RED_CARD, STOP_FREE_KICK, 3, 3},
        {ATTACK_OFFSIDE, STOP_FREE_KICK, 2.2f, 2.8f},
        {CONNECT_GOAL_LINE_OUT, STOP_GOAL_KICK, 1, 1},
        {CONNECT_TOUCH_LINE_OUT, STOP_THROW_IN, 1, 1},
        {PENALTY_SHOOT_OUT_START, PENALTY_SHOOT_OUT_HOME, 3, 3},
        {PENALTY_SHOOT_OUT_HOME, PENALTY_SHOOT_OUT_GOAL_IN, 0.6f, 0.6f},
        {PENALTY_SHOOT_OUT_GOAL_IN, PENALTY_SHOOT_OUT_AWAY, 3, 3},
        {PENALTY_SHOOT_OUT_NO_GOAL, PENALTY_SHOOT_OUT_AWAY, 3, 3},
        // Play goes on.
        {DEFENCE_FOUL, ATTACT_DRIBBLE, 0, 0},
        {ATTACK_OFFSIDE, STOP_PENALTY_KICK, 0, 0},
        {CONNECT_TOUCH_LINE_OUT, ATTACT_DRIBBLE, 0, 0},
    };
    for (const auto& [now, next, units, stretched] : cases)
        for (const Cell from : {NEAR, FAR}) {
            SCOPED_TRACE(StatusNames::convertEnumToStatus(now) + " from column " + std::to_string(from.x));
            play({{now, HOME, NEAR, 9, 3}, {next, HOME, NEAR}}, from);
            expectTimerBackAfter(from == NEAR ? units : stretched);
        }
}

TEST_F(Stoppages, PlayWaitsForABallThatBouncesOutButNotLongForOneThatIsOut) {
    constexpr Cell LINE{54, 10};
    const int shot = play({{SHOOT_PUSH, HOME, {50, 10}}, {CONNECT_GOAL_LINE_OUT, HOME, LINE}, {STOP_GOAL_KICK}});
    for (const bool outAlready : {false, true}) {
        ASSERT_TRUE(playUntil(shot + 1));
        // `playUntil` has already played this tic. Its ball and layer actions are stopped and the
        // status is handled again by hand, so that the wait measured belongs to the ball position
        // chosen here.
        ball().stopAllActions();
        layer()._ballPosition = at(outAlready ? Cell{56, 10} : LINE);
        layer().stopAllActions();
        layer().connectStatusInOut(shot + 1);
        // A ball at column 56 is past the line at 54 and holds play for 1 unit. One still on the
        // line holds it for its move time and six rest times; that sum is divided by T because the
        // helper multiplies by T.
        expectTimerBackAfter(outAlready ? 1 : (layer()._ballMoveTime + 6 * layer()._ballRestTime) / T);
    }
}

TEST_F(Stoppages, TheTimerComesBackThoughTheBallsActionsAreStopped) {
    for (const auto& [now, next] : {std::pair{STOP_KICK_OFF, ATTACT_SHORT_PASS},
                                    {STOP_THROW_IN, ATTACT_SHORT_PASS},
                                    {ATTACK_OFFSIDE, STOP_FREE_KICK},
                                    {CONNECT_GOAL_LINE_OUT, STOP_GOAL_KICK},
                                    {PENALTY_SHOOT_OUT_GOAL_IN, PENALTY_SHOOT_OUT_AWAY}}) {
        play({{now}, {next}});
        // The predicate has a side effect: it stops the ball each time it is asked, so the timer
        // cannot count on a callback at the end of the ball's movement.
        const auto stopBallAndAsk = [this] {
            ball().stopAllActions();
            return timerRuns();
        };
        ASSERT_TRUE(runUntil(stopBallAndAsk, 5)) << static_cast<int>(now);
    }
}

TEST_F(Stoppages, GoalsGoToTheScorersAndOffencesToTheSideThatDoesNotRestart) {
    host.forget();
    // The team in a goal step is the scorer, and the pairs are home first: the away goal gives
    // 0-1, the home goal then 1-1.
    play({{CONNECT_GOAL_IN, AWAY}});
    play({{CONNECT_GOAL_IN, HOME}});
    EXPECT_THAT(host.notes().scores, ElementsAre(std::pair(0, 1), std::pair(1, 1)));

    // The team in these steps is the one that restarts, so the offence is booked to the other. Two
    // fouls with HOME restarting give the visitors 2, and the offside with AWAY restarting gives
    // the home side 1. The last two offences run on into a dribble and add nothing.
    play({{DEFENCE_FOUL, HOME}, {STOP_FREE_KICK}});
    play({{DEFENCE_YELLOW_CARD, HOME, CENTRE_SPOT, 9, 3}, {STOP_PENALTY_KICK}});
    play({{ATTACK_OFFSIDE, AWAY}, {STOP_FREE_KICK}});
    play({{DEFENCE_FOUL, AWAY}, {ATTACT_DRIBBLE}});
    play({{ATTACK_OFFSIDE, HOME}, {ATTACT_DRIBBLE}});
    const _gameRecord record = MatchRecords::getHalfTimeRecordVector().front();
    EXPECT_EQ(std::pair(record.home.front().foul, record.away.front().foul), std::pair(0, 2));
    EXPECT_EQ(std::pair(record.home.front().offside, record.away.front().offside), std::pair(1, 0));
}

TEST_F(Stoppages, ACardIsBookedThoughPlayGoesOn) {
    // The dribble after the card means no stoppage, so the timer must be running at once. The card
    // is counted and the man's token taken away all the same, but no foul is added.
    play({{DEFENCE_RED_CARD, HOME, CENTRE_SPOT, 9, 3}, {ATTACT_DRIBBLE}});
    EXPECT_TRUE(timerRuns());
    EXPECT_EQ(MatchCounters::_awayRedCard, 1);
    EXPECT_EQ(MatchCounters::_awayFoul, 0);
    EXPECT_EQ(layer().tokenOf(AWAY, 3), nullptr);
}

TEST_F(Stoppages, TheCrowdGroansAtAHomeBookingAndLetsAVisitorsPass) {
    for (const TeamType restarts : {HOME, AWAY}) {
        play({{DEFENCE_YELLOW_CARD, restarts, CENTRE_SPOT, 9, 3}, {STOP_FREE_KICK}});
        // Listens only from 1.4 to 1.7 units after the offence, a window around the yellow card's
        // whistle at 1.5. The whole list is compared, so an unexpected sound or a different order
        // fails too.
        run(1.4f * T);
        audio.forget();
        run(0.3f * T);
        std::vector<std::string> sounds{sound::YELLOW_CARD_WHISTLE};
        if (restarts == AWAY)
            sounds.emplace_back(sound::CROWD_DOWN);
        EXPECT_EQ(audio.notes().effects, sounds);
    }
}

TEST_F(Stoppages, EachOffenceIsExplainedToTheOffendersButForAFoulWellWon) {
    enum Filled { PLAIN, HIS_NAME, HIS_CLUB };
    struct Said {
        const char* key;
        Filled with;
        // The foul with draw 9 is the one row whose line goes to the side that restarts; in the
        // others it goes to the offender's side.
        TeamType to;
    };
    // The whistle goes so many units after the offence, once any card has been shown. Each draw picks the variant of
    // one line. The away player 3 is booked twice, and so sent off.
    const struct {
        TicStatus offence;
        TeamType restarts;
        int offender;
        float whistle;
        // One draw for each expected line, in the order spoken: {2, 0} picks foul_yc2_2 and then
        // foul_out_0. The row whose offender is NOBODY expects no line, and so has no draw.
        std::initializer_list<std::uint32_t> draws;
        std::vector<Said> lines;
    } cases[] = {
        {DEFENCE_FOUL, HOME, 3, 1.2f, {0}, {{"foul_default_0", HIS_NAME, AWAY}}},
        {DEFENCE_FOUL, HOME, 3, 1.2f, {9}, {{"foul_default_9", PLAIN, HOME}}},
        {ATTACK_FOUL, AWAY, 4, 1.2f, {6}, {{"foul_default_6", HIS_NAME, HOME}}},
        {ATTACK_FOUL, AWAY, 4, 1.2f, {8}, {{"foul_default_8", PLAIN, HOME}}},
        {DEFENCE_YELLOW_CARD, HOME, 3, 1.5f, {3}, {{"foul_yc1_3", HIS_NAME, AWAY}}},
        {DEFENCE_YELLOW_CARD, HOME, 3, 1.5f, {2, 0}, {{"foul_yc2_2", HIS_CLUB, AWAY}, {"foul_out_0", PLAIN, AWAY}}},
        {ATTACK_YELLOW_CARD, AWAY, 4, 1.5f, {1}, {{"foul_yc1_1", PLAIN, HOME}}},
        {ATTACK_YELLOW_CARD, AWAY, NOBODY, 1.5f, {}, {}},
        {DEFENCE_RED_CARD, HOME, 5, 2, {1, 3}, {{"foul_rc1_1", PLAIN, AWAY}, {"foul_out_3", HIS_CLUB, AWAY}}},
        {ATTACK_RED_CARD, AWAY, 6, 2, {2, 4}, {{"foul_rc1_2", PLAIN, HOME}, {"foul_out_4", PLAIN, HOME}}},
        {ATTACK_OFFSIDE, HOME, 7, 1.2f, {2}, {{"foul_offside_2", HIS_NAME, AWAY}}},
        {ATTACK_OFFSIDE, AWAY, 7, 1.2f, {3}, {{"foul_offside_3", PLAIN, HOME}}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(StatusNames::convertEnumToStatus(row.offence) + " by " + std::to_string(row.offender));
        // The man offside is the ball player; a foul is the defender's.
        const bool offside = row.offence == ATTACK_OFFSIDE;
        play({{row.offence, row.restarts, CENTRE_SPOT, offside ? row.offender : 9, offside ? 2 : row.offender},
              {STOP_FREE_KICK}});
        // Stops 0.1 short of the whistle, and the run below crosses it by the same margin. The
        // script is set in between, so that draws made earlier in the stoppage cannot use it up,
        // and the host forgets earlier lines so that they are not counted.
        run(row.whistle * T - 0.1f);
        lastStatusNo = NOBODY; // No variant is barred.
        random.script(row.draws);
        host.forget();
        run(0.2f);

        const std::vector<SpokenLine> lines = host.notes().lines;
        // Fatal on a mismatch, since the loop below indexes `row.lines` by the number of lines
        // heard.
        ASSERT_EQ(lines.size(), row.lines.size());
        for (std::size_t line = 0; line < lines.size(); ++line) {
            const auto& [key, with, to] = row.lines[line];
            const bool mine = MatchSettings::isMyTeam(to);
            const std::string whose = mine ? "My" : "Other";
            const std::string token = with == HIS_NAME   ? '{' + whose + "PlayerName}"
                                      : with == HIS_CLUB ? '{' + whose + "TeamName}"
                                                         : "";
            EXPECT_EQ(lines[line].text, fillTemplate(liveSpeech::createLiveMent(key).value_or("?"), {token})) << key;
            EXPECT_EQ(std::pair(lines[line].team, lines[line].side), std::pair(static_cast<int>(to), mine ? 0 : 1));
            if (with == HIS_NAME)
                EXPECT_THAT(lines[line].parameters, HasSubstr(Squads::squadOf(to).name(row.offender)));
            if (with == HIS_CLUB)
                EXPECT_THAT(lines[line].parameters, HasSubstr(MatchSettings::clubNameOf(to)));
            if (with == PLAIN)
                EXPECT_THAT(lines[line].parameters, IsEmpty());
        }
        ASSERT_TRUE(runUntil([this] { return timerRuns(); }, 5));
    }
}

TEST_F(Stoppages, TheOffsideFlagComesDownThoughASpeedChangeHasTakenPlayOn) {
    const int offside = play({{ATTACK_OFFSIDE}, {STOP_FREE_KICK}, {ATTACT_DRIBBLE}, {ATTACT_DRIBBLE}});
    ASSERT_TRUE(runUntil([this] { return timerRuns(); }, 5));
    // The speed changes once play has resumed, and the flag is still up on the next tic. It must
    // then come down within one T, though the tic that raised it has passed.
    GameLayer::instantMatchSpeedUp(4);
    ASSERT_TRUE(playUntil(offside + 1));
    EXPECT_EQ(offsideFlagsUp(), 1);
    run(T);
    EXPECT_EQ(offsideFlagsUp(), 0);
}

TEST_F(Stoppages, AnOffenderWhoIsNobodyIsPassedOver) {
    for (const TicStatus offence : {DEFENCE_FOUL, DEFENCE_YELLOW_CARD, DEFENCE_RED_CARD, ATTACK_OFFSIDE})
        for (const int offender : {NOBODY, 99}) {
            // The same number goes in as ball player and as defender, so whichever of the two an
            // offence blames, it finds nobody.
            play({{offence, HOME, CENTRE_SPOT, offender, offender}, {STOP_FREE_KICK}});
            ASSERT_TRUE(runUntil([this] { return timerRuns(); }, 5)) << static_cast<int>(offence);
        }
}

TEST_F(Stoppages, AKeeperWithoutATokenIsPassedOver) {
    // HOME shoots in each case, so the missing keeper is the one who would make the save. The
    // token is not given back between the cases.
    layer().giveUpToken(AWAY, KEEPER_INDEX);
    for (const TicStatus save : {CONNECT_GK_PUNCHING, CONNECT_GK_SHOOTING_BALL_CATCH, PENALTY_SHOOT_OUT_NO_GOAL}) {
        const int shot = play({{SHOOT_SPEED, HOME, {52, 17}}, {save, HOME, {53, 17}}, {ATTACT_DRIBBLE}});
        ASSERT_TRUE(runUntil([shot] { return TicList::currTicInt == shot + 2; }, 10));
    }
}

TEST_F(Stoppages, APenaltyOffTargetHasLandedBeforeTheNextTic) {
    // The tic's look at the miss makes it a flight of 0.8 units, of which the kick takes all or nine tenths.
    constexpr Cell SPOT{47, 17};
    const struct {
        TicStatus miss;
        // The second of the three scripted draws, which chooses the way of the kick. `share` is
        // the part of the 0.8 units after which the miss must be heard: 0.9 gives 0.72 units, and
        // 1 gives the full 0.8.
        unsigned way;
        float share;
    } cases[] = {
        {CONNECT_OVER_CROSS_BAR, 0, 0.9f},
        {CONNECT_OVER_CROSS_BAR, 2, 1},
        {CONNECT_BESIDE_GOAL_POST, 1, 0.9f},
    };
    const auto missHeard = [this] {
        const std::vector<std::string> effects = audio.notes().effects;
        return std::ranges::count(effects, sound::NEAR_MISS) + std::ranges::count(effects, sound::CROWD_UP) > 0;
    };
    for (const auto& row : cases) {
        // Staged by hand rather than through `play`, which would run on into the kick and leave no
        // place to script its draws. The kick is the second step staged, hence the 1.
        const int kick = stage({{ATTACT_DRIBBLE, HOME, SPOT},
                                {CONNECT_PENALTY_KICK_NEXT1, HOME, SPOT},
                                {row.miss},
                                {STOP_GOAL_KICK}}) +
                         1;
        ASSERT_TRUE(playUntil(kick - 1));
        // The tic's look at the miss, the way of the kick, and the kick's own look.
        random.script({0, row.way, 0});
        ASSERT_TRUE(playUntil(kick));
        audio.forget();
        int frames = 0;
        for (; !missHeard() && frames < 200; ++frames)
            frame();
        EXPECT_NEAR(frames * FRAME, row.share * 0.8f * T, 2.5f * FRAME) << "case " << &row - cases;
        ASSERT_TRUE(runUntil([this] { return timerRuns(); }, 5));
    }
}

TEST_F(Stoppages, AShootOutGoalEndsInTheNetWithTheRoarOfTheCrowd) {
    play({{PENALTY_SHOOT_OUT_GOAL_IN, HOME, {54, 17}}, {PENALTY_SHOOT_OUT_AWAY}}, {48, 17});
    run(2 * T);
    // The step's own cell is column 54, so a ball beyond 55 has gone on past it.
    EXPECT_GT(ball().position().x, at({55, 17}).x);
    EXPECT_THAT(audio.notes().effects, Contains(sound::GOAL_ROAR));
    EXPECT_THAT(audio.notes().effects, Not(Contains(sound::POST)));
}

TEST_F(Stoppages, ACrossThatGoesNowhereStaysOnItsCell) {
    play({{BREAK_CROSS, HOME, CENTRE_SPOT, 7}, {ATTACT_DRIBBLE}});
    run(T);
    // The cross has no distance to cover. A position that is not a number would fail as well,
    // because the comparison is then false.
    EXPECT_LT((ball().position() - at(CENTRE_SPOT)).length(), 1);
}

} // namespace
