#include "platform/Random.h"
#include "playback/GameLayer.h"
#include "presentation/Sounds.h"

#include <algorithm>

namespace {

using namespace sound;
using enum TicStatus;

/// A corner or a throw-in that stays in the air for longer than this lands unheard.
constexpr double LONGEST_AUDIBLE_DROP = 0.6;

/// How hard the ball is struck, where a row does not say.
enum class Kick { NONE, BY_DISTANCE, ANY };

/// The crowd is the home side's, so it matters who has the ball.
struct Reaction {
    const char* toHome = nullptr;
    const char* toAway = nullptr;

    const char* to(TeamType side) const { return side == TeamType::HOME ? toHome : toAway; }
};

/// The sounds start in the order of the fields.
struct Row {
    /// `next` is null in the last tic.
    bool (*applies)(const tic& now, const tic* next);
    Kick kick = Kick::NONE;
    const char* ball = nullptr;
    const char* whistle = nullptr;
    Reaction crowd = {};
    const char* music = nullptr;
};

template <TicStatus... statuses>
bool is(const tic& now, const tic*) {
    return isOneOf(now.curr, statuses...);
}

bool isFeint(const tic& now, const tic*) {
    return now.curr == SHOOT_GENERAL && shootMotionFake;
}

bool isRunOnGoal(const tic& now, const tic* next) {
    return isSoloRun(now.curr) && isSoloRun(now.prev) && next && isShot(next->curr) && next->next == CONNECT_GOAL_IN;
}

bool isBallPlayed(const tic& now, const tic*) {
    return !dribbleStatus && (isPassOrCross(now.curr) || isOneOf(now.prev, STOP_CORNER_KICK, BREAK_CROSS));
}

/// The first row that applies is the one that sounds.
constexpr Row SOUND_TABLE[] = {
    {.applies = is<SHOOT_SPEED, SHOOT_TURNNING, SHOOT_MID_RANGE, SHOOT_VOLLEY>, .ball = LONG_BALL},
    {.applies = isFeint},
    {.applies = is<SHOOT_GENERAL, SHOOT_LOBBING, SHOOT_HEADING, SHOOT_DIVING>, .ball = SHORT_BALL},
    {.applies = is<SHOOT_PUSH>, .ball = DRIBBLE},
    {.applies = isRunOnGoal, .crowd = {CROWD_RISING, CROWD_RISING}},
    {.applies = is<END_FIRST_HALF, END_EXTRA_FIRST_HALF>,
     .ball = TRAP,
     .whistle = HALF_TIME_WHISTLE,
     .music = INTERVAL_MUSIC},
    {.applies = is<END_SECOND_HALF, END_EXTRA_SECOND_HALF>,
     .ball = TRAP,
     .whistle = FINAL_WHISTLE,
     .music = INTERVAL_MUSIC},
    {.applies = is<COMPETE_AERIAL_BALL, COMPETE_BODY_BATTLE>, .ball = TRAP},
    {.applies = isBallPlayed, .kick = Kick::BY_DISTANCE},
    {.applies = is<STOP_KICK_OFF, PENALTY_SHOOT_OUT_START>, .whistle = KICK_OFF_WHISTLE},
    {.applies = is<STOP_FREE_KICK, PENALTY_SHOOT_OUT_HOME, PENALTY_SHOOT_OUT_AWAY>, .whistle = STOP_WHISTLE},
    {.applies = is<STOP_PENALTY_KICK>, .whistle = STOP_WHISTLE, .crowd = {CROWD_UP, CROWD_DOWN}},
    {.applies = is<CONNECT_PENALTY_KICK_NEXT1>, .kick = Kick::ANY},
    {.applies = is<PENALTY_SHOOT_OUT_GOAL_IN>, .kick = Kick::ANY, .crowd = {GOAL_ROAR, NEAR_MISS}},
    {.applies = is<PENALTY_SHOOT_OUT_NO_GOAL>, .kick = Kick::ANY, .crowd = {NEAR_MISS, GOAL_ROAR}},
};

const char* soundOf(Kick kick) {
    constexpr std::array KICKS{LONG_BALL, SHORT_BALL, DRIBBLE};
    switch (kick) {
    case Kick::BY_DISTANCE: return pDistance > 5 ? LONG_BALL : pDistance > 2 ? SHORT_BALL : DRIBBLE;
    case Kick::ANY: return KICKS[platform::randomBelow(KICKS.size())];
    case Kick::NONE: break;
    }
    return nullptr;
}

void playRow(const Row& row, TeamType attack) {
    for (const char* effect : {soundOf(row.kick), row.ball, row.whistle, row.crowd.to(attack)})
        if (effect)
            play(effect);
    if (row.music)
        loop(row.music);
}

/// How the crowd takes the end of a cross, by the side that has the ball then.
Reaction reactionToCross(TicStatus outcome) {
    if (isWoodwork(outcome) || isKeeperCatch(outcome) || isOffTarget(outcome))
        return {CROWD_UP, NEAR_MISS};
    if (isDefenderTouch(outcome) || isKeeperParry(outcome))
        return {NEAR_MISS, CROWD_UP};
    return {};
}

} // namespace

void GameLayer::soundEffect(int index) {
    const TicCopy before = ticAt(index - 1), now = ticAt(index), next = ticAt(index + 1);
    if (!effectOn || !now)
        return;

    const Row* row = std::ranges::find_if(SOUND_TABLE, [&](const Row& it) { return it.applies(*now, next.get()); });
    if (row != std::end(SOUND_TABLE))
        playRow(*row, now->attack);

    if (before && isCross(before->prev))
        if (const char* crowd = reactionToCross(now->prev).to(before->attack))
            play(crowd);

    if (isOneOf(now->prev, STOP_CORNER_KICK, STOP_THROW_IN) && _ballMoveTime <= LONGEST_AUDIBLE_DROP)
        run(sequence(platform::delay(_ballMoveTime), then(&GameLayer::shootAfterBoundSound)));
}

void GameLayer::shootAfterBoundSound() {
    play(TRAP);
}

void GameLayer::shootAfterPostSound() {
    play(POST);
}
