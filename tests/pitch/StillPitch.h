#pragma once

#include "support/Viewing.h"

#include <gmock/gmock.h>

namespace platform {
inline void PrintTo(Point point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}
} // namespace platform

inline void PrintTo(Cell cell, std::ostream* out) {
    *out << "(" << cell.x << ", " << cell.y << ")";
}

MATCHER_P(IsAt, point, "is at " + testing::PrintToString(point)) {
    return (arg - point).length() < 0.05f;
}

/// A match that has kicked off and stands still, so that a test can show the tics it likes and move one thing at a
/// time.
class StillPitch : public testing::Test, public Viewing {
protected:
    using Point = platform::Point;
    static constexpr TeamType HOME = TeamType::HOME, AWAY = TeamType::AWAY;
    /// The tic that `show` shows, and its seconds.
    static constexpr int SHOWN = 2;
    static constexpr float T = 0.8f;

    void SetUp() override {
        ASSERT_TRUE(kickOff());
        layer().stopTicTimer();
        layer().unscheduleUpdate();
        run(2);
    }

    /// Stages the steps with everybody at rest in the first, and shows the second.
    void show(const std::vector<Step>& steps) {
        stage(steps);
        TicList::currTicInt = SHOWN;
        static_cast<BallState&>(layer()) = {._ballMoveTime = 0.5f * T, ._ballRestTime = 0.5f * T};
        layer().playerSetPosition(SHOWN - 1);
        audio.forget();
    }

    static void send(TeamType side, int index, Cell cell, int tic = SHOWN) {
        editTic(tic, [&](::tic& step) {
            teamPlayer& player = (side == HOME ? step.home : step.away)[index];
            player = {cell.x, cell.y, player.p};
        });
    }

    Point at(Cell cell) const { return layer().pointOf(cell); }
    platform::Node& token(TeamType side, int index) const { return *layer().tokenOf(side, index); }
    platform::Sprite& ball() const { return *layer()._ballSprite; }
};
