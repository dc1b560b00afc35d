/*
 * Maps events outside the run of play to cues and hands each to say with the side, names or
 * numbers that its line may need. The wording is chosen elsewhere, by the cue's family in the
 * script. Only newMatch touches the remembered variant directly.
 */
#include "presentation/Narration.h"

#include "model/MatchSettings.h"
#include "model/Squads.h"
#include "presentation/Speech.h"

namespace {

using enum Cue;

// The comparison is strict, so round 28 is the first to get the extra line.
constexpr int LAST_ROUND_BEFORE_RUN_IN = 27;
constexpr int LEAGUE_CUP_FINAL_ROUND = 5, CLUB_CUP_FINAL_ROUND = 8;
constexpr int INTERNATIONAL_FIRST_ROUND = 0, INTERNATIONAL_FINAL_ROUND = 4;

/// Friendlies and the like get no introduction.
std::vector<Cue> introduction(int leagueType, int round) {
    switch (leagueType) {
    case league::LEAGUE:
        if (round > LAST_ROUND_BEFORE_RUN_IN)
            return {LEAGUE_MATCH, LEAGUE_RUN_IN};
        return {LEAGUE_MATCH};
    case league::LEAGUE_CUP: return {round == LEAGUE_CUP_FINAL_ROUND ? LEAGUE_CUP_FINAL : LEAGUE_CUP_TIE};
    case league::INTERNATIONAL_CUP_A:
    case league::INTERNATIONAL_CUP_B:
        // The opener is tested first because it has a line of its own, unlike the first rounds of
        // the other cups.
        if (round == INTERNATIONAL_FIRST_ROUND)
            return {INTERNATIONAL_OPENER};
        return {round == INTERNATIONAL_FINAL_ROUND ? INTERNATIONAL_FINAL : INTERNATIONAL_TIE};
    case league::CLUB_CUP: return {round == CLUB_CUP_FINAL_ROUND ? CLUB_CUP_FINAL : CLUB_CUP_TIE};
    default: return {};
    }
}

// The man credited is the one on the ball in this tic, so the tic must be one in which the ball
// has already changed hands.
void creditBallWinner(Cue cue, const tic& now) {
    say({cue, now.attack, Squads::squadOf(now.attack).name(now.bi)});
}

} // namespace

void narrate::newMatch() {
    lastStatusNo = 0;
}

void narrate::kickOff() {
    // The list may be empty, and then nothing is said; a league match in round 30 gets two lines,
    // the general one first.
    for (const Cue cue : introduction(MatchSettings::leagueType, MatchSettings::roundno))
        say({cue});
}

void narrate::addedTime(int half, int minutes) {
    // Any half other than 0 is announced as the second.
    say({.cue = half == 0 ? FIRST_HALF_ADDED_TIME : SECOND_HALF_ADDED_TIME, .minutes = minutes});
}

void narrate::finalWhistle() {
    say({FULL_TIME});
}

void narrate::finalWhistleAfterShootOut(int homeGoals, int awayGoals) {
    say({.cue = SHOOT_OUT_OVER, .homePenalties = homeGoals, .awayPenalties = awayGoals});
}

void narrate::stoppage(std::span<const Cue> cues, TeamType offenders, const std::string& offender) {
    // The cues are spoken in the caller's order, all about the same man.
    for (const Cue cue : cues)
        say({cue, offenders, offender});
}

void narrate::tackle(const tic& now) {
    creditBallWinner(TACKLE, now);
}

void narrate::block(const tic& now) {
    creditBallWinner(BLOCK, now);
}

void narrate::injury(TeamType side, const std::string& name) {
    say({INJURY, side, name});
}

void narrate::substitution(TeamType side, const std::string& inName, const std::string& outName) {
    say({.cue = SUBSTITUTION, .side = side, .incoming = inName, .outgoing = outName});
}
