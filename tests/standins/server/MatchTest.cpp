/*
 * Runs the match generator over ranges of seeds and over the named matches, and checks what comes
 * out tic by tic. Most tests put a whole match through breachesOfTheLaws() or tally the status in
 * Tic::curr. The Instructions tests generate the same match twice, once plain and once with a
 * change requested from a given tic, and compare the two. That works because equal options give
 * equal tics, so a difference comes from the instruction. The three helpers read finished matches
 * and keep no state.
 */
#include "Laws.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

using namespace standin;
using enum Status;
using testing::AllOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

namespace {

int count(const Match& match, Status status) {
    return static_cast<int>(std::ranges::count(match.tics, status, &Tic::curr));
}

// Judges by the last tic alone: a player whose column lies outside 0 to 54 at the end has left the
// pitch. The indexes are places in the tic's player list, so a substitute is found under the index
// of the man he replaced.
std::vector<int> sentOff(const Match& match, Side side) {
    std::vector<int> indexes;
    for (int index = 0; index < STARTERS; ++index)
        if (const int column = match.tics.back().players[side][index].cell.x; column < 0 || column > 54)
            indexes.push_back(index);
    return indexes;
}

/// The index of the first tic that carries a change by this side, or the length of the match.
int firstChangeBy(const Match& match, Side side) {
    const auto changes = [&](const Tic& tic) { return tic.change && tic.change->side == side; };
    return static_cast<int>(std::ranges::find_if(match.tics, changes) - match.tics.begin());
}

// Seeds 0 to 3 already give all four combinations of the second option and the managed side, and
// later seeds repeat the pattern.
TEST(Generator, PlaysByTheLawsWhateverTheSeed) {
    for (unsigned seed = 0; seed < 60; ++seed) {
        const Match match = generateMatch({seed, seed % 3 == 0, seed % 2 == 0 ? Side::Home : Side::Away});
        EXPECT_THAT(breachesOfTheLaws(match), IsEmpty()) << "seed " << seed;
        // A result equal to the number of tics means that no change was found: without
        // instructions the generator makes none for the managed side.
        EXPECT_EQ(firstChangeBy(match, match.options.managedSide), std::ssize(match.tics)) << "seed " << seed;
        EXPECT_GE(count(match, INTERRUPT_PLAY), 2) << "seed " << seed;
    }
}

// Each tic adds 1/40 to its status, so an entry ends as the mean number of such tics in a match:
// 100 goals in 40 matches give 2.5. All kinds of shot are added up under SHOOT_GENERAL.
TEST(Generator, AveragesWhatARealMatchDoes) {
    constexpr int MATCHES = 40;
    std::map<Status, double> average;
    for (unsigned seed = 0; seed < MATCHES; ++seed)
        for (const Tic& tic : generateMatch({seed}).tics)
            average[isShot(tic.curr) ? SHOOT_GENERAL : tic.curr] += 1.0 / MATCHES;

    EXPECT_THAT(average[CONNECT_GOAL_IN], AllOf(Ge(2), Le(4)));
    EXPECT_THAT(average[SHOOT_GENERAL], AllOf(Ge(15), Le(30)));
    EXPECT_THAT(average[STOP_CORNER_KICK], AllOf(Ge(3), Le(12)));
    EXPECT_THAT(average[ATTACK_YELLOW_CARD] + average[DEFENCE_YELLOW_CARD], AllOf(Ge(2), Le(5)));
    EXPECT_THAT(average[ATTACK_RED_CARD] + average[DEFENCE_RED_CARD], Le(0.4));
}

// Replays the score of the shoot-out and works out independently when it is settled. A seed
// without a shoot-out fails too, since decided then stays false.
TEST(Generator, EndsAShootOutWithTheKickThatDecidesIt) {
    for (unsigned seed = 0; seed < 20; ++seed) {
        PerSide<int> scored;
        PerSide<int> left{5, 5};
        bool decided = false;
        for (const Tic& tic : generateMatch({.seed = seed, .extraTime = true}).tics) {
            if (!isBetween(tic.curr, PENALTY_SHOOT_OUT_GOAL_IN, PENALTY_SHOOT_OUT_NO_GOAL))
                continue;
            EXPECT_FALSE(decided) << "seed " << seed;
            // After five kicks each, sudden death goes on in pairs. The refill waits for the next
            // kick, so the pair just finished is judged with nothing left to take.
            if (left == PerSide<int>{0, 0})
                left = {1, 1};
            --left[tic.attack];
            scored[tic.attack] += tic.curr == PENALTY_SHOOT_OUT_GOAL_IN;
            // A side has lost once scoring all its remaining kicks would not draw it level. At 3-0
            // after three kicks each, 0 + 2 < 3 settles it.
            decided = scored.home + left.home < scored.away || scored.away + left.away < scored.home;
        }
        EXPECT_TRUE(decided) << "seed " << seed;
    }
}

TEST(NamedMatches, HoldEveryStatusBetweenThem) {
    std::set<Status> held;
    for (const MatchOptions& options : NAMED_MATCHES)
        for (const Tic& tic : generateMatch(options).tics)
            held.insert(tic.curr);
    // The set is sorted, so allStatuses() must list the statuses in ascending order. The fixed
    // size catches a status that disappears from both.
    EXPECT_THAT(held, AllOf(testing::SizeIs(72), testing::ElementsAreArray(allStatuses())));
}

TEST(NamedMatches, AreWhatTheirNamesPromise) {
    const Match league = generateMatch(LEAGUE_MATCH);
    EXPECT_GT(std::min(league.goals(Side::Home), league.goals(Side::Away)), 0);
    EXPECT_TRUE(std::ranges::any_of(league.tics, [](const Tic& tic) { return tic.injury.has_value(); }));
    for (const Status status : {DEFENCE_YELLOW_CARD, ATTACK_OFFSIDE, STOP_CORNER_KICK})
        EXPECT_GT(count(league, status), 0) << nameOf(status);
    EXPECT_EQ(sentOff(league, Side::Home).size() + sentOff(league, Side::Away).size(), 0);

    const Match derby = generateMatch(DERBY);
    const auto home = std::ssize(sentOff(derby, Side::Home));
    const auto away = std::ssize(sentOff(derby, Side::Away));
    EXPECT_GT(std::min(home, away), 0);
    // At least one of the players sent off has no red card tic to show for it: with one man off on
    // either side, exactly one red card is expected.
    EXPECT_THAT(count(derby, ATTACK_RED_CARD) + count(derby, DEFENCE_RED_CARD), AllOf(Ge(1), Le(home + away - 1)));
    EXPECT_GT(count(derby, STOP_PENALTY_KICK), 0);

    EXPECT_GT(count(generateMatch(CUP_TIE), PENALTY_SHOOT_OUT_AWAY), 5);
}

TEST(Squads, CanBeToldApartAndDrawnInEitherLanguage) {
    for (unsigned seed = 0; seed < 50; ++seed) {
        const PerSide<Squad> squads = generateSquads(seed, seed % 2 == 0);
        // Both sets span the two squads of a seed, so names and ids must differ between opponents
        // as well as between team-mates.
        std::set<std::string> names;
        std::set<int> ids;
        for (const Squad& squad : {squads.home, squads.away}) {
            ASSERT_EQ(squad.players.size(), SQUAD_SIZE);
            for (const Player& player : squad.players) {
                EXPECT_TRUE(names.insert(player.name).second) << player.name;
                // Id 0 may occur repeatedly and goes with the picture "youth"; other ids must be
                // unique.
                EXPECT_TRUE(player.id == 0 || ids.insert(player.id).second) << player.id;
                EXPECT_THAT(
                    player.picture,
                    testing::MatchesRegex(player.id == 0 ? "youth" : "[0-9]{3}[fg]..[a-z]{2}0[1-6]([01][0-9]|2[0-3])"));
            }
        }
    }
    EXPECT_TRUE(generateMatch({.seed = 7, .koreanNames = true}).tics == generateMatch({.seed = 7}).tics);
}

TEST(Instructions, LeaveThePastAloneAndAreFollowedSoonAtAnyPointOfTheMatch) {
    const Match plain = generateMatch(CUP_TIE);
    const std::vector<Player>& players = plain.squads.home.players;
    // Index 4 stands for substitute 13 once he is on. He and player 9 swap positions, which leaves
    // no two players in one place.
    const Change change{
        Side::Home, {{4, 13}}, {{4, players[9].position}, {9, players[4].position}}, Tactics{2, 0, 1, 2, 1, 0}};

    for (int notBefore = 0; notBefore < 460; notBefore += 13) {
        SCOPED_TRACE(notBefore);
        const Match match = generateMatch(CUP_TIE, {{notBefore, change}});
        EXPECT_THAT(breachesOfTheLaws(match), IsEmpty());
        const int made = firstChangeBy(match, Side::Home);
        ASSERT_THAT(made, AllOf(Ge(notBefore), Le(notBefore + 20)));
        // The tic just before the change is left out of the comparison, as a tic also names the
        // status that follows it.
        EXPECT_TRUE(std::equal(match.tics.begin(), match.tics.begin() + made - 1, plain.tics.begin()));
        EXPECT_EQ(match.tics[made].change->tactics, change.tactics);
    }
    // An instruction that arrives once extra time is over leaves the shoot-out, and so the whole
    // match, as it was.
    EXPECT_TRUE(generateMatch(CUP_TIE, {{plain.find(END_EXTRA_SECOND_HALF), change}}).tics == plain.tics);
}

TEST(Instructions, AreFollowedAsFarAsTheLawsAllow) {
    const Match plain = generateMatch(DERBY);
    int afterCard = 0;
    const int off = sentOff(plain, Side::Home).front();
    // Ends at the first tic that shows the player off the pitch; sentOff() guarantees that there
    // is one.
    while (plain.tics[afterCard].players.home[off].cell.x >= 0 && plain.tics[afterCard].players.home[off].cell.x <= 54)
        ++afterCard;
    const int mate = off == 1 ? 2 : 1;
    const int vacant = plain.squads.home.players[off].position;
    const int taken = plain.squads.home.players[STARTERS - mate].position;

    // What is asked is set against what the match records. Parts that cannot be followed are
    // dropped one by one: replacing the man sent off fails, while the substitution next to it is
    // made.
    const struct {
        const char* what;
        Change asked;
        Change made;
    } cases[] = {
        {"into the place of a player sent off", {.positions = {{mate, vacant}}}, {.positions = {{mate, vacant}}}},
        {"a new keeper", {.substitutions = {{0, 11}}}, {.substitutions = {{0, 11}}}},
        {"replacing a player sent off", {.substitutions = {{off, 12}, {mate, 13}}}, {.substitutions = {{mate, 13}}}},
        {"moving a player sent off", {.positions = {{off, 2}}}, {}},
        {"indexes of nobody",
         {.substitutions = {{-1, 12}, {11, 12}, {mate, 18}, {mate, 3}}, .positions = {{99, 1}}},
         {}},
        {"two in one place", {.positions = {{mate, taken}}}, {}},
        {"no such place", {.positions = {{mate, 36}}}, {}},
        {"an empty goal", {.positions = {{KEEPER, 2}}}, {}},
        {"roles for nobody", {.roles = Roles{99, -7}}, {.roles = Roles{NOBODY, NOBODY}}},
    };
    for (const auto& [what, asked, made] : cases) {
        const Match match = generateMatch(DERBY, {{afterCard, asked}});
        EXPECT_THAT(breachesOfTheLaws(match), IsEmpty()) << what;
        // Even an instruction refused in full leaves a change in the match, with nothing in it. If
        // there were none, at() would throw instead of reading past the last tic.
        EXPECT_EQ(match.tics.at(firstChangeBy(match, Side::Home)).change, made) << what;
    }
}

} // namespace
