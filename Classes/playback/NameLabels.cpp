// The names under the ball player and his opponent: each tic sets the texts, and each frame places them.

#include "playback/GameLayer.h"
#include "playback/Kits.h"

using namespace platform;
using enum TicStatus;

namespace {

// A token without a glow child is left alone, so this can be called for each player on the pitch.
void setGlow(Node& token, bool on) {
    if (Node* glow = token.childByTag(tags::GLOW))
        glow->setVisible(on);
}

/// A label, with the star that marks an outstanding player.
struct NameTag {
    Label& label;
    Sprite& star;

    // Sets text and colour only. Showing and placing are left to `follow`, so the side and index
    // given here must be the ones that `follow` gets in the same tic.
    void name(TeamType side, int index) const {
        label.setText(Squads::squadOf(side).name(index));
        label.setColor(MatchSettings::isMyTeam(side) ? WHITE : kit::DARK_GREY);
    }

    void hide() const {
        star.setVisible(false);
        label.setVisible(false);
    }

    /// Hangs the tag under a player's token, if he has one.
    void follow(Node* token, TeamType side, int index, bool shown) const {
        if (!token) {
            hide();
            return;
        }
        // The glow goes on and off with the name, so the highlighted token is the one that is
        // named.
        setGlow(*token, shown);
        const bool starred = Squads::squadOf(side).isStar(index);
        // The label must be placed first, as the star is set at its left edge. For a starred
        // player at x 100 with a label 60 wide, the label goes to 112 and the star to 82; without
        // a star the label stays at 100.
        label.setPosition(token->position() + Point{starred ? 12.f : 0.f, -36});
        label.setVisible(shown);
        star.setPosition(label.position() - Point{label.contentSize().width / 2, 0});
        star.setVisible(shown && starred);
    }
};

NameTag ballPlayerTag(const PitchScene& scene) {
    return {*scene._ballPlayerLabel, *scene._ballPlayerStar};
}

NameTag opponentTag(const PitchScene& scene) {
    return {*scene._opponentLabel, *scene._opponentStar};
}

/// A shooter faces the keeper, and a fouled player the offender.
bool hasOpponent(TicStatus status) {
    return isShotOrPenalty(status) || isFoul(status) || (isShootOut(status) && status != PENALTY_SHOOT_OUT_START);
}

// Null counts as out of reach, so callers may ask before they know whether the player has a token.
bool isWithinReach(const Node* token, Point ball) {
    if (!token)
        return false;
    const auto [width, height] = token->contentSize();
    // The box reaches one full token size each way from the token's position: for a token 40 wide,
    // from x - 40 to x + 40.
    return Rect{token->position() - Point{width, height}, {2 * width, 2 * height}}.contains(ball);
}

void followOffsidePlayer(const GameLayer& layer, const TicGlance& shown) {
    if (const std::optional<int> index = shown.offender) {
        const TeamType side = opponentOf(shown.attack);
        Node* token = layer.tokenOf(side, *index);
        ballPlayerTag(layer).follow(token, side, *index, isWithinReach(token, layer._ballPosition));
    }
}

void followBallPlayer(const GameLayer& layer, const TicGlance& shown) {
    // By the end of a celebration the ball belongs to the other side, but the name is still the scorer's.
    const bool scorer = shown.curr == CONNECT_GOAL_IN_NEXT2;
    const TeamType side = scorer ? opponentOf(shown.attack) : shown.attack;
    const int index = scorer ? shown.previousBi : shown.bi;
    Node* token = layer.tokenOf(side, index);

    const bool deadBall = isOutOfPlay(shown.curr) || isPeriodEnd(shown.curr) || shown.curr == PENALTY_SHOOT_OUT_START;
    // In these tics the name stays up even when the ball has flown far from the token. Otherwise
    // it shows only while the ball is within reach.
    const bool hisMoment =
        scorer || isShotOrPenalty(shown.curr) || isOneOf(shown.curr, CONNECT_GOAL_IN, CONNECT_GOAL_IN_NEXT1);
    ballPlayerTag(layer).follow(token, side, index,
                                !deadBall && (hisMoment || isWithinReach(token, layer._ballPosition)));
}

void followOpponent(const GameLayer& layer, const TicGlance& shown) {
    const TeamType side = opponentOf(shown.attack);
    const bool foul = isFoul(shown.curr);
    // Runs in tics without an opponent too, since `follow` with false is what hides the tag and
    // puts out the glow.
    opponentTag(layer).follow(foul ? layer.tokenOf(side, shown.di) : layer.keeperToken(side), side,
                              foul ? shown.di : KEEPER_INDEX, hasOpponent(shown.curr));
}

} // namespace

void GameLayer::hideNameLabels() {
    ballPlayerTag(*this).hide();
    opponentTag(*this).hide();
}

void GameLayer::blindCurBallPlayerLabel(int index) {
    hideNameLabels();
    // The glows belong to the tokens, not to the tags, so hiding the tags does not put them out.
    forEachPlayer(*nearestTic(index), [](const PlayerOnPitch& player) { setGlow(player.token, false); });
}

void GameLayer::curBallPlayerLabel(int index) {
    const TicCopy step = nearestTic(index);
    // At an offside the offender is in the defending side's list, just as `followOffsidePlayer`
    // looks for him.
    if (step->curr == ATTACK_OFFSIDE)
        ballPlayerTag(*this).name(step->defence(), offsidePlayer(*step).value_or(KEEPER_INDEX));
    else
        ballPlayerTag(*this).name(step->attack, step->bi);
    if (hasOpponent(step->curr))
        opponentTag(*this).name(step->defence(), isFoul(step->curr) ? step->di : KEEPER_INDEX);
}

void GameLayer::placeNameLabels(const TicGlance& shown) {
    if (shown.curr == ATTACK_OFFSIDE) {
        followOffsidePlayer(*this, shown);
    } else {
        followBallPlayer(*this, shown);
        followOpponent(*this, shown);
    }
}
