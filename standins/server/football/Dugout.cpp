/*
 * Picks the moment for a substitution, the man who goes off and the reserve who comes on. The
 * constructor fills the bench and draws the planned tics, and decide() uses up one plan and one
 * reserve for each change that it returns. No plan is added later, so their number caps the
 * changes.
 */
#include "standins/server/football/Dugout.h"

#include "standins/server/football/Position.h"

namespace standin {
namespace {

/// The board of the last change has to come down before the next goes up.
constexpr int TICS_BETWEEN_CHANGES = 8;
constexpr int BOLDEST = 2;

// One step of advance weighs as much as 60 of lane, so the lane matters mostly between reserves of
// like advance.
double difference(int position, int other) {
    const Position a = positionOf(position);
    const Position b = positionOf(other);
    return 30 * std::abs(a.advance - b.advance) + std::abs(a.lane - b.lane) / 2;
}

bool isBoardUp(const std::vector<Tic>& tics) {
    // Early on there are fewer than eight tics, and without the minimum the range would start
    // before the vector does.
    const auto recent = std::min<std::ptrdiff_t>(TICS_BETWEEN_CHANGES, std::ssize(tics));
    return std::any_of(tics.end() - recent, tics.end(), [](const Tic& tic) { return tic.change.has_value(); });
}

} // namespace

Dugout::Dugout(Side side, const Squad& squad, unsigned seed) : _side(side), _dice(seed, Dice::Stream::Dugout) {
    for (int index = STARTERS; index < SQUAD_SIZE; ++index)
        if (squad.players[index].position != NO_POSITION)
            _bench.push_back({index, squad.players[index].position});
    // The latest tic is pushed first, so that back() is the next one due: 318, 280, 240 is used up
    // from the right.
    if (_dice.chance(0.7))
        _plans.push_back(_dice.between(305, 330));
    _plans.push_back(_dice.between(265, 295));
    _plans.push_back(_dice.between(220, 255));
}

std::optional<Change> Dugout::decide(const Field& field) {
    if (_plans.empty() || isBoardUp(field.tics()))
        return std::nullopt;
    const Lineup& lineup = field.lineups[_side];
    std::vector<int> starters = lineup.outfield();
    std::erase_if(starters, [&](int index) { return lineup.members[index].substitute; });
    const auto injured = std::ranges::find_if(starters, [&](int index) { return lineup.members[index].injured; });
    if (injured == starters.end() && std::ssize(field.tics()) < _plans.back())
        return std::nullopt;
    // An injury uses up the next plan too, so it brings a change forward and does not add one.
    _plans.pop_back();

    const int out = injured != starters.end() ? *injured : _dice.anyOf(starters);
    const int position = lineup.members[out].position;
    const auto in = std::ranges::min_element(
        _bench, {}, [&](const Reserve& reserve) { return difference(reserve.position, position); });
    Change change{_side, {{out, in->index}}, {{out, position}}};
    _bench.erase(in);

    if (field.goals[_side] < field.goals[opponentOf(_side)]) {
        change.tactics = lineup.tactics;
        (*change.tactics)[STYLE] = (*change.tactics)[DEFENCE_LINE] = BOLDEST;
    }
    return change;
}

} // namespace standin
