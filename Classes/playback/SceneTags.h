#pragma once

/// Every tag by which a node of the match scene is found.
namespace tags {

// In the pitch layer. A home token bears its player's position code.
inline constexpr int AWAY_TOKENS = 100;
inline constexpr int SPARKLE = 995, TOP_ASSISTANT = 996, BOTTOM_ASSISTANT = 997, BALL = 998, OFFSIDE_LINE = 999;
/// A token on its way to position code c bears one of these less c.
inline constexpr int AWAY_IN_TRANSIT = -100, HOME_IN_TRANSIT = -150;

// On a token. My tokens' stamina markers bear the team index.
inline constexpr int BACK_NUMBER = 201, GLOW = 1500, YELLOW_BADGE = 2000, RED_BADGE = 3000, INJURY_BADGE = 4000;

// On an assistant referee, each flag by the way that it points on the screen. The offside flags' pictures are named
// otherwise.
inline constexpr int OFFSIDE_FLAG_POINTING_RIGHT = -11, OFFSIDE_FLAG_POINTING_LEFT = -12;
inline constexpr int OUT_FLAG_LEFT = -13, OUT_FLAG_RIGHT = -14;

// On the banners and the game layer.
inline constexpr int TEXT_BAR = 205, TEXT_BAR_LABEL = 210, FACE_CARD = 215, GOAL_BAR = 220;
constexpr int substitutionRow(int row) {
    return 230 + 5 * row;
}

/// Not a node's: the tag of the action that spins the ball.
inline constexpr int ROLL_ACTION = 0;

} // namespace tags

/// The drawing order in the pitch layer.
namespace depth {
inline constexpr int UNDER_PITCH = -2, PITCH = -1, PLAYERS = 1, IN_PLAY = 2, BALL = 3, GOALS = 4;
} // namespace depth

/// The drawing order on a token: a player's glow and an assistant's flags beneath it, and above it each badge level
/// with an overlay.
namespace depth::token {
inline constexpr int GLOW = -1, FLAGS = -1, OUTLINE = 100, NUMBER = 101;
inline constexpr int LIGHT = 102, YELLOW_CARD = 102, EYES = 103, RED_CARD = 103, STAMINA = 104, INJURY = 104;
} // namespace depth::token
