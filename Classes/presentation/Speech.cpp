/*
 * Turns a match event into one line of commentary for the host. say draws a line from the cue's
 * family, gets its wording, fills in names or numbers and passes the result to
 * Commentary::displayStatus, which calls XBridge unless a Silence lives. Names travel twice, as
 * tokens in the text and as values in a JSON object, and memberName supplies both spellings so
 * that they match. The draw depends on lastStatusNo, which is shared by all families.
 */
#include "presentation/Speech.h"

#include "model/JsonText.h"
#include "model/MatchSettings.h"
#include "model/TicList.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "presentation/Commentary.h"
#include "presentation/LiveSpeech.h"
#include "presentation/Narration.h"
#include "startup/XBridge.h"

namespace {

using enum Placeholder;

/// How many `narrate::Silence`s live now.
int silences = 0;

struct Name {
    Placeholder type;
    std::string value;
};

/// A line as the host gets it.
struct Wording {
    std::string text, paramJson;
};

Allegiance allegianceOf(TeamType side) {
    if (side == TeamType::NEUTRAL)
        return Allegiance::NEITHER;
    return MatchSettings::isMyTeam(side) ? Allegiance::MINE : Allegiance::OTHER;
}

const std::string& clubOf(Allegiance side) {
    return MatchSettings::clubNameOf(side == Allegiance::MINE ? MatchSettings::myTeamType
                                                              : MatchSettings::otherTeamType);
}

// Builds the key that joins a token to its value: INCOMING for MINE gives InMyPlayerName. A type
// outside the four cases gives an empty string, which returnParameterType turns into an empty
// token.
std::string memberName(Placeholder type, Allegiance side) {
    const std::string whose = side == Allegiance::MINE ? "My" : "Other";
    switch (type) {
    case TEAM: return whose + "TeamName";
    case PLAYER: return whose + "PlayerName";
    case INCOMING: return "In" + whose + "PlayerName";
    case OUTGOING: return "Out" + whose + "PlayerName";
    }
    return "";
}

// A comma goes before each member but the first, and values are escaped so that a quote in a name
// cannot end the JSON string early. PLAYER with the value Ace for MINE gives
// {"MyPlayerName":"Ace"}.
std::string parameterObject(const std::vector<Name>& names, Allegiance side) {
    std::string members;
    for (const auto& [type, value] : names)
        members += (members.empty() ? "\"" : ",\"") + memberName(type, side) + "\":\"" + jsonEscaped(value) + '"';
    return '{' + members + '}';
}

Wording withName(const std::string& wording, Allegiance side, const Name& name) {
    return {fillTemplate(wording, {Commentary::returnParameterType(name.type, side)}),
            Commentary::convertStringToParameter(name.type, side, name.value)};
}

Wording withNames(const std::string& wording, Allegiance side, const std::vector<Name>& names) {
    std::vector<std::string> tokens;
    tokens.reserve(names.size());
    for (const Name& name : names)
        tokens.push_back(Commentary::returnParameterType(name.type, side));
    return {fillTemplate(wording, tokens), parameterObject(names, side)};
}

Wording fill(const std::string& wording, Form form, const Remark& remark) {
    using std::to_string;
    const Allegiance side = allegianceOf(remark.side);
    const Name club{TEAM, clubOf(side)}, in{INCOMING, remark.incoming}, out{OUTGOING, remark.outgoing};
    // A give-and-go borrows the two tokens of a substitution, the passer's first.
    const Name passer{INCOMING, remark.passer}, receiver{OUTGOING, remark.player};

    switch (form) {
    case Form::PLAIN:
    case Form::PLAIN_FOR_OPPONENTS: break;
    // The wording itself is the third value; penalties of 4 and 3 put "PK score is 4:3, " in front
    // of it.
    case Form::AFTER_SHOOT_OUT_SCORE:
        return {fillTemplate("PK score is %d:%d, %s",
                             {to_string(remark.homePenalties), to_string(remark.awayPenalties), wording})};
    case Form::PLAYER: return withName(wording, side, {PLAYER, remark.player});
    case Form::CLUB: return withName(wording, side, club);
    case Form::PASSER_AND_RECEIVER: return withNames(wording, side, {passer, receiver});
    case Form::CLUB_IN_AND_OUT: return withNames(wording, side, {club, in, out});
    case Form::MATCH_TYPE_AND_NAME:
        return {fillTemplate(wording, {MatchSettings::matchType, MatchSettings::matchName})};
    case Form::MATCH_NAME: return {fillTemplate(wording, {MatchSettings::matchName})};
    case Form::MINUTES: return {fillTemplate(wording, {to_string(remark.minutes)})};
    }
    return {wording};
}

const Line& drawLine(const Family& family) {
    const int count = static_cast<int>(family.lines.size());
    // A family of one line takes index 0 without a draw, because drawVariant needs at least two to
    // choose from.
    return std::data(family.lines)[count > 1 ? drawVariant(count, family.draw) : 0];
}

} // namespace

narrate::Silence::Silence() {
    ++silences;
}

narrate::Silence::~Silence() {
    --silences;
}

int drawVariant(int count, Draw draw) {
    int variant = lastStatusNo;
    // Draws again until the number differs from lastStatusNo. With count 1 and lastStatusNo 0 this
    // would never end; with count 3 and lastStatusNo 5 the first draw is accepted.
    while (variant == lastStatusNo)
        variant = platform::randomBelow(count);
    // Other draws leave lastStatusNo alone, so they avoid the recorded number but may repeat each
    // other.
    if (draw == Draw::RECORDED)
        lastStatusNo = variant;
    return variant;
}

void say(const Remark& remark) {
    const Line& line = drawLine(familyOf(remark.cue));
    // Only the team sent to the host follows this switch; fill still goes by remark.side.
    const TeamType team = line.form == Form::PLAIN_FOR_OPPONENTS ? opponentOf(remark.side) : remark.side;

    Commentary::_liveMent = liveSpeech::createLiveMent(line.key).value_or("");
    const Wording wording = fill(Commentary::_liveMent, line.form, remark);
    Commentary::_liveMentText = wording.text;
    Commentary::displayStatus(true, Commentary::_liveMentText, team, allegianceOf(team), wording.paramJson);
}

std::string Commentary::returnParameterType(Placeholder type, Allegiance side) {
    const std::string name = memberName(type, side);
    return name.empty() ? "" : '{' + name + '}';
}

std::string Commentary::convertStringToParameter(Placeholder type, Allegiance side, const std::string& value) {
    // A missing name falls back to the club: a player becomes the club name plus "player", other
    // types the club name alone. withNames does not come through here and sends empty names as
    // they are.
    const std::string nameless = type == PLAYER ? clubOf(side) + " player" : clubOf(side);
    return parameterObject({{type, value.empty() ? nameless : value}}, side);
}

void Commentary::displayStatus(bool show, const std::string& text, TeamType team, Allegiance side,
                               const std::string& paramJson) {
    // The check comes last, so a silenced remark has still made its draw and updated _liveMent and
    // _liveMentText.
    if (!show || silences > 0)
        return;
    if (text.empty())
        platform::logLine("null string come, %s", StatusNames::convertEnumToStatus(TicList::shownTic()->curr).c_str());
    XBridge::displayStatus2(text, team, static_cast<int>(side), paramJson);
}
