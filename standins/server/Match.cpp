#include "standins/server/Match.h"

#include "standins/server/football/Dugout.h"
#include "standins/server/football/Moves.h"

#include <span>
#include <stdexcept>

namespace standin {
namespace {

using enum Status;

struct Period {
    Status end;
    /// The tic at which time is up. At fifteen seconds a tic, the viewer's clock expects the whistle soon after.
    int fullTime;
    Side kicksOff;
    /// In a match that is to go the distance, the sides must be level at its end.
    bool decisive;
};

constexpr Period PERIODS[] = {
    {END_FIRST_HALF, 180, Side::Home, false},
    {END_SECOND_HALF, 362, Side::Away, true},
    {END_EXTRA_FIRST_HALF, 422, Side::Home, false},
    {END_EXTRA_SECOND_HALF, 482, Side::Away, true},
};

/// How many tics past time the referee lets a promising attack run.
constexpr int LAST_ATTACK = 5;
/// How many tics before time a side that needs an equaliser starts to get it.
constexpr int LATE_SURGE = 35;

bool isDangerous(Cell ball) {
    return ball.x > 40;
}

Phase playOn(Field& field, Phase phase) {
    switch (phase.situation) {
    case Situation::KickOff: return kickOff(field, phase.who.side);
    case Situation::KeeperHasBall: return distribute(field, phase.who);
    case Situation::GoalKick: return goalKick(field, phase.who);
    case Situation::ThrowIn: return throwIn(field, phase.who.side);
    case Situation::Corner: return corner(field, phase.who.side);
    case Situation::OpenPlay: break;
    }
    return openPlay(field, phase.who);
}

/// Runs a match: keeps the time, lets the managers make their changes, and sees to it that a cup tie stays level.
class Referee {
public:
    Referee(const Match& match, std::span<const Instruction> instructions)
        : _goesTheDistance(match.options.extraTime), _field(match.squads, match.options.seed),
          _opponent(opponentOf(match.options.managedSide), match.squads[opponentOf(match.options.managedSide)],
                    match.options.seed),
          _instructions(instructions) {}

    std::vector<Tic> playMatch() {
        for (const Period& period : std::span(PERIODS).first(_goesTheDistance ? 4 : 2)) {
            if (now() > 0)
                _field.changeEnds();
            playPeriod(period);
        }
        if (_goesTheDistance)
            shootOut(_field);
        whistle(GAME_END);
        return _field.tics();
    }

private:
    int now() const { return static_cast<int>(_field.tics().size()); }

    void playPeriod(const Period& period) {
        const int timeUp = period.fullTime + _field.dice.between(0, 3);
        Phase phase{Situation::KickOff, {period.kicksOff}};
        while (true) {
            _field.viewFrom(phase.who.side);
            if (mayEnd(period, phase, now() - timeUp))
                break;
            if (_goesTheDistance)
                keepItClose(period.decisive && now() > timeUp - LATE_SURGE);
            if (allowsChange(phase))
                if (const std::optional<Change> change = nextChange())
                    interrupt(phase, *change);
            phase = playOn(_field, phase);
        }
        whistle(period.end);
    }

    bool mayEnd(const Period& period, Phase phase, int ticsOver) const {
        if (_goesTheDistance && period.decisive && _field.goals.home != _field.goals.away)
            return false;
        if (phase.situation == Situation::KickOff || phase.situation == Situation::KeeperHasBall)
            return false;
        return ticsOver >= (isDangerous(_field.ball()) ? LAST_ATTACK : 0);
    }

    /// Nobody goes two ahead; late on, the side behind equalises and nobody else scores.
    void keepItClose(bool late) {
        for (const Side side : {Side::Home, Side::Away}) {
            const int lead = _field.goals[side] - _field.goals[opponentOf(side)];
            if (lead < 0)
                _field.fate[side] = late ? Fate::MustScore : Fate::Open;
            else
                _field.fate[side] = late || lead > 0 ? Fate::MustNotScore : Fate::Open;
        }
    }

    /// In a lull of open play, or once a miss has flown out. A viewer only stops a ball that rolls out of play when the
    /// very next tic is the restart.
    bool allowsChange(Phase phase) const {
        if (phase.situation == Situation::GoalKick)
            return _field.last() != CONNECT_GOAL_LINE_OUT;
        return phase.situation == Situation::OpenPlay && _field.ball().x < EDGE_OF_BOX - 2;
    }

    std::optional<Change> nextChange() {
        if (_instructions.empty() || now() < _instructions.front().notBefore)
            return _opponent.decide(_field);
        const Change& change = _instructions.front().change;
        _instructions = _instructions.subspan(1);
        return change;
    }

    void interrupt(Phase phase, const Change& wish) {
        const Change change = _field.lineups[wish.side].apply(wish);
        const bool inPlay = phase.situation == Situation::OpenPlay;
        const Cell ball = inPlay ? _field.ball() + Cell{1, 0} : goalKickSpot(_field.ball());
        const Pattern pattern = inPlay ? Pattern::AroundBall : Pattern::KeepersKick;
        _field.play({INTERRUPT_PLAY, phase.who, ball, NOBODY, {{phase.who, ball}}, WALK, pattern}).change = change;
    }

    void whistle(Status status) {
        const Tic& last = _field.tics().back();
        _field.play({status, {last.attack, last.bi}, _field.ball(), NOBODY, {}, STAND});
    }

    bool _goesTheDistance;
    Field _field;
    Dugout _opponent;
    std::span<const Instruction> _instructions;
};

} // namespace

int Match::find(Status status, int from) const {
    for (int index = std::max(from, 0); index < std::ssize(tics); ++index)
        if (tics[index].curr == status)
            return index;
    return -1;
}

int Match::goals(Side side) const {
    return static_cast<int>(
        std::ranges::count_if(tics, [&](const Tic& tic) { return tic.curr == CONNECT_GOAL_IN && tic.attack == side; }));
}

Match generateMatch(const MatchOptions& options, const std::vector<Instruction>& instructions) {
    constexpr unsigned STADIUM_LEVELS = 7;
    Match match{options, generateSquads(options.seed, options.koreanNames),
                static_cast<int>(options.seed % STADIUM_LEVELS)};
    match.tics = Referee(match, instructions).playMatch();
    return match;
}

Match matchWith(Status status) {
    for (const MatchOptions& options : NAMED_MATCHES)
        if (Match match = generateMatch(options); match.find(status) >= 0)
            return match;
    throw std::invalid_argument("no named match holds status " + std::to_string(codeOf(status)));
}

} // namespace standin
