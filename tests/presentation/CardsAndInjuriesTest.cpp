/*
 * Plays bookings, dismissals and injuries through the layer's setPlayEffect and compares what
 * changes: squad records, team counters, badges and tokens, and the flags yellow1 and yellow_red.
 * The flags and lastStatusNo are shared state that outlives a call, so they are set before the
 * effect is played. Squads are read through references, so they show a change at once.
 */
#include "presentation/PlayEffects.h"
#include "presentation/Speech.h"
#include "presentation/StagedPlay.h"

using namespace platform;
using enum TicStatus;

namespace {

class Cards : public StagedPlay {
protected:
    /// To a player of the away side.
    void show(TicStatus card, int offender) {
        // Cleared first, so that what is set afterwards comes from this card alone; a straight red
        // is expected to leave both false.
        yellow1 = yellow_red = false;
        layer().setPlayEffect(stage({{card, HOME, CENTRE_SPOT, 9, offender}}), PlayEffect::CARD);
    }

    const Squad& away() const { return Squads::squadOf(AWAY); }
};

TEST_F(Cards, TwoYellowsAndARedSendPlayersOff) {
    // Held by a Ref, because once the player is sent off tokenOf no longer finds the token, which
    // is still walking.
    const Ref<Node> token = layer().tokenOf(AWAY, 4)->ref();
    const int id = away().ids[4];
    show(ATTACK_YELLOW_CARD, 4);
    EXPECT_TRUE(yellow1 && !yellow_red);
    EXPECT_EQ(pictureOf(token->childByTag(tags::YELLOW_BADGE)), "card_y_small.png");
    EXPECT_EQ(away().formation[slot::FIRST_SENT_OFF], NOBODY);

    // The second booking shows a red badge under the yellow badge's tag but counts as a yellow, so
    // the red counter stays at 0.
    show(DEFENCE_YELLOW_CARD, 4);
    EXPECT_TRUE(yellow_red && !yellow1);
    EXPECT_EQ(pictureOf(token->childByTag(tags::YELLOW_BADGE)), "card_r_small.png");
    EXPECT_EQ(away().yellowCards[id], 2);
    EXPECT_EQ(MatchCounters::_awayYellowCard, 2);
    EXPECT_EQ(MatchCounters::_awayRedCard, 0);
    EXPECT_EQ(away().formation[slot::FIRST_SENT_OFF], id);
    EXPECT_EQ(std::ranges::count(away().formation, id), 1);
    // His place is free at once, while he is still walking.
    EXPECT_EQ(layer().tokenOf(AWAY, 4), nullptr);
    EXPECT_EQ(token->tag(), Node::NO_TAG);
    EXPECT_NE(token->parent(), nullptr);
    run(0.5f);
    EXPECT_EQ(token->parent(), nullptr);

    const Ref<Node> second = layer().tokenOf(AWAY, 5)->ref();
    show(DEFENCE_RED_CARD, 5);
    EXPECT_FALSE(yellow1 || yellow_red);
    EXPECT_EQ(pictureOf(second->childByTag(tags::RED_BADGE)), "card_r_small.png");
    EXPECT_EQ(away().redCards[away().ids[5]], 1);
    EXPECT_EQ(MatchCounters::_awayRedCard, 1);
    EXPECT_EQ(away().formation[slot::LATER_SENT_OFF], away().ids[5]);
}

TEST_F(Cards, NobodyElsePaysForAnOffenderWhoIsNotOnThePitch) {
    // Copies, as away() refers to the live squad. Two rounds raise each team counter to 2, while
    // these three must not change.
    const std::vector<int> formation = away().formation;
    const ById<int> yellows = away().yellowCards, reds = away().redCards;
    for (const int nobody : {NOBODY, 99}) {
        show(DEFENCE_YELLOW_CARD, nobody);
        show(DEFENCE_RED_CARD, nobody);
    }
    EXPECT_EQ(MatchCounters::_awayYellowCard, 2);
    EXPECT_EQ(MatchCounters::_awayRedCard, 2);
    EXPECT_EQ(std::tie(away().formation, away().yellowCards, away().redCards), std::tie(formation, yellows, reds));

    const int substitute = 13;
    show(DEFENCE_YELLOW_CARD, substitute);
    EXPECT_FALSE(yellow1);
    show(DEFENCE_RED_CARD, substitute);
    EXPECT_TRUE(away().isSentOff(away().ids[substitute]));
    // Longer than a walk-off takes, so a keeper sent off in the substitute's place would be gone
    // by now.
    run(1);
    ASSERT_NE(layer().keeperToken(AWAY), nullptr);
    EXPECT_EQ(layer().keeperToken(AWAY)->childByTag(tags::YELLOW_BADGE), nullptr);
}

TEST(WalkOff, LeadsTowardsTheTunnel) {
    // A walk goes at most five cells along each axis, towards column 27 and row 34; here 3 and 1
    // are enough to reach both.
    EXPECT_EQ(walkOffCell({30, 33}), (Cell{27, 34}));
    EXPECT_EQ(walkOffCell({10, 20}), (Cell{15, 25}));
    EXPECT_EQ(walkOffCell({50, 2}), (Cell{45, 7}));
}

using Injuries = StagedPlay;

TEST_F(Injuries, WeakenThePlayerButLeaveHimOnThePitch) {
    const Squad& squad = Squads::squadOf(AWAY);
    const int id = squad.ids[6], index = stage({{ATTACT_DRIBBLE}});
    _lineInfoPositions& record = *std::ranges::find(squad.lineUp, id, &_lineInfoPositions::id);
    squad.skills[id] = {80, 55, 90};
    record.overall = 71;
    editTic(index, [](tic& step) {
        step.injuryTeam = AWAY;
        step.injuryIpi = 6;
    });
    lastStatusNo = 0;
    random.script({1});
    layer().setPlayEffect(index, PlayEffect::INJURY);

    EXPECT_EQ(squad.injuries[id], 1);
    // About seven tenths, cut to whole numbers: 55 gives 38.5 and so 38, 71 gives 49.7 and so 49.
    // For 90 the result is 62 and not 63, so a change in the arithmetic can show here.
    EXPECT_THAT(squad.skills[id], testing::ElementsAre(56, 38, 62));
    EXPECT_EQ(record.skills, squad.skills[id]);
    EXPECT_EQ(record.overall, 49);
    EXPECT_EQ(pictureOf(layer().tokenOf(AWAY, 6)->childByTag(tags::INJURY_BADGE)), "ind_inj.png");
    EXPECT_EQ(pictureOf(layer()._bannerBase.get()), "injury.png");
    EXPECT_EQ(host.notes().lines.at(0).parameters, R"({"OtherPlayerName":")" + squad.name(6) + "\"}");
}

} // namespace
