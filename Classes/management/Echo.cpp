// A management change takes effect when the playback reaches the tic in which the server echoes it.

#include "net/WallTime.h"
#include "platform/Log.h"
#include "playback/GameLayer.h"
#include "presentation/Narration.h"

#include <algorithm>
#include <cstdio>

using namespace platform;

namespace {

constexpr float OPENING_RATING = 5;

bool reshuffles(const tic& echo, TeamType side) {
    return std::ranges::count(echo.icp, side, &icp::team) > 0 || std::ranges::count(echo.icl, side, &icl::team) > 0;
}

bool concerns(const tic& echo, TeamType side) {
    return reshuffles(echo, side) || echo.changeTacticsTeam == side || echo.changeKickerTeam == side;
}

/// The substitute takes over the team index, and with it the position code, of the man he replaces.
void exchangeEntries(const Squad& squad, int in, int out) {
    // A list that lacks either index is left alone, as a swap would reach past its end.
    const auto exchange = [=](auto&... lists) {
        ((holdsIndex(lists, in) && holdsIndex(lists, out) ? std::swap(lists[in], lists[out]) : void()), ...);
    };
    const std::lock_guard lock(Squads::_playerStateMutex);
    // Ratings go by player id, not by team index, so they are not swapped. This must come before
    // the exchange, after which ids[in] names the man who goes off.
    squad.ratings[squad.ids[in]] = OPENING_RATING;
    exchange(squad.ids, squad.names, squad.backNumbers, squad.mainPositions, squad.levels, squad.pictures);
    exchange(squad.overalls, squad.costs, squad.conditions, squad.footTypes, squad.teamColors);
}

/// He also takes over the token: a new number on it, and nothing left of the other's cards, injury or tiredness.
void handOverToken(Node& token, int index, int backNumber) {
    if (auto* number = token.childByTag<Label>(tags::BACK_NUMBER))
        number->setText(std::to_string(backNumber));
    for (const int badge : {tags::YELLOW_BADGE, tags::RED_BADGE, tags::INJURY_BADGE})
        token.removeChildByTag(badge);
    if (Node* marker = token.childByTag(index)) {
        // Stopped first, or a running action could bring the marker back after it is hidden.
        marker->stopAllActions();
        marker->setVisible(false);
        marker->setOpacity(0);
    }
}

void substitute(GameLayer& layer, const icp& change) {
    const Squad& squad = Squads::squadOf(change.team);
    if (!isTeam(change.team) || !squad.has(change.in) || !squad.has(change.out))
        return;
    if (MatchSettings::isMyTeam(change.team))
        logLine("change player");
    // Copied before the exchange, after which each index names the other man.
    const std::string inName = squad.name(change.in), inPicture = squad.picture(change.in);
    const std::string outName = squad.name(change.out), outPicture = squad.picture(change.out);

    exchangeEntries(squad, change.in, change.out);
    // From here on change.out is the substitute's index, so the token found by it gets his back
    // number.
    if (Node* token = layer.tokenOf(change.team, change.out))
        handOverToken(*token, change.out, squad.backNumber(change.out));
    narrate::substitution(change.team, inName, outName);
    logLine("inplayer name %s\noutplayer name %s", inName.c_str(), outName.c_str());
    // A late viewer hears of the substitutions he missed, but gets no board for them.
    if (layer.m_bPlayClockRunning)
        layer.setSubstituteEffect("subs.png", inName, inPicture, outName, outPicture);
}

bool makesSense(const icl& change) {
    return isTeam(change.team) && Squads::squadOf(change.team).has(change.player) && change.position >= KEEPER_CODE &&
           change.position <= BENCH_KEEPER_CODE;
}

void commitPosition(const icl& change) {
    const std::lock_guard lock(Squads::_playerStateMutex);
    int& position = Squads::squadOf(change.team).positions[change.player];
    // A man on the bench keeper's code keeps it in the squad, whatever code the change brings.
    if (position != BENCH_KEEPER_CODE)
        position = change.position;
}

/// Two players may swap, so every token is found first and passes through a tag that nobody holds.
void changePositions(const PitchScene& scene, std::vector<icl> changes) {
    logLine("change position");
    std::erase_if(changes, [](const icl& change) { return !makesSense(change); });

    std::vector<std::pair<icl, Node*>> moving;
    for (const icl& change : changes) {
        commitPosition(change);
        if (Node* token = scene.tokenOf(change.team, change.player))
            moving.emplace_back(change, token);
    }
    const auto retag = [](Node& token, int tag) {
        token.setTag(tag);
        logLine("sprite get tag %d", tag);
    };
    // Say two men of one team with codes 3 and 7 swap. Here they get the transit tag less 7 and
    // less 3, and only the next loop gives them the tags for 7 and 3. Tagged for 7 straight away,
    // the first would share a tag with the second.
    for (const auto& [change, token] : moving) {
        retag(*token,
              (change.team == TeamType::HOME ? tags::HOME_IN_TRANSIT : tags::AWAY_IN_TRANSIT) - change.position);
        TicList::positionsOf(change.team)[change.player] = change.position;
    }
    for (const auto& [change, token] : moving)
        retag(*token, PitchScene::tokenTag(change.team, change.position));
}

void rebuildFormation(TeamType side) {
    const Squad& squad = Squads::squadOf(side);
    const bool mine = MatchSettings::isMyTeam(side);
    for (const int code : squad.positions)
        logLine(mine ? "vecmyteamplayerposition %d" : "vecotehrteamplayerposition %d", code);

    const std::lock_guard lock(Squads::_playerStateMutex);
    // Built from the squad as it stands, so the echo's substitutions and position changes have to
    // be in it already.
    squad.formation = buildFormation(squad);
    for (int place = slot::FIRST_BENCH; place < slot::COUNT; ++place)
        logLine("sub main formation ID %d", squad.formation[place]);
}

/// The other team's tactics and roles are not kept.
void commitTacticsAndRoles(const tic& echo) {
    const std::lock_guard lock(Squads::_playerStateMutex);
    if (MatchSettings::isMyTeam(echo.changeTacticsTeam)) {
        logLine("change tactics");
        const auto tactics = echo.changedTactics();
        Squads::_vecCurTactics.assign(tactics.begin(), tactics.end());
    }
    if (MatchSettings::isMyTeam(echo.changeKickerTeam)) {
        logLine("change kicker");
        Squads::_vecCurKicker.clear();
        // The command names role holders by their team index after the substitutions, so the ids
        // have to be exchanged before the echo's holders are looked up. An index without a player
        // keeps its place in the list as NOBODY.
        for (const int holder : echo.changedRoles())
            Squads::_vecCurKicker.push_back(Squads::mySquad().id(holder).value_or(NOBODY));
    }
}

} // namespace

// Once takeEcho has said yes, the run must get to settleByEcho, which takes the echo out of hand
// again: settleWhenStopped, on another thread, waits for that. A return in between would leave it
// waiting.
void GameLayer::interruptStatus(int index, bool live) {
    // Once an error has ended play, nothing more is made of any change.
    if (!takeEcho())
        return;
    // The timer rests while squads and tokens are between two states; the schedule call further
    // down starts it again.
    if (live)
        stopTicTimer();
    const TicCopy echo = nearestTic(index);

    if (!echo->icp.empty())
        inOutCount = 0;
    // Substitutions go first, because the position entries name a substitute by the index that he
    // takes over.
    for (const icp& change : echo->icp)
        substitute(*this, change);
    if (!echo->icl.empty())
        changePositions(*this, echo->icl);
    for (const TeamType side : HOME_THEN_AWAY)
        if (reshuffles(*echo, side))
            rebuildFormation(side);

    std::printf("%s (%s %d), i:%d, pPreTic->changeTacticsTeam:%d, myTeamType:%d\n", GetCurTime().c_str(), __func__,
                __LINE__, index, static_cast<int>(echo->changeTacticsTeam), static_cast<int>(myTeamType.load()));
    commitTacticsAndRoles(*echo);

    if (live)
        schedule(&GameLayer::timerCallback);
    // The last argument is true only when the other side changed something and mine did not, so an
    // echo with changes of both counts as mine. Settling can refresh the editable copies, so it
    // has to follow the changes above.
    settleByEcho(index, live, concerns(*echo, otherTeamType) && !concerns(*echo, myTeamType));
    logStamp(__func__, __LINE__);
}
