/*
 * Compares the manager's wanted lists with the current ones and writes the differences as JSON
 * text. takeChanges drives it: Reshuffle sets the new formation against the old, and the
 * substitutions it finds become entries and then translate the team indexes in the position and
 * role entries. The current lists take over the wanted ones on the way, so a second call with the
 * same lists finds nothing. The text from commandHead has to stand in front to make a whole
 * object.
 */
#include "management/ChangeCommand.h"

#include "model/Formation.h"
#include "model/JsonText.h"
#include "model/MatchSettings.h"
#include "platform/Log.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

using Formation = std::vector<int>;
using Keys = std::span<const char* const>;

constexpr int MANAGEMENT_COMMAND = 2;
constexpr std::array SUBSTITUTION_KEYS{"out", "in"}, POSITION_KEYS{"player", "position"};
// The order of the keys is the order of the values in a list, and their number is the length that
// isWellFormed asks for: 6 tactics, 13 roles.
constexpr std::array TACTICS_KEYS{"style", "pass", "penet", "def", "offside", "dist"};
constexpr std::array ROLE_KEYS{"cap",    "play",    "target", "acb",    "ca1",     "ca2", "ca3",
                               "f_left", "f_right", "f_long", "c_left", "c_right", "p_1"};

std::string member(const char* key, int value) {
    return std::string("\"") + key + "\": " + std::to_string(value);
}

/// A value that the list lacks goes as nobody's.
std::string teamObject(TeamType team, Keys keys, const std::vector<int>& values) {
    std::string object = "{" + member("team", static_cast<int>(team));
    for (int i = 0; i < std::ssize(keys); ++i)
        object += ", " + member(keys[i], valueAt(values, i, NOBODY));
    return object + "}";
}

void appendEntry(std::string& list, const std::string& entry) {
    // An entry may be several already joined, as returnFormationStr gives them, but not an empty
    // one, which would leave a bare comma in a filled list.
    list += list.empty() ? entry : ", " + entry;
}

/// A list without entries is left out of the command.
std::string listMember(const char* key, const std::string& entries) {
    // The trailing comma relies on takeChanges, which closes with the "ict" member whenever it
    // returns a text.
    return entries.empty() ? "" : std::string("\"") + key + "\": [" + entries + "], ";
}

bool holds(std::span<const int> slots, int id) {
    return std::ranges::find(slots, id) != slots.end();
}

std::span<const int> pitchOf(const Formation& formation) {
    return std::span(formation).first(slot::FIRST_BENCH);
}

std::span<const int> benchOf(const Formation& formation) {
    return std::span(formation).subspan(slot::FIRST_BENCH);
}

int returnIcpIndex(const Squad& squad, int playerId) {
    const int index = squad.indexOf(playerId);
    platform::logLine("player index %d, pn %d", index, playerId);
    return index;
}

/// Team indexes; entries at the same place make one substitution.
struct Substitutions {
    std::vector<int> in, out;

    /// A substitute is named by the index that he is about to take over.
    int indexAfterwards(int index) const {
        // An index below STARTERS skips the search and comes back as it is. From there on, with in
        // {14} and out {3}, 14 becomes 3 and 15 stays 15. A man in `in` without a partner in `out`
        // gives NOBODY.
        for (int i = sizeOf(in) - 1; i >= 0 && index >= STARTERS; --i)
            if (in[i] == index)
                return valueAt(out, i, NOBODY);
        return index;
    }
};

int returnKickerIndex(const Squad& squad, int playerId, const Substitutions& substitutions) {
    return substitutions.indexAfterwards(returnIcpIndex(squad, playerId));
}

/// One formation against the one it replaces.
class Reshuffle {
public:
    Reshuffle(const Formation& before, const Formation& after, const Squad& squad, TeamType team)
        : _before(before), _after(after), _squad(squad), _team(team) {}

    /// Somebody has joined the bench, or left it with nobody taking his seat. Changing seats is no substitution.
    bool hasSubstitutions() const {
        for (int place = slot::FIRST_BENCH; place < slot::COUNT; ++place) {
            // An emptied seat is judged by the man who left it, a filled one by the man who sits
            // there now, each looked up on the bench of the other formation. From {21, 22} to {22,
            // 21} both seats differ but nobody counts; from {21, 22} to {7, 22} player 7 does,
            // unless he is sent off.
            const bool emptied = _after[place] == NOBODY;
            const int player = emptied ? _before[place] : _after[place];
            if (changed(place) && !_squad.isSentOff(player) && !holds(benchOf(emptied ? _after : _before), player))
                return true;
        }
        return false;
    }

    /// Somebody who can still play has come to a new place on the pitch.
    bool hasPositionChanges() const {
        for (int place = 0; place < slot::FIRST_BENCH; ++place)
            if (hasNewcomer(place) && !_squad.isSentOff(_after[place]))
                return true;
        return false;
    }

    Substitutions substitutions() const {
        // Both loops go in slot order, and that order alone makes the pairs: the first newcomer to
        // the bench goes with the first to the pitch. Men who only change seats or places are left
        // out, since the old bench or pitch already holds them.
        Substitutions found;
        for (int place = slot::FIRST_BENCH; place < slot::COUNT; ++place)
            if (hasNewcomer(place) && !holds(benchOf(_before), _after[place]))
                found.out.push_back(returnIcpIndex(_squad, _after[place]));
        for (int place = 0; place < slot::FIRST_BENCH; ++place)
            if (hasNewcomer(place) && isPlayingSlot(place) && !holds(pitchOf(_before), _after[place]))
                found.in.push_back(returnIcpIndex(_squad, _after[place]));
        return found;
    }

    /// An entry for everybody who comes to a new slot from one of the old formation's first `searched`.
    std::string positionEntries(int searched, const Substitutions& substitutions) const {
        std::string entries;
        for (int to = 0; to < slot::FIRST_BENCH; ++to)
            for (int from = 0; from < searched; ++from)
                if (_before[from] == _after[to] && hasNewcomer(to) && isPlayingSlot(to))
                    appendEntry(entries, returnFormationStr(to, from,
                                                            substitutions.indexAfterwards(_squad.indexOf(_after[to]))));
        return entries;
    }

private:
    bool changed(int place) const { return _before[place] != _after[place]; }
    bool hasNewcomer(int place) const { return changed(place) && _after[place] != NOBODY; }
    bool isPlayingSlot(int place) const { return codeOfSlot(place, _after).has_value(); }
    static bool isMiddleOfLine(int place) { return place < slot::FIRST_SENT_OFF && place % slot::PER_LINE == 2; }

    std::string positionEntry(int player, int place) const {
        return teamObject(_team, POSITION_KEYS, {player, codeOfSlot(place, _after).value_or(NOBODY)});
    }

    /// When the middle of a line empties or fills, the two beside it close up or spread out, and get new codes too.
    std::string returnFormationStr(int newSlot, int oldSlot, int player) const {
        std::string entries;
        // A neighbour whose place has changed is left to his own entry as a newcomer. One who
        // stays put takes no part in a substitution, so his index needs no translation.
        const auto adjustNeighbours = [&](int middle) {
            for (const int place : {middle - 1, middle + 1})
                if (!changed(place) && _after[place] != NOBODY)
                    appendEntry(entries, positionEntry(_squad.indexOf(_after[place]), place));
        };
        if (isMiddleOfLine(oldSlot) && _after[oldSlot] == NOBODY)
            adjustNeighbours(oldSlot);
        if (isMiddleOfLine(newSlot) && _before[newSlot] == NOBODY)
            adjustNeighbours(newSlot);
        appendEntry(entries, positionEntry(player, newSlot));
        return entries;
    }

    // These are references, so both formations and the squad must outlive the object, and the old
    // formation must not be overwritten while it is in use.
    const Formation &_before, &_after;
    const Squad& _squad;
    TeamType _team;
};

std::string substitutionEntries(const Substitutions& substitutions, TeamType team) {
    std::string entries;
    // The loop runs over those who come in: one without a partner goes with NOBODY as his "out",
    // and a surplus man in `out` gets no entry.
    for (int i = 0; i < sizeOf(substitutions.in); ++i)
        appendEntry(entries,
                    teamObject(team, SUBSTITUTION_KEYS, {valueAt(substitutions.out, i, NOBODY), substitutions.in[i]}));
    return entries;
}

std::string rolesMember(const std::vector<int>& holders, const Squad& squad, TeamType team,
                        const Substitutions& substitutions) {
    std::vector<int> indexes;
    indexes.reserve(holders.size());
    // The ids become team indexes as they will be after the substitutions, so a substitute who
    // gets a role in the same command goes by the index of the man he replaces.
    for (const int id : holders)
        indexes.push_back(returnKickerIndex(squad, id, substitutions));
    return "\"ick\": " + teamObject(team, ROLE_KEYS, indexes) + ", ";
}

/// True when the list has changed.
bool take(std::vector<int>& current, const std::vector<int>& wanted) {
    if (wanted.empty() || wanted == current)
        return false;
    current = wanted;
    return true;
}

} // namespace

bool isWellFormed(const TeamSheet& sheet, const Squad& squad) {
    const auto fits = [](const std::vector<int>& list, std::size_t length) {
        return list.empty() || list.size() == length;
    };
    const auto isKnown = [&](int id) { return id == NOBODY || squad.indexOf(id) != NOBODY; };
    return fits(sheet.formation, slot::COUNT) && fits(sheet.tactics, TACTICS_KEYS.size()) &&
           fits(sheet.roles, ROLE_KEYS.size()) && std::ranges::all_of(sheet.formation, isKnown);
}

std::optional<std::string> takeChanges(TeamSheet& current, const TeamSheet& wanted, const Squad& squad, TeamType team) {
    // An empty wanted formation makes the current one be compared with itself, so nothing differs
    // and the empty list is never taken over.
    const Reshuffle reshuffle(current.formation, wanted.formation.empty() ? current.formation : wanted.formation, squad,
                              team);
    const bool substituting = reshuffle.hasSubstitutions();
    const bool reshuffled = substituting || reshuffle.hasPositionChanges();
    const Substitutions substitutions = substituting ? reshuffle.substitutions() : Substitutions{};

    std::string text;
    if (reshuffled) {
        text += listMember("icp", substitutionEntries(substitutions, team));
        // Substitutes come from the bench, so with a substitution the old formation is searched to
        // its end; otherwise the pitch is enough.
        text +=
            listMember("icl", reshuffle.positionEntries(substituting ? slot::COUNT : slot::FIRST_BENCH, substitutions));
        // This waits until the entries are built, since the reshuffle reads the old formation
        // through its reference to this very list.
        current.formation = wanted.formation;
    }
    // Both lists are taken before either result is tested; joined by || the second would be
    // skipped once the first had changed.
    const bool newRoles = take(current.roles, wanted.roles), newTactics = take(current.tactics, wanted.tactics);
    if (newRoles)
        text += rolesMember(current.roles, squad, team, substitutions);
    if (!reshuffled && !newRoles && !newTactics)
        return std::nullopt;
    // The server gets the tactics with every change.
    return text + "\"ict\": " + teamObject(team, TACTICS_KEYS, current.tactics) + "}";
}

std::string commandHead(const std::string& loginKey, int shownTic) {
    // The brace stays open here; the text from takeChanges closes it.
    return "{" + member("command", MANAGEMENT_COMMAND) + R"(, "authKey": ")" + jsonEscaped(loginKey) + "\", " +
           member("gameno", MatchSettings::matchNo) + ", " + member("leagueType", MatchSettings::leagueType) + ", " +
           member("lastTic", shownTic) + ", ";
}
