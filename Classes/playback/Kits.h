#pragma once

#include "platform/Geometry.h"

#include <ctime>
#include <string>

/// What the players, the assistants and the ball look like.
namespace kit {

using platform::Color;

inline constexpr const char* TOKEN_PICTURE = "player.png";
inline constexpr Color DARK_GREY{52, 52, 52}, GOLD{255, 215, 0};

/// From the host's 0xRRGGBB.
Color fromHex(int rgb);
/// A colour for the number that can be read on this shirt.
Color numberColour(Color shirt);
/// A youth player wears "Y", and a number of three digits does not fit.
std::string shirtText(int playerId, int backNumber);

/// Colours that cannot be taken for either team's.
struct Officials {
    Color assistants, ball;

    bool operator==(const Officials&) const = default;
};
Officials officialsFor(Color home, Color away);

/// The picture of the light that falls on a token: the sun, the dusk, or a big stadium's floodlights.
const char* lightOverlay(const std::tm& localTime, int stadiumLevel);

} // namespace kit
