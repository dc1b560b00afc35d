/*
 * Turns a match into the JSON text a client reads, turns a client's JSON back into a command, and
 * packs text into length-prefixed zlib frames. On the way out, setupReply and ticPacket drive the
 * Json writer, whose call-backs nest as the objects do, and framed puts a header before the
 * deflated text. On the way in, inflated unpacks a body and parseCommand reads JSON with look-ups
 * that yield nothing when a member is absent or of the wrong type. Key tables and value arrays are
 * matched by position, so both must keep the same order.
 */
#include "standins/server/Wire.h"

#include <rapidjson/document.h>
#include <rapidjson/writer.h>
#include <zlib.h>

#include <span>

namespace standin {
namespace {

constexpr int SUCCESS = 100;
constexpr int WHOLE_MATCH = 100;

// Tactics and roles have one set of names in a set-up reply, and another in tics and commands.
constexpr const char* SETUP_TACTICS[] = {"teamStyle", "pass", "penetration", "defence", "offsideTrap", "distance"};
constexpr const char* SETUP_ROLES[] = {"captain",         "playMaker",      "targetMan",        "aggressiveCB",
                                       "counterAttack1",  "counterAttack2", "counterAttack3",   "freeKickerLeft",
                                       "freeKickerRight", "freeKickerLong", "cornerKickerLeft", "cornerKickerRight",
                                       "penaltyKicker"};
// These names serve both for writing tics and for reading commands, so a changed key changes both
// directions at once.
constexpr const char* TACTICS[] = {"style", "pass", "penet", "def", "offside", "dist"};
constexpr const char* ROLES[] = {"cap",    "play",    "target", "acb",    "ca1",     "ca2", "ca3",
                                 "f_left", "f_right", "f_long", "c_left", "c_right", "p_1"};
constexpr const char* SKILLS[] = {"a1", "a2", "a3", "a4", "t1", "t2", "t3", "t4", "m1", "m2", "m3", "m4",
                                  "p1", "p2", "p3", "p4", "d1", "d2", "d3", "d4", "g1", "g2", "g3", "g4"};
constexpr const char* CATEGORIES[] = {"ST", "LWF", "RWF", "CAM", "LWM", "RWM", "CM", "LM",
                                      "RM", "CDM", "LWB", "RWB", "CB",  "LB",  "RB", "GK"};

/// Writes one JSON object, whose nested parts are written by call-backs.
class Json {
public:
    // The call-back fills the root object. The text is then copied out by length, before the local
    // writer and its buffer go away.
    static std::string of(const auto& members) {
        Json json;
        json.object([&] { members(json); });
        return {json._buffer.GetString(), json._buffer.GetSize()};
    }

    void put(const char* key, std::int64_t number) {
        _writer.Key(key);
        put(number);
    }
    void put(const char* key, std::string_view text) {
        _writer.Key(key);
        _writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    }
    // A scoped enum does not convert to an integer by itself, so a side has its own overload: Home
    // goes out as 0 and Away as 1.
    void put(const char* key, Side side) { put(key, static_cast<int>(side)); }
    void put(const char* key, Cell cell) {
        object(key, [&] {
            put("x", cell.x);
            put("y", cell.y);
        });
    }
    // The keys set the number of rounds, so `numbers` must be at least as long as `keys`.
    void put(std::span<const char* const> keys, std::span<const int> numbers) {
        for (std::size_t i = 0; i < keys.size(); ++i)
            put(keys[i], numbers[i]);
    }
    void put(std::int64_t number) { _writer.Int64(number); }

    void object(const auto& members) {
        _writer.StartObject();
        members();
        _writer.EndObject();
    }
    void object(const char* key, const auto& members) {
        _writer.Key(key);
        object(members);
    }
    void array(const char* key, const auto& items, const auto& element) {
        _writer.Key(key);
        _writer.StartArray();
        for (const auto& item : items)
            element(item);
        _writer.EndArray();
    }
    void objects(const char* key, const auto& items, const auto& members) {
        array(key, items, [&](const auto& item) { object([&] { members(item); }); });
    }

private:
    // Must stay declared before the writer, which takes a reference to it when it is built.
    rapidjson::StringBuffer _buffer;
    rapidjson::Writer<rapidjson::StringBuffer> _writer{_buffer};
};

void putPlayer(Json& json, const Player& player) {
    json.put("no", player.id);
    json.put("level", player.level);
    json.put("pic", player.picture);
    json.put("name", player.name);
    json.put("overall", player.overall);
    json.put("cost", player.cost);
    json.put("mainPosition", player.mainPosition);
    json.put("position", player.position);
    json.put("bn", player.shirtNumber);
    json.put("health", player.health);
    json.put("condition", player.condition);
    json.put(SKILLS, player.skills);
    // The grades are one string with a character for each category, in table order: the character
    // at index 2 goes out under "RWF".
    for (std::size_t i = 0; i < std::size(CATEGORIES); ++i)
        json.put(CATEGORIES[i], std::string_view(player.grades).substr(i, 1));
    json.put("injury", player.injured ? 1 : 0);
    json.put("footType", player.footType);
}

void putSquad(Json& json, const Squad& squad, const char* playersKey, const char* teamColorsKey) {
    json.objects(playersKey, squad.players, [&](const Player& player) { putPlayer(json, player); });
    // The colours form a list of their own, in squad order, so entry i belongs to player i of the
    // list above.
    json.array(teamColorsKey, squad.players, [&](const Player& player) { json.put(player.teamColor); });
}

/// A set-up reply names the role holders by id. A youth player has none, so his jobs read as nobody's.
Roles roleIds(const Squad& squad) {
    Roles ids = squad.roles;
    for (int& holder : ids) {
        // The range test comes first, so that NOBODY (-1) or an index past the squad is never used
        // to look up a player.
        const bool known = holder >= 0 && holder < std::ssize(squad.players) && squad.players[holder].id != 0;
        holder = known ? squad.players[holder].id : NOBODY;
    }
    return ids;
}

// All four parts are written even when nothing changed: absent tactics or roles give an empty
// object, and absent moves or swaps an empty array. The team is repeated inside each block and
// entry, because the parts have no common parent to hold it.
void putChange(Json& json, const Change& change) {
    const auto putBlock = [&](const char* key, const auto& names, const auto& values) {
        json.object(key, [&] {
            if (values) {
                json.put("team", change.side);
                json.put(names, *values);
            }
        });
    };
    putBlock("ict", TACTICS, change.tactics);
    putBlock("ick", ROLES, change.roles);
    json.objects("icl", change.positions, [&](const PositionChange& move) {
        json.put("team", change.side);
        json.put("player", move.player);
        json.put("position", move.position);
    });
    json.objects("icp", change.substitutions, [&](const Substitution& swap) {
        json.put("team", change.side);
        json.put("in", swap.in);
        json.put("out", swap.out);
    });
}

void putTic(Json& json, const Tic& tic) {
    json.put("ball", tic.ball);
    json.put("prev", nameOf(tic.prev));
    json.put("next", nameOf(tic.next));
    json.put("curr", nameOf(tic.curr));
    json.put("attack", tic.attack == Side::Home ? "HOME" : "AWAY");
    json.put("bi", tic.bi);
    json.put("di", tic.di);
    json.put("hts", tic.spirit.home);
    json.put("ats", tic.spirit.away);
    json.object("injury", [&] {
        if (tic.injury) {
            json.put("team", tic.injury->side);
            json.put("ipi", tic.injury->index);
        }
    });
    // A tic without a change passes a default one, so its four parts are present but empty.
    putChange(json, tic.change.value_or(Change{}));
    const auto putPlacing = [&](const Placing& placing) {
        json.put("p", placing.position);
        json.put("c", placing.cell);
    };
    json.objects("away", tic.players.away, putPlacing);
    json.objects("home", tic.players.home, putPlacing);
}

using rapidjson::Value;

/// A null value when there is no such member.
const Value& memberOf(const Value& object, const char* key) {
    // The function returns a reference, so the null value has to outlive the call. It also lets
    // look-ups be chained: when "ict" is absent, asking the result for "team" again gives null
    // instead of failing.
    static const Value missing;
    if (!object.IsObject())
        return missing;
    const auto member = object.FindMember(key);
    return member == object.MemberEnd() ? missing : member->value;
}

// A string, a fraction or a number too large for a 32-bit int counts as absent.
std::optional<int> integerOf(const Value& object, const char* key) {
    const Value& member = memberOf(object, key);
    return member.IsInt() ? std::optional(member.GetInt()) : std::nullopt;
}

/// Nothing unless every one of the members is an integer.
template <std::size_t N>
std::optional<std::array<int, N>> integersOf(const Value& object, const char* const (&keys)[N]) {
    // N comes from the key table, so the result has one number for each key, in key order.
    std::array<int, N> numbers{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::optional<int> number = integerOf(object, keys[i]);
        if (!number)
            return std::nullopt;
        numbers[i] = *number;
    }
    return numbers;
}

// Entry is filled in the order of the two keys, which must therefore follow its field order: "out"
// before "in" for a Substitution. A bad item is dropped alone: {"out":3,"in":12} followed by
// {"out":4} gives the single entry {3, 12}.
template <typename Entry>
std::vector<Entry> entriesOf(const Value& list, const char* first, const char* second) {
    std::vector<Entry> entries;
    if (list.IsArray())
        for (const Value& item : list.GetArray())
            if (const auto numbers = integersOf(item, {first, second}))
                entries.push_back({numbers->front(), numbers->back()});
    return entries;
}

} // namespace

std::string setupReply(const Match& match, const Venue& venue) {
    // The reply is written from one manager's point of view: only his own squad comes with
    // formation, tactics and roles, while the opponent's gives just players and colours.
    const Squad& mine = match.squads[match.options.managedSide];
    return Json::of([&](Json& json) {
        json.put("resultCode", SUCCESS);
        json.object("resultData", [&] {
            json.put("stadiumLevel", match.stadiumLevel);
            json.put("gameno", venue.gameNumber);
            json.put("startdt", venue.startTime);
            json.object("server", [&] {
                json.put("ip", venue.ip);
                json.put("port", venue.port);
            });
            json.object("tactics", [&] {
                json.put("formation", mine.formation);
                json.put(SETUP_TACTICS, mine.tactics);
                json.put(SETUP_ROLES, roleIds(mine));
            });
            putSquad(json, mine, "players", "teamColorUpMy");
            putSquad(json, match.squads[opponentOf(match.options.managedSide)], "otherPlayers", "teamColorUpOther");
        });
    });
}

std::string ticPacket(const std::vector<Tic>& tics) {
    return Json::of([&](Json& json) {
        json.put("command", WHOLE_MATCH);
        json.objects("tics", tics, [&](const Tic& tic) { putTic(json, tic); });
    });
}

std::string deflated(std::string_view text) {
    // compressBound is the upper limit for this input length. compress then overwrites `size` with
    // the length really used, and the resize cuts off the unused tail.
    uLongf size = compressBound(text.size());
    std::string body(size, '\0');
    compress(reinterpret_cast<Bytef*>(body.data()), &size, reinterpret_cast<const Bytef*>(text.data()), text.size());
    body.resize(size);
    return body;
}

std::optional<std::string> inflated(std::string_view body) {
    // The stream does not tell the length of its text, so the room is guessed and made four times
    // larger after each overflow: a body of 100 bytes gets 1,664 bytes, then 6,656.
    for (uLongf capacity = 16 * body.size() + 64;; capacity *= 4) {
        std::string text(capacity, '\0');
        // Set anew in each round, because uncompress replaces it with the number of bytes written.
        uLongf size = capacity;
        const int result = uncompress(reinterpret_cast<Bytef*>(text.data()), &size,
                                      reinterpret_cast<const Bytef*>(body.data()), body.size());
        if (result == Z_OK)
            return text.substr(0, size);
        // Only a completely filled buffer is a reason to try again. With room left over, the input
        // itself ended too early, and a larger buffer would not help.
        if (result != Z_BUF_ERROR || size < capacity)
            return std::nullopt;
    }
}

// Each cast keeps the lowest eight bits of the shifted value, highest byte first: a length of 300
// becomes 0, 0, 1, 44.
std::string frameHeader(std::uint32_t length) {
    return {static_cast<char>(length >> 24), static_cast<char>(length >> 16), static_cast<char>(length >> 8),
            static_cast<char>(length)};
}

std::string framed(std::string_view text) {
    const std::string body = deflated(text);
    // The length counts the deflated bytes, without the four of the header.
    return frameHeader(body.size()) + body;
}

std::optional<Command> parseCommand(std::string_view text) {
    rapidjson::Document command;
    // The iterative parser keeps its nesting in memory of its own rather than on the call stack,
    // so deeply nested text does not lead to deep recursion.
    if (command.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size()).HasParseError())
        return std::nullopt;
    const std::optional<int> kind = integerOf(command, "command");
    if (kind == static_cast<int>(Command::Kind::Login))
        return Command{Command::Kind::Login};

    // Every management command carries the tactics, and with them the team.
    const std::optional<int> lastTic = integerOf(command, "lastTic");
    const std::optional<int> team = integerOf(memberOf(command, "ict"), "team");
    // An empty optional is unequal to any number, so an absent command or team is refused here
    // like a wrong one. The team must be known to be 0 or 1 before it is cast to a Side.
    if (kind != static_cast<int>(Command::Kind::Management) || !lastTic || (team != 0 && team != 1))
        return std::nullopt;
    // The values follow the field order of Command and Change. Tactics or roles with one bad
    // number are dropped whole, while the rest of the change is kept.
    return Command{Command::Kind::Management,
                   *lastTic,
                   {static_cast<Side>(*team), entriesOf<Substitution>(memberOf(command, "icp"), "out", "in"),
                    entriesOf<PositionChange>(memberOf(command, "icl"), "player", "position"),
                    integersOf(memberOf(command, "ict"), TACTICS), integersOf(memberOf(command, "ick"), ROLES)}};
}

} // namespace standin
