/*
 * Picks colours, shirt text and light overlay by fixed thresholds, and keeps no state. The
 * officials' colours depend first on whether a shirt is reddish, then on whether one is black, and
 * last on how the two meet.
 */
#include "playback/Kits.h"

namespace kit {
namespace {

constexpr Color NEAR_BLACK{25, 25, 25}, RED{255, 0, 0}, YELLOW{255, 255, 0}, ORANGE{255, 100, 65};

bool isReddish(Color shirt) {
    // The blue test leaves out white, {255, 255, 255}.
    return shirt.r >= 200 && shirt.b != 255;
}

/// The black among the shirts that the host offers.
bool isBlack(Color shirt) {
    return shirt.r == 26;
}

Color ballBesideDarkAssistants(Color home, Color away) {
    const auto eitherGreenIs = [&](int green) { return home.g == green || away.g == green; };
    if (!eitherGreenIs(255))
        return platform::WHITE;
    return eitherGreenIs(249) || eitherGreenIs(164) ? ORANGE : YELLOW;
}

} // namespace

Color fromHex(int rgb) {
    // Each cast keeps the low eight bits: 0xFF6441 shifted by 8 is 0xFF64, which becomes 0x64, so
    // the colour is {255, 100, 65}.
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

Color numberColour(Color shirt) {
    return shirt.g >= 164 ? DARK_GREY : platform::WHITE;
}

std::string shirtText(int playerId, int backNumber) {
    if (playerId <= 0)
        return "Y";
    return backNumber > 99 ? "00" : std::to_string(backNumber);
}

Officials officialsFor(Color home, Color away) {
    if (!isReddish(home) && !isReddish(away))
        return {GOLD, YELLOW};
    if (!isBlack(home) && !isBlack(away))
        return {NEAR_BLACK, ballBesideDarkAssistants(home, away)};
    // No shirt counts as both reddish and black, so here one side wears each.
    const bool blackAgainstPureRed = (isBlack(home) && away.g == 0) || (isBlack(away) && home.g == 0);
    return blackAgainstPureRed ? Officials{GOLD, YELLOW} : Officials{RED, ORANGE};
}

const char* lightOverlay(const std::tm& localTime, int stadiumLevel) {
    // `tm_mon` counts from 0. At 16:30 it is still day in July, but not in January.
    constexpr int MARCH = 2, DECEMBER = 11, FIRST_FLOODLIT_LEVEL = 4;
    const bool winter = localTime.tm_mon <= MARCH || localTime.tm_mon == DECEMBER;
    if (localTime.tm_hour >= 8 && localTime.tm_hour < (winter ? 16 : 17))
        return "player_Tx_64_basic.png";
    return stadiumLevel < FIRST_FLOODLIT_LEVEL ? "player_Tx_64_pm.png" : "player_Tx_64_night.png";
}

} // namespace kit
