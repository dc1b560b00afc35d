// A player who keeps the ball from one tic to the next moves together with it, in a style drawn for the occasion.

#include "pitch/CarrierStyles.h"
#include "platform/Random.h"
#include "playback/GameLayer.h"
#include "presentation/Sounds.h"

#include <array>
#include <numbers>

using namespace platform;

namespace {

constexpr float DEGREE = std::numbers::pi_v<float> / 180;

/// The two halves of a move, and the touch that starts it.
struct Carry {
    Action player, ball;
    /// None while the ball lies still.
    std::optional<Roll> roll;
    const char* sound = sound::DRIBBLE;
};

/// The choreography of one run from `F` to `G`, through the middle `M`, in `T` seconds.
class CarrierRun {
public:
    CarrierRun(GameLayer& layer, Cell from, Cell to)
        : _layer(layer), F(layer.pointOf(from)), G(layer.pointOf(to)), M(midpoint(F, G)) {}

    /// There is no room for tricks on the spot, and no time for them in a sprint.
    bool allowsTricks() const { return F != G && length() < 96; }

    // The styles: the plain one, which serves both moves, then the dribbles and the breaks in their order.

    Carry plain() const {
        const Action run = moveTo(T, G), roll = moveTo(0.8f * T, G);
        const Point corner = _layer.pitchGrid().corner();
        const bool reachesALine = std::abs(G.x) >= corner.x || std::abs(G.y) >= corner.y;
        if (reachesALine || F == G)
            return {run, roll, Roll::ONE_AND_A_HALF_TURNS};
        return {easeSineIn(run), easeSineOut(roll), Roll::ONE_AND_A_HALF_TURNS};
    }

    Carry weave() const {
        // The longer the run, the flatter the weave.
        const float angle = 45 * DEGREE * std::hypot(_layer._fOneGridWidth, _layer._fOneGridHeight) / length();
        const Action out = moveTo(0.25f * T, F + (M - F).turned(angle));
        const Action across = moveTo(0.5f * T, M + (G - M).turned(-angle));
        const Action back = moveTo(0.25f * T, G);
        return {sequence(out, across, back),
                sequence(easeSineOut(out), touch(), easeSineOut(across), touch(), easeSineOut(back)),
                Roll::THREE_SMOOTH_TURNS};
    }

    Carry swerve() const { return runTurning(lean(75, 0.3f, 0.5f), 0.5f); }

    Carry stopAndStart() const {
        const Action first = moveTo(0.4f * T, M), pause = delay(0.2f * T), second = moveTo(0.4f * T, G);
        return {sequence(easeIn(first, 2.5f), pause, easeIn(second, 2.5f)),
                sequence(easeSineOut(first), pause, touch(), easeSineOut(second)), Roll::ONE_AND_A_HALF_TURNS};
    }

    Carry trap() const {
        return {waitAndGo(2.5f), sequence(delay(0.3f * T), touch(), setRolling(), pushOn(2.5f)), {}, sound::TRAP};
    }

    Carry stepBackAndCurl() const {
        const Action curl = bezierTo(0.7f * T, {F + aside(16), G + aside(16), G});
        return {sequence(moveBy(0.2f * T, heading(-16, 0)), easeOut(curveRound(0.7f * T, 16), 1.15f)),
                sequence(delay(0.2f * T), easeOut(curl, 3)), Roll::THREE_TURNS};
    }

    Carry spin() const { return runTurning(rotateBy(T, 360), 0.5f); }

    Carry arc() const { return {curveRound(T, 24), easeSineOut(moveTo(T, G)), Roll::THREE_TURNS}; }

    Carry shimmy() const {
        return {sequence(leftThenRight(), moveTo(0.1f * T, F), moveTo(0.6f * T, G)),
                sequence(delay(0.4f * T), touch(), setRolling(), pushOn(1.15f)),
                {},
                sound::TRAP};
    }

    Carry ballShimmy() const {
        return {waitAndGo(1.15f),
                sequence(leftThenRight(), touch(), moveTo(0.1f * T, F), touch(), setRolling(), pushOn(1.15f))};
    }

    Carry rocking() const {
        const float angle = 30 * randomSign();
        const Action to = rotateBy(0.1f * T, angle), fro = rotateBy(0.1f * T, -angle);
        const Action rock = sequence(to, fro, fro, to);
        return runTurning(sequence(rock, delay(0.2f * T), rock), 0.6f);
    }

    Carry ballPoke() const {
        return {waitAndGo(1.15f),
                sequence(moveTo(0.1f * T, F + heading(8, 45)), moveTo(0.2f * T, F), touch(),
                         moveTo(0.1f * T, F + heading(8, -45)), touch(), pushOn(1.15f)),
                Roll::THREE_SMOOTH_TURNS};
    }

    Carry hop() const {
        const Action flight =
            sequence(moveTo(0.2f * T, along(0.2f)), jumpTo(0.6f * T, along(0.8f), 12, 1), moveTo(0.2f * T, G));
        const Action height = sequence(delay(0.2f * T), touch(), bounce(1, 0.3f));
        return {spawn(moveTo(T, G), lean(90, 0.2f, 0.6f)), spawn(flight, height), Roll::THREE_TURNS};
    }

    Carry doubleHop() const {
        const Action flight =
            sequence(jumpTo(0.5f * T, M, 12, 1), jumpTo(0.3f * T, along(0.8f), 6, 1), moveTo(0.2f * T, G));
        const Action height = sequence(bounce(1.1f, 0.25f), touch(), bounce(1.05f, 0.15f));
        return {spawn(moveTo(T, G), lean(45, 0.2f, 0.6f)), spawn(flight, height), Roll::THREE_TURNS};
    }

    Carry lobPast() const {
        const Action flight = sequence(delay(0.2f * T), easeSineOut(jumpTo(0.8f * T, G, 12, 1)));
        const Action height =
            sequence(scaleTo(0.2f * T, 1.1f), scaleBy(0.4f * T, 1.1f), scaleTo(0.4f * T, _layer._ballBaseScale));
        return {chaseTheLob(), spawn(flight, height), Roll::THREE_TURNS};
    }

private:
    Action chaseTheLob() const {
        const Action flick = delay(0.2f * T);
        Action roundHisMan = sequence(flick, curveRound(0.8f * T, 24));
        switch (randomBelow(3)) {
        case 0: return roundHisMan;
        case 1: return sequence(flick, easeIn(moveTo(0.8f * T, G), 1.15f));
        default:
            const float halfTurn = 180 * randomSign();
            return spawn(roundHisMan,
                         sequence(rotateBy(0.2f * T, halfTurn), rotateBy(0.8f * T, halfTurn * randomSign())));
        }
    }

    // The steps that the styles share. Times without a unit are fractions of the run.

    /// Player and ball go straight, with one touch on the way, while his body does the deceiving.
    Carry runTurning(const Action& turn, float touchAt) const {
        return {spawn(moveTo(T, G), turn), spawn(moveTo(T, G), sequence(delay(touchAt * T), touch())),
                Roll::THREE_TURNS};
    }

    Action lean(float degrees, float into, float hold) const {
        const float angle = degrees * randomSign();
        return sequence(rotateBy(into * T, angle), delay(hold * T), rotateBy(0.2f * T, -angle));
    }

    Action leftThenRight() const {
        return sequence(moveTo(0.1f * T, F + heading(8, 90)), moveTo(0.2f * T, F + heading(8, -90)));
    }

    Action bounce(float scale, float upAndDown) const {
        return sequence(scaleTo(upAndDown * T, scale), scaleTo(upAndDown * T, _layer._ballBaseScale));
    }

    Action curveRound(float seconds, float width) const {
        return cardinalSplineTo(seconds, {F, M + aside(width), G}, 1);
    }

    Action waitAndGo(float rate) const { return sequence(delay(0.4f * T), easeIn(moveTo(0.6f * T, G), rate)); }
    Action pushOn(float rate) const { return easeOut(moveTo(0.6f * T, G), rate); }
    Action touch() const { return _layer.then(&GameLayer::secondDribbleSound); }
    Action setRolling() const { return _layer.then(&GameLayer::secondDribbleAnimation); }

    float length() const { return (G - F).length(); }
    Point along(float fraction) const { return F + (G - F) * fraction; }
    /// So many points in the direction of the run, turned to the left by `degrees`.
    Point heading(float points, float degrees) const {
        return ((G - F) * (points / length())).turned(degrees * DEGREE);
    }
    /// The side on which he passes his man changes from one quarter of the pitch to the next.
    Point aside(float points) const {
        const bool left = (F.y < 17 && F.x > 27) || (F.y > 17 && F.x < 27);
        return heading(points, left ? 90 : -90);
    }

    GameLayer& _layer;
    const Point F, G, M;
    const float T = ticLength();
};

using Choreography = Carry (CarrierRun::*)() const;

/// In the order of the styles.
constexpr std::array<Choreography, static_cast<int>(DribbleStyle::PLAIN) + 1> DRIBBLES{
    &CarrierRun::weave, &CarrierRun::swerve, &CarrierRun::stopAndStart, &CarrierRun::trap, &CarrierRun::plain};

/// In the order of the styles.
constexpr std::array<Choreography, static_cast<int>(BreakStyle::PLAIN) + 1> BREAKS{
    &CarrierRun::stepBackAndCurl, &CarrierRun::spin,    &CarrierRun::arc,      &CarrierRun::shimmy,
    &CarrierRun::ballShimmy,      &CarrierRun::rocking, &CarrierRun::ballPoke, &CarrierRun::hop,
    &CarrierRun::doubleHop,       &CarrierRun::lobPast, &CarrierRun::plain};

template <class Style>
Style drawStyle() {
    return static_cast<Style>(randomBelow(static_cast<int>(Style::PLAIN) + 1));
}

/// Runs the style that was drawn, or the plain one where there is no call for tricks.
template <class Style, std::size_t STYLES>
void carryTheBall(GameLayer& layer, Node& token, const CarrierRun& run, int index,
                  const std::array<Choreography, STYLES>& styles, Style style) {
    const bool tricks = index != KEEPER_INDEX && run.allowsTricks();
    const Carry carry = (run.*styles[static_cast<int>(tricks ? style : Style::PLAIN)])();
    token.run(carry.player);
    sound::play(carry.sound);
    if (carry.roll)
        layer.ballAnimation(*carry.roll);
    layer._ballSprite->run(carry.ball);
}

} // namespace

void GameLayer::ballPlayerDribbleAction(Node& token, Cell from, Cell to, TeamType side, int index) {
    const DribbleStyle style = dribbleStyleFor(drawStyle<DribbleStyle>(), squadOf(side).cost(index));
    carryTheBall(*this, token, {*this, from, to}, index, DRIBBLES, style);
}

void GameLayer::ballPlayerBreakAction(Node& token, Cell from, Cell to, TeamType side, int index) {
    const Squad& squad = squadOf(side);
    const BreakStyle style = breakStyleFor(drawStyle<BreakStyle>(), squad.cost(index), valueAt(squad.positions, index));
    carryTheBall(*this, token, {*this, from, to}, index, BREAKS, style);
}

void GameLayer::secondDribbleSound() {
    sound::play(sound::DRIBBLE);
}

void GameLayer::secondDribbleAnimation() {
    ballAnimation(Roll::ONE_AND_A_HALF_TURNS);
}
