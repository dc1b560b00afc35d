/*
 * Builds the web server's request URLs from the match settings, and masks the login key in text
 * bound for the log. The key goes in as the first parameter, after the question mark, and the
 * others follow with an ampersand, so a URL has to start from `serviceUrl`. The settings are read
 * at each call, so they must be in place before a URL is asked for.
 */
#include "startup/WebRequests.h"

#include "model/MatchSettings.h"

#include <cstdio>

namespace {

constexpr std::string_view KEY_PARAMETER = "?authKey=", MASK = "***";

bool wouldChangeTheRequest(unsigned char character) {
    return character <= ' ' || character > '~' || character == '&' || character == '#';
}

/// Keys are often encoded already, so everything harmless goes out as it came, a percent sign included.
std::string encodedLoginKey() {
    std::string encoded;
    // Unsigned, so that a byte such as 0xE9 prints as %E9 and is not widened as a negative number;
    // with its terminator that just fills `piece`.
    for (const unsigned char character : MatchSettings::loginKey) {
        char piece[4];
        std::snprintf(piece, sizeof piece, wouldChangeTheRequest(character) ? "%%%02X" : "%c", character);
        encoded += piece;
    }
    return encoded;
}

std::string serviceUrl(const char* service) {
    return ("http://" + MatchSettings::settingServerUrl + "/services/" + service).append(KEY_PARAMETER) +
           encodedLoginKey();
}

std::string parameter(const char* name, int value) {
    return std::string("&") + name + "=" + std::to_string(value);
}

std::string matchUrl(const char* service, const char* matchParameter = "gameno") {
    return serviceUrl(service) + parameter("leagueType", MatchSettings::leagueType) +
           parameter(matchParameter, MatchSettings::matchNo);
}

} // namespace

std::optional<std::string> liveSetupUrl() {
    const int type = MatchSettings::leagueType;
    if (type <= league::CLUB_CUP || type == league::FRIENDLY)
        return matchUrl("play/getServer");
    // Such a match has no number yet: the host names the opponent in its place.
    if (type == league::PVP_A || type == league::PVP_B)
        return matchUrl("play/getServerForPvp", "otherUserno");
    if (type == league::OWN_TOURNAMENT)
        return serviceUrl("play/getServerForMyTournament") + parameter("gameno", MatchSettings::matchNo) +
               "&retryYN=" + (MatchSettings::m_bMyTournamentRetry ? "Y" : "N");
    return std::nullopt;
}

std::string replaySetupUrl() {
    return matchUrl("replay/getServer");
}

std::string replayTicsUrl() {
    return matchUrl("replay/getTics");
}

// The URL must contain the key parameter. The mask covers what lies between it and the next
// ampersand: "?authKey=ab&gameno=7" becomes "?authKey=***&gameno=7".
std::string urlWithoutLoginKey(std::string url) {
    const std::size_t key = url.find(KEY_PARAMETER) + KEY_PARAMETER.size();
    return url.replace(key, url.find('&', key) - key, MASK);
}

std::string textWithoutLoginKey(std::string text) {
    const std::string& key = MatchSettings::loginKey;
    // An empty key would be found at every position, and the loop below would insert masks without
    // end.
    if (key.empty())
        return text;
    // The search resumes behind the mask, so a key that itself occurs in the mask, such as a
    // single asterisk, is not found there again.
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + MASK.size()))
        text.replace(at, key.size(), MASK);
    return text;
}
