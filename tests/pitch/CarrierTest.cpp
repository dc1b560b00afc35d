/*
 * Checks which tricks a player may do with the ball and how they look while a tic plays. The
 * choice of style is tested as a plain function of draw, cost and position code. The Carrier
 * fixture then scripts the draw, starts the matching layer action, and lets time run to compare
 * player, ball, rotation and sounds at chosen moments. The last test follows the ball's own spin
 * picture by picture.
 */
#include "pitch/CarrierStyles.h"
#include "pitch/StillPitch.h"
#include "presentation/Sounds.h"

using enum TicStatus;
using testing::ElementsAre;

namespace {

// Tries each draw below PLAIN and keeps those that are answered with a trick. This relies on the
// tricks being numbered from 0 with PLAIN after them. A draw that is answered with a different
// trick would be kept too.
template <class Style, class Choice>
std::vector<int> tricksOf(Choice choose) {
    std::vector<int> tricks;
    for (int drawn = 0; drawn < static_cast<int>(Style::PLAIN); ++drawn)
        if (choose(static_cast<Style>(drawn)) != Style::PLAIN)
            tricks.push_back(drawn);
    return tricks;
}

TEST(CarrierStyles, BetterPlayersKnowMoreTricks) {
    const auto dribbles = [](int cost) {
        return tricksOf<DribbleStyle>([=](DribbleStyle drawn) { return dribbleStyleFor(drawn, cost); });
    };
    const auto breaks = [](int cost, int code) {
        return tricksOf<BreakStyle>([=](BreakStyle drawn) { return breakStyleFor(drawn, cost, code); });
    };
    EXPECT_THAT(dribbles(6), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(dribbles(5), ElementsAre(2, 3));
    EXPECT_THAT(dribbles(4), ElementsAre());

    EXPECT_THAT(breaks(7, 26), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_THAT(breaks(6, 1), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 9));
    EXPECT_THAT(breaks(5, 1), ElementsAre(2, 3, 4, 5));
    EXPECT_THAT(breaks(4, 1), ElementsAre(2, 3, 5));
    EXPECT_THAT(breaks(3, 1), ElementsAre());
    // The position code can overrule the cost: at cost 7, code 26 allows ten breaks, 27 and 29
    // leave just draw 0, and 30 leaves none.
    EXPECT_THAT(breaks(7, 27), ElementsAre(0));
    EXPECT_THAT(breaks(7, 29), ElementsAre(0));
    EXPECT_THAT(breaks(7, 30), ElementsAre());
}

class Carrier : public StillPitch {
protected:
    static constexpr Cell FROM{30, 20}, TO{34, 20};

    // Stages a run from FROM to the given cell and starts it by calling the layer's action
    // directly. Cost 7 is the highest tried above, so the wanted style is not turned down as too
    // hard. The draw has to be scripted before the call, since the action picks its style there.
    void setOff(bool breaking, unsigned style, Cell to = TO, int index = 9) {
        show({{ATTACT_DRIBBLE, HOME, FROM, index}, {ATTACT_DRIBBLE, HOME, to, index}});
        Squads::squadOf(HOME).costs[index] = 7;
        Squads::squadOf(HOME).positions[index] = 1;
        random.script({style});
        (layer().*(breaking ? &GameLayer::ballPlayerBreakAction : &GameLayer::ballPlayerDribbleAction))(
            token(HOME, index), FROM, to, HOME, index);
    }
};

TEST_F(Carrier, EveryStyleBringsPlayerAndBallHomeWithinTheTic) {
    // The touches that are heard, by style.
    const std::vector<int> DRIBBLES{3, 2, 2, 2, 1}, BREAKS{1, 2, 1, 2, 3, 2, 3, 2, 2, 1, 1};
    for (const bool breaking : {false, true}) {
        const std::vector<int>& touches = breaking ? BREAKS : DRIBBLES;
        // The last entry of each list is one past the highest trick found above, 3 for dribbles
        // and 9 for breaks.
        for (unsigned style = 0; style < touches.size(); ++style) {
            SCOPED_TRACE(testing::Message() << (breaking ? "break " : "dribble ") << style);
            setOff(breaking, style);
            run(T + FRAME);
            EXPECT_THAT(token(HOME, 9).position(), IsAt(at(TO)));
            EXPECT_THAT(ball().position(), IsAt(at(TO)));
            // The remainder folds whole turns away, so a player who ends at 360 or 720 degrees
            // counts as upright.
            EXPECT_NEAR(std::remainder(token(HOME, 9).rotation(), 360), 0, 0.01);
            EXPECT_FLOAT_EQ(ball().scale(), 1);
            // The count covers this style alone because show, called by setOff, makes the audio
            // forget what it played before.
            EXPECT_EQ(sizeOf(audio.notes().effects), touches[style]);
            run(T);
        }
    }
}

TEST_F(Carrier, TricksLeaveTheStraightLineOnTheirOwnSide) {
    setOff(false, static_cast<unsigned>(DribbleStyle::WEAVE));
    run(0.25f * T);
    EXPECT_GT(token(HOME, 9).position().y, at(FROM).y + 5);
    run(0.5f * T);
    EXPECT_LT(token(HOME, 9).position().y, at(FROM).y - 5);
    run(T);

    setOff(true, static_cast<unsigned>(BreakStyle::ARC));
    run(0.5f * T);
    // Halfway between columns 30 and 34 is column 32; the arc is 24 units above the straight line
    // there.
    EXPECT_THAT(token(HOME, 9).position(), IsAt(at({32, 20}) + Point{0, 24}));
}

TEST_F(Carrier, KeepersSprintersAndStandingPlayersDoNoTricks) {
    // The cases are a keeper on the usual four columns, an outfield player who has to cover six,
    // and one who does not move at all.
    for (const auto& [to, index] : {std::pair{TO, KEEPER_INDEX}, {{36, 20}, 9}, {FROM, 9}}) {
        setOff(false, static_cast<unsigned>(DribbleStyle::TRAP), to, index);
        run(T + FRAME);
        EXPECT_THAT(audio.notes().effects, ElementsAre(sound::DRIBBLE));
        EXPECT_THAT(ball().position(), IsAt(at(to)));
    }
}

TEST_F(Carrier, TheBallSpinsOneWayAtATimeForAtLeastATicUnit) {
    const auto picturesShown = [this](int toColumn, float stretch, std::size_t count) {
        show({{ATTACT_DRIBBLE}, {ATTACT_DRIBBLE, HOME, {toColumn, 17}}});
        longlongPassType = stretch;
        layer().ballAnimation(Roll::FIVE_TURNS);
        layer().ballAnimation(Roll::ONE_AND_A_HALF_TURNS);
        EXPECT_EQ(ball().runningActions(), 1);

        std::string numbers;
        for (std::size_t frames = 0; frames < count; ++frames) {
            frame();
            for (const char number : std::string("123456"))
                if (ball().frame().texture ==
                        platform::textures::load(std::string("soccerball_00") + number + ".png") &&
                    !numbers.ends_with(number))
                    numbers += number;
        }
        run(2);
        return numbers;
    };
    // Nine pictures are one and a half turns of six, so the second call has replaced the five
    // turns asked for first.
    EXPECT_EQ(picturesShown(20, 1, 48), "234561234");
    // A stretch below 1 counts as 1. Were 0.5 taken as it is, these 24 frames would be worth 48
    // and show all nine pictures; instead they show as many as 36 frames do at 1.5.
    EXPECT_EQ(picturesShown(27, 0.5f, 24), "65432");
    EXPECT_EQ(picturesShown(30, 1.5f, 36), "65432");
}

} // namespace
