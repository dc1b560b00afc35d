/*
 * Checks which sounds the layer asks for at a tic and which music runs through a match. Most tests
 * call soundEffect on staged tics and read back the noted effects in order; the last one plays a
 * match into and out of its interval instead.
 */
#include "presentation/Sounds.h"
#include "presentation/StagedPlay.h"

using namespace sound;
using enum TicStatus;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Sound : public StagedPlay {
protected:
    /// The effects of the last of these tics.
    std::vector<std::string> heard(const std::vector<Step>& steps) {
        audio.forget();
        layer().soundEffect(stage(steps) + sizeOf(steps) - 1);
        return audio.notes().effects;
    }
};

TEST_F(Sound, EachEventHasItsEffectsInOrder) {
    // Rows that leave the effects out expect silence. The distance decides how a pass sounds: 2
    // gives DRIBBLE, 5 still gives SHORT_BALL and 5.01 gives LONG_BALL.
    const struct {
        std::vector<Step> steps;
        std::vector<std::string> effects;
        float distance = 0;
        bool dribble = false, feint = false;
    } cases[] = {
        {{{SHOOT_VOLLEY}}, {LONG_BALL}},
        {{{SHOOT_GENERAL}}, {SHORT_BALL}},
        {.steps = {{SHOOT_GENERAL}}, .feint = true},
        {{{SHOOT_PUSH}}, {DRIBBLE}},
        {{{ATTACT_SHORT_PASS}}, {DRIBBLE}, 2},
        {{{BREAK_KILL_PASS}}, {SHORT_BALL}, 5},
        {{{DRIBBLE_CROSS}}, {LONG_BALL}, 5.01f},
        {.steps = {{ATTACT_SHORT_PASS}}, .dribble = true},
        {{{BREAK_CROSS}, {COMPETE_AERIAL_BALL}}, {TRAP}},
        {{{END_EXTRA_FIRST_HALF}}, {TRAP, HALF_TIME_WHISTLE}},
        {{{END_SECOND_HALF}}, {TRAP, FINAL_WHISTLE}},
        {{{STOP_KICK_OFF}}, {KICK_OFF_WHISTLE}},
        {{{STOP_PENALTY_KICK, AWAY}}, {STOP_WHISTLE, CROWD_DOWN}},
        {{{BREAK_CROSS}, {CONNECT_GK_AERIAL_BALL_CATCH}, {CONNECT_GK_CATCH_NEXT1}}, {CROWD_UP}},
        {{{BREAK_CROSS}, {CONNECT_DEFENCE_CLEAR}, {COMPETE_LOOSE_BALL}}, {NEAR_MISS}},
    };
    for (const auto& row : cases) {
        // Set anew for each row, so that nothing carries over from the row before.
        pDistance = row.distance;
        dribbleStatus = row.dribble;
        shootMotionFake = row.feint;
        EXPECT_EQ(heard(row.steps), row.effects) << "case " << &row - cases;
    }

    random.script({1, 2});
    EXPECT_THAT(heard({{PENALTY_SHOOT_OUT_GOAL_IN, AWAY}}), ElementsAre(SHORT_BALL, NEAR_MISS));
    EXPECT_THAT(heard({{PENALTY_SHOOT_OUT_NO_GOAL, AWAY}}), ElementsAre(DRIBBLE, GOAL_ROAR));
    MatchSettings::effectOn = false;
    EXPECT_THAT(heard({{END_FIRST_HALF}}), IsEmpty());
    EXPECT_EQ(audio.notes().music, "");
}

TEST_F(Sound, TheCrowdRisesOnlyToARunThatEndsInAGoal) {
    // The tic played is the second of four, so the effect depends on tics still to come. The notes
    // are not cleared between the two runs, and a single effect in all means that one outcome
    // stayed silent.
    for (const TicStatus outcome : {CONNECT_GK_PUNCHING, CONNECT_GOAL_IN})
        layer().soundEffect(stage({{DRIBBLE_ALONE}, {DRIBBLE_FORWARD}, {SHOOT_SPEED}, {outcome}}) + 1);
    EXPECT_THAT(audio.notes().effects, ElementsAre(CROWD_RISING));
}

TEST_F(Sound, AThrowInIsHeardToLandUnlessItHangsInTheAir) {
    // The limit lies between the two: at 0.5 the landing is heard later, during the run, and at
    // 0.6 not at all.
    for (const float flight : {0.5f, 0.6f}) {
        layer()._ballMoveTime = flight;
        EXPECT_THAT(heard({{STOP_THROW_IN}, {ATTACT_DRIBBLE}}), IsEmpty());
        run(1);
        EXPECT_EQ(audio.notes().effects.size(), flight == 0.5f ? 1u : 0u);
    }
}

TEST(Music, TheIntervalKeepsTheVolumeAndTheCrowdSetsIt) {
    Viewing viewing;
    viewing.information.speed = 8;
    const auto plays = [&](const char* music) {
        return Viewing::runUntil([&] { return viewing.audio.noted(&AudioNotes::music) == music; });
    };
    ASSERT_TRUE(viewing.setUp());
    EXPECT_EQ(viewing.audio.notes().music, INTERVAL_MUSIC);
    EXPECT_EQ(viewing.audio.notes().musicVolume, 0.15f);

    ASSERT_TRUE(viewing.kickOff() && plays(CROWD_LOOP));
    // A volume unlike the one the crowd sets. Were it left at 0.15, keeping it and setting it
    // would look the same.
    viewing.audio.setMusicVolume(0.5f);
    ASSERT_TRUE(plays(INTERVAL_MUSIC));
    EXPECT_EQ(viewing.audio.notes().musicVolume, 0.5f);
    ASSERT_TRUE(plays(CROWD_LOOP));
    EXPECT_EQ(viewing.audio.notes().musicVolume, 0.15f);
}

} // namespace
