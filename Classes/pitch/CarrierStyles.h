#pragma once

// The ways of running with the ball, and who is good enough for which.

enum class DribbleStyle { WEAVE, SWERVE, STOP_AND_START, TRAP, PLAIN };

enum class BreakStyle {
    STEP_BACK_AND_CURL,
    SPIN,
    ARC,
    SHIMMY,
    BALL_SHIMMY,
    ROCKING,
    BALL_POKE,
    HOP,
    DOUBLE_HOP,
    LOB_PAST,
    PLAIN
};

/// The style that was drawn if a player of this cost grade has it in him, or else the plain one.
DribbleStyle dribbleStyleFor(DribbleStyle drawn, int cost);
/// The same; defenders also keep it simple.
BreakStyle breakStyleFor(BreakStyle drawn, int cost, int positionCode);
