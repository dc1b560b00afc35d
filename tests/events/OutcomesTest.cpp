// What becomes of the ball once a shot has been turned away.

#include "pitch/StillPitch.h"
#include "platform/Texture.h"
#include "presentation/Sounds.h"

#include <algorithm>
#include <optional>

using enum TicStatus;

namespace {

/// A ball along row 14 has been turned away on the goal line, and the next tics say where it goes.
class Outcomes : public StillPitch {
protected:
    static constexpr Cell STRUCK{44, 14}, TURNED_AWAY{52, 14}, REBOUND{46, 12};

    void SetUp() override {
        StillPitch::SetUp();
        longlongPassType = 1;
    }

    /// Shows the second of the steps, with the ball where the shot was turned away and as it lies on the grass.
    void replay(const std::vector<Step>& steps) {
        show(steps);
        ball().stopAllActions();
        layer().stopAllActions();
        layer().stopTicTimer();
        layer()._pitchLayer->reorderChild(ball(), 3);
        ball().setPosition(at(TURNED_AWAY));
        ball().setScale(1);
        layer()._ballPosition = ball().position();
    }

    /// What the ball does over so many seconds, seen frame by frame.
    struct Flight {
        float peak = 0;
        /// How far it strays from the straight way between these points: a hop, or none.
        float offTheLine = 0;
        /// Each turn of the ball's roll ends on its first picture.
        int turns = 0;
        int thuds = 0;
    };

    void watch(Flight& flight, Point from, Point to, float seconds) const {
        const auto firstPicture = platform::textures::load("soccerball_001.png");
        const Point way = to - from;
        for (float time = 0; time < seconds; time += FRAME) {
            const bool wasOnFirst = ball().frame().texture == firstPicture;
            audio.forget();
            frame();
            const Point offset = ball().position() - from;
            flight.peak = std::max(flight.peak, ball().scale());
            flight.offTheLine =
                std::max(flight.offTheLine, std::abs(way.x * offset.y - way.y * offset.x) / way.length());
            flight.turns += !wasOnFirst && ball().frame().texture == firstPicture;
            flight.thuds += static_cast<int>(std::ranges::count(audio.notes().effects, sound::TRAP));
        }
    }
};

TEST_F(Outcomes, AReboundGoesWhereTheTicAfterTheOutcomeSays) {
    enum Landing { PAST_THE_OUTCOME, PAST_THE_REBOUND, WIDE_OF_THE_POST, ON_ITS_CELL, AT_THE_PLAYERS_FEET };
    const auto pointOf = [this](Landing landing) {
        switch (landing) {
        case PAST_THE_OUTCOME: return layer().convertGridToPointForOutball(SHOWN + 1);
        case PAST_THE_REBOUND: return layer().convertGridToPointForOutball(SHOWN + 2);
        // The post is in the upper half of the pitch.
        case WIDE_OF_THE_POST: return Point{layer().convertGridToPointForOutball(SHOWN + 2).x, at(TURNED_AWAY).y + 150};
        case ON_ITS_CELL: return at(REBOUND);
        case AT_THE_PLAYERS_FEET: break;
        }
        return layer().convertGridToPointForDribble(SHOWN + 2);
    };
    // What is left of the shot's tic and one more unit; two more for a ball that bounces into a duel.
    constexpr float R = 1.5f * T, R2 = 2.5f * T;
    constexpr bool HOPS = true, RUNS = false;
    // Where it lands; whether it is drawn under the nets, at 3, or over them, at 4; how many times it turns over;
    // whether it leaves the ground; how large it grows; how long it takes; and how many bounces are heard.
    const struct {
        TicStatus outcome, next;
        Landing landing;
        int z, turns;
        bool hops;
        float peak, seconds;
        int thuds = 0;
    } cases[] = {
        {CONNECT_CROSS_BAR, CONNECT_GOAL_LINE_OUT, PAST_THE_OUTCOME, 4, 3, HOPS, 1.5f, R},
        {CONNECT_CROSS_BAR, CONNECT_TOUCH_LINE_OUT, ON_ITS_CELL, 3, 3, HOPS, 1.5f, R},
        {CONNECT_CROSS_BAR, COMPETE_LOOSE_BALL, AT_THE_PLAYERS_FEET, 3, 5, HOPS, 1.5f, R2, 2},
        {CONNECT_CROSS_BAR, ATTACT_DRIBBLE, AT_THE_PLAYERS_FEET, 3, 3, RUNS, 1.5f, R},

        {CONNECT_GOAL_POST, CONNECT_GOAL_LINE_OUT, WIDE_OF_THE_POST, 3, 4, HOPS, 1.2f, R},
        {CONNECT_GOAL_POST, CONNECT_TOUCH_LINE_OUT, ON_ITS_CELL, 3, 4, HOPS, 1.2f, R},
        {CONNECT_GOAL_POST, COMPETE_LOOSE_BALL, AT_THE_PLAYERS_FEET, 3, 5, HOPS, 1.5f, R2, 2},
        {CONNECT_GOAL_POST, ATTACT_DRIBBLE, AT_THE_PLAYERS_FEET, 3, 4, RUNS, 1.2f, R},

        {CONNECT_GK_PUNCHING, CONNECT_GOAL_LINE_OUT, PAST_THE_REBOUND, 4, 3, HOPS, 1.2f, R},
        {CONNECT_GK_PUNCHING, CONNECT_TOUCH_LINE_OUT, ON_ITS_CELL, 3, 3, HOPS, 1.5f, R},
        {CONNECT_GK_PUNCHING, COMPETE_LOOSE_BALL, AT_THE_PLAYERS_FEET, 3, 5, HOPS, 1.5f, R2, 2},
        {CONNECT_GK_PUNCHING, ATTACT_DRIBBLE, AT_THE_PLAYERS_FEET, 3, 3, RUNS, 1.2f, R},

        {CONNECT_GK_CLEAR, CONNECT_GOAL_LINE_OUT, PAST_THE_REBOUND, 4, 3, HOPS, 1.2f, R},
        {CONNECT_GK_CLEAR, CONNECT_TOUCH_LINE_OUT, ON_ITS_CELL, 3, 3, HOPS, 1.5f, R},
        {CONNECT_GK_CLEAR, COMPETE_LOOSE_BALL, AT_THE_PLAYERS_FEET, 3, 5, HOPS, 1.5f, R2},
        {CONNECT_GK_CLEAR, ATTACT_DRIBBLE, AT_THE_PLAYERS_FEET, 3, 3, RUNS, 1.2f, R},

        {CONNECT_DEFENCE_CLEAR, CONNECT_GOAL_LINE_OUT, ON_ITS_CELL, 4, 4, HOPS, 1.5f, R},
        {CONNECT_DEFENCE_CLEAR, CONNECT_TOUCH_LINE_OUT, ON_ITS_CELL, 3, 4, HOPS, 1.5f, R},
        {CONNECT_DEFENCE_CLEAR, COMPETE_LOOSE_BALL, AT_THE_PLAYERS_FEET, 3, 5, HOPS, 1.5f, R2, 2},
        {CONNECT_DEFENCE_CLEAR, ATTACT_DRIBBLE, AT_THE_PLAYERS_FEET, 3, 4, RUNS, 1.2f, R},

        {CONNECT_DEFENCE_TOUCH_OUT, CONNECT_GOAL_LINE_OUT, ON_ITS_CELL, 4, 3, HOPS, 1.5f, R},
        {CONNECT_DEFENCE_TOUCH_OUT, CONNECT_TOUCH_LINE_OUT, ON_ITS_CELL, 3, 3, HOPS, 1.5f, R},
        {CONNECT_DEFENCE_TOUCH_OUT, COMPETE_LOOSE_BALL, AT_THE_PLAYERS_FEET, 3, 5, HOPS, 1.5f, R2, 2},
        {CONNECT_DEFENCE_TOUCH_OUT, ATTACT_DRIBBLE, AT_THE_PLAYERS_FEET, 3, 4, RUNS, 1.2f, R},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(StatusNames::convertEnumToStatus(row.outcome) + " then " +
                     StatusNames::convertEnumToStatus(row.next));
        replay({{ATTACT_DRIBBLE, HOME, STRUCK},
                {SHOOT_SPEED, HOME, STRUCK},
                {row.outcome, HOME, TURNED_AWAY},
                {row.next, HOME, REBOUND},
                {ATTACT_SHORT_PASS}});
        const Point start = ball().position(), end = pointOf(row.landing);
        layer().shootAfterSpin();

        Flight flight;
        watch(flight, start, end, 0.9f * row.seconds);
        EXPECT_GT((ball().position() - end).length(), 1) << "arrives early";
        watch(flight, start, end, 0.1f * row.seconds + 2 * FRAME);
        EXPECT_THAT(ball().position(), IsAt(end));
        EXPECT_EQ(ball().z(), row.z);
        EXPECT_EQ(flight.turns, row.turns);
        EXPECT_EQ(flight.offTheLine > 8, row.hops) << flight.offTheLine;
        EXPECT_NEAR(flight.peak, row.peak, 0.03f);
        EXPECT_EQ(flight.thuds, row.thuds);
    }
}

TEST_F(Outcomes, EachDeflectionSaveAndBallOutIsHeardAndDrawnAboveOrBelowTheNets) {
    using namespace sound;
    // The ball lies under the nets at 3, and is drawn over them at 4.
    constexpr Cell OVER_THE_GOAL_LINE{56, 14}, OVER_THE_TOUCH_LINE{30, 36};
    const struct {
        TicStatus before, now, next;
        std::vector<std::string> sounds;
        int z;
        std::optional<Cell> ballOut = std::nullopt;
    } cases[] = {
        {ATTACT_SHORT_PASS, CONNECT_DEFENCE_TOUCH_OUT, CONNECT_GOAL_LINE_OUT, {TRAP}, 4},
        {ATTACT_SHORT_PASS, CONNECT_DEFENCE_TOUCH_OUT, ATTACT_DRIBBLE, {TRAP}, 3},
        {ATTACT_SHORT_PASS, CONNECT_DEFENCE_CLEAR, CONNECT_GOAL_LINE_OUT, {LONG_BALL}, 4},
        {ATTACT_SHORT_PASS, CONNECT_DEFENCE_CLEAR, CONNECT_TOUCH_LINE_OUT, {LONG_BALL}, 3},
        {ATTACT_SHORT_PASS, CONNECT_CROSS_BAR, CONNECT_GOAL_LINE_OUT, {LONG_BALL, POST}, 4},
        {ATTACT_SHORT_PASS, CONNECT_CROSS_BAR, ATTACT_DRIBBLE, {LONG_BALL, POST}, 3},
        {ATTACT_SHORT_PASS, CONNECT_GOAL_POST, CONNECT_GOAL_LINE_OUT, {LONG_BALL, POST}, 3},
        {BREAK_CROSS, CONNECT_GK_PUNCHING, ATTACT_DRIBBLE, {TRAP}, 3},
        {ATTACT_SHORT_PASS, CONNECT_GK_CLEAR, ATTACT_DRIBBLE, {LONG_BALL}, 3},
        {BREAK_CROSS, CONNECT_GK_SHOOTING_BALL_CATCH, ATTACT_DRIBBLE, {LONG_BALL}, 3},
        {ATTACT_SHORT_PASS, CONNECT_GK_LOOSE_BALL_CATCH, ATTACT_DRIBBLE, {}, 3},
        {ATTACT_SHORT_PASS, CONNECT_OVER_CROSS_BAR, CONNECT_GOAL_LINE_OUT, {LONG_BALL}, 4},
        {ATTACT_SHORT_PASS, CONNECT_OVER_CROSS_BAR, ATTACT_DRIBBLE, {LONG_BALL}, 3},
        {ATTACT_SHORT_PASS, CONNECT_BESIDE_GOAL_POST, CONNECT_GOAL_LINE_OUT, {LONG_BALL}, 3},
        // The shot's or the cross's own ending sees to these.
        {SHOOT_SPEED, CONNECT_CROSS_BAR, CONNECT_GOAL_LINE_OUT, {}, 3},
        {CONNECT_PENALTY_KICK_NEXT1, CONNECT_DEFENCE_TOUCH_OUT, CONNECT_GOAL_LINE_OUT, {}, 3},
        {BREAK_CROSS, CONNECT_OVER_CROSS_BAR, CONNECT_GOAL_LINE_OUT, {}, 3},
        {SHOOT_SPEED, COMPETE_LOOSE_BALL, ATTACT_DRIBBLE, {}, 3},
        // Out of play: the ball bounces out after a shot, and a ball that is out already makes no sound.
        {ATTACT_SHORT_PASS, CONNECT_GOAL_LINE_OUT, STOP_GOAL_KICK, {LONG_BALL}, 4},
        {SHOOT_SPEED, CONNECT_GOAL_LINE_OUT, STOP_GOAL_KICK, {LONG_BALL, TRAP, TRAP}, 4},
        {ATTACT_SHORT_PASS, CONNECT_GOAL_LINE_OUT, STOP_GOAL_KICK, {}, 4, OVER_THE_GOAL_LINE},
        {ATTACT_SHORT_PASS, CONNECT_GOAL_LINE_OUT, ATTACT_DRIBBLE, {}, 4, OVER_THE_GOAL_LINE},
        {ATTACT_SHORT_PASS, CONNECT_GOAL_LINE_OUT, ATTACT_DRIBBLE, {LONG_BALL}, 3},
        {ATTACT_SHORT_PASS, CONNECT_TOUCH_LINE_OUT, STOP_THROW_IN, {LONG_BALL}, 3},
        {SHOOT_SPEED, CONNECT_TOUCH_LINE_OUT, STOP_THROW_IN, {LONG_BALL, TRAP, TRAP}, 3},
        {ATTACT_SHORT_PASS, CONNECT_TOUCH_LINE_OUT, STOP_THROW_IN, {}, 3, OVER_THE_TOUCH_LINE},
    };
    pDistance = 8; // A long ball.
    for (const auto& row : cases) {
        SCOPED_TRACE(StatusNames::convertEnumToStatus(row.now) + " after " +
                     StatusNames::convertEnumToStatus(row.before) + " before " +
                     StatusNames::convertEnumToStatus(row.next));
        replay({{row.before, HOME, STRUCK}, {row.now, HOME, TURNED_AWAY}, {row.next, HOME, REBOUND}});
        if (row.ballOut)
            layer()._ballPosition = at(*row.ballOut);
        layer().connectStatusInOut(SHOWN);
        run(T + 2 * FRAME);
        EXPECT_EQ(audio.notes().effects, row.sounds);
        EXPECT_EQ(ball().z(), row.z);
    }
}

} // namespace
