#include "stats/Stamina.h"

#include "model/Formation.h"
#include "model/MatchSettings.h"
#include "model/TicList.h"

#include <algorithm>

namespace {

using enum TicStatus;

constexpr float FULL_STAMINA = 10000, LOW_STAMINA = 4000;
constexpr int STAMINA_SKILL = 14;

bool ballPlayerWorks(TicStatus status) {
    const bool openPlay = status < CONNECT_GOAL_IN && status != ATTACK_OFFSIDE;
    return openPlay || isKeeperCatch(status) || (isRestart(status) && status != STOP_KICK_OFF);
}

/// What everybody gets back in the break that this tic begins; 0 for any other tic.
float recoveryAt(int index) {
    if (index == end1stHalf)
        return 1000;
    // Without extra time `end1stExHalf` is only a guess, which a long second half may run past.
    return index == end2ndHalf || (index == end1stExHalf && index > end2ndHalf) ? 500 : 0;
}

bool isPlayingTime(int index) {
    return index < end2ndHalf || (index < end2ndExHalf && TicList::hasExtraTime());
}

/// Calls `visit(id, inGoal)` for everybody in the formation's slots on the pitch.
template <class Visitor>
void forEachFielded(const Squad& squad, Visitor visit) {
    for (int place = 0; place < slot::FIRST_BENCH; ++place)
        if (const int id = valueAt(squad.formation, place, NOBODY); id != NOBODY)
            visit(id, place == slot::KEEPER);
}

int staminaSkillOf(const Squad& squad, int id) {
    const auto skills = squad.skills.find(id);
    return skills == squad.skills.end() ? 0 : valueAt(skills->second, STAMINA_SKILL);
}

} // namespace

Effort effortOf(const tic& now, TeamType side, int player, bool inGoal) {
    const bool attacking = side == now.attack;
    const bool onTheBall = attacking && player == now.bi && ballPlayerWorks(now.curr);
    const bool challenging = !attacking && player == now.di && now.curr != DEFENCE_TACKLE;
    const bool saving = !attacking && inGoal && isKeeperParry(now.curr);
    if (onTheBall || challenging || saving)
        return Effort::INVOLVED;
    return inGoal ? Effort::KEEPER : Effort::ORDINARY;
}

double staminaCost(Effort effort, int staminaSkill, int drainPercent) {
    const double burden = 110 - staminaSkill * 0.5;
    if (effort == Effort::INVOLVED)
        return burden * 0.5;
    return drainPercent * (effort == Effort::KEEPER ? 0.5 : 1) * 0.01 * burden;
}

void updateStamina(int index) {
    const TicCopy now = TicList::ticAt(index);
    const float recovery = recoveryAt(index);
    if (!now || (recovery == 0 && !isPlayingTime(index)))
        return;

    const std::lock_guard lock(Squads::_playerStateMutex);
    for (const TeamType side : HOME_THEN_AWAY) {
        const Squad& squad = Squads::squadOf(side);
        forEachFielded(squad, [&](int id, bool inGoal) {
            if (squad.isSentOff(id))
                return;
            // A player missing from the table stays out of it, rather than join it spent.
            const auto entry = squad.stamina.find(id);
            if (entry == squad.stamina.end())
                return;
            float& stamina = entry->second;
            if (recovery > 0) {
                stamina = std::min(stamina + recovery, FULL_STAMINA);
                return;
            }
            const Effort effort = effortOf(*now, side, squad.indexOf(id), inGoal);
            const double cost = staminaCost(effort, staminaSkillOf(squad, id), MatchSettings::stPoint);
            stamina = std::max(static_cast<float>(stamina - cost), 0.f);
        });
    }
}

std::vector<int> myTiredPlayers() {
    const Squad& squad = Squads::mySquad();
    std::vector<int> tired;
    forEachFielded(squad, [&](int id, bool) {
        // Whoever has no stamina to show is not shown as spent.
        if (valueOf(squad.stamina, id, FULL_STAMINA) <= LOW_STAMINA)
            tired.push_back(squad.indexOf(id));
    });
    return tired;
}
