#include "presentation/PlayEffects.h"

#include "platform/Log.h"
#include "playback/GameLayer.h"
#include "presentation/Narration.h"

#include <algorithm>

using namespace platform;

namespace {

struct Badge {
    const char* picture;
    int z, tag;
};

constexpr Badge YELLOW{"card_y_small.png", depth::token::YELLOW_CARD, tags::YELLOW_BADGE};
constexpr Badge RED{"card_r_small.png", depth::token::RED_CARD, tags::RED_BADGE};
constexpr Badge INJURED{"ind_inj.png", depth::token::INJURY, tags::INJURY_BADGE};

/// What an injury leaves of a player's skills.
constexpr double INJURED_SHARE = 0.7;

/// A token wears each badge once, so that a substitution leaves none of them behind for the new man.
void pinOn(Node& token, const Badge& badge) {
    if (token.childByTag(badge.tag))
        return;
    // It goes on even without its picture, because a second booking is known by the first one's badge.
    const auto sprite = std::make_shared<GameSprite>();
    sprite->setPicture(badge.picture);
    sprite->setAnchor({1, 1});
    sprite->setPosition({token.contentSize().width, token.contentSize().height});
    token.addChild(sprite, badge.z, badge.tag);
}

void removeOutPlayer(Node& token) {
    token.removeFromParent();
}

/// The last of the side's players whom this tic parks off the pitch, or `NOBODY`.
int lastParked(const tic& step, TeamType side) {
    const std::vector<teamPlayer>& players = step.players(side);
    for (int index = sizeOf(players) - 1; index >= 0; --index)
        if (players[index].isParked())
            return index;
    return NOBODY;
}

/// One card, shown to a player of the squad.
class Booking {
public:
    Booking(GameLayer& layer, const tic& offence, const tic* next)
        : _layer(layer), _offence(offence), _side(offence.defence()), _squad(Squads::squadOf(_side)),
          _id(_squad.ids[offence.di]), _wearer(offence.di) {
        // An offender without a token is known by being off the pitch a tic later.
        if (!token() && next)
            _wearer = lastParked(*next, _side);
    }

    void showYellow() {
        logPosition();
        if (!token())
            return;
        Sprite* firstYellow = token()->childByTag<Sprite>(YELLOW.tag);
        yellow_red = firstYellow != nullptr;
        yellow1 = !yellow_red;
        enterIn(_squad.yellowCards, yellow_red);

        if (firstYellow) {
            firstYellow->setPicture(RED.picture);
            sendOff(0.5f * ticUnit());
        } else {
            pinOn(*token(), YELLOW);
        }
    }

    void showRed() {
        enterIn(_squad.redCards, true);
        logPosition();
        if (token())
            pinOn(*token(), RED);
        sendOff(ticUnit());
    }

private:
    Node* token() const { return _layer.tokenOf(_side, _wearer); }

    void logPosition() const {
        logLine("get card %d", TicList::positionCodeOf(_side, _offence.di).value_or(TicList::OFF_THE_PITCH));
    }

    void enterIn(ById<int>& cards, bool sentOff) const {
        {
            const std::lock_guard lock(Squads::_playerStateMutex);
            ++cards[_id];
            if (sentOff)
                moveToSentOffSlot(_squad.formation, _id);
        }
        logLine("card player index %d, id %d, name %s", _offence.di, _id, _squad.name(_offence.di).c_str());
    }

    /// He loses his place at once: in a late viewer's catch-up a team-mate may take it within the same frame.
    void sendOff(float walkTime) {
        Node* leaver = token();
        const teamPlayer* entry = TicList::entryOf(_offence, _side, _offence.di);
        if (leaver)
            _layer.giveUpToken(_side, _wearer);
        _layer.giveUpToken(_side, _offence.di);
        if (!leaver)
            return;

        // Nothing will move this token again, so it must go even when the tic does not say where he stands.
        const Action leave = call([leaver] { removeOutPlayer(*leaver); });
        leaver->run(entry ? sequence(moveTo(walkTime, _layer.pointOf(walkOffCell(entry->cell()))), leave) : leave);
    }

    GameLayer& _layer;
    const tic& _offence;
    TeamType _side;
    const Squad& _squad;
    int _id;
    /// The team index of the token that gets the badge.
    int _wearer;
};

void showCard(GameLayer& layer, const tic& offence, const tic* next) {
    const bool red = isRedCard(offence.curr);
    const TeamCounters& team = MatchCounters::countersOf(offence.defence());
    ++(red ? team.redCards : team.yellowCards);
    if (!Squads::squadOf(offence.defence()).has(offence.di))
        return;

    Booking booking(layer, offence, next);
    if (red)
        booking.showRed();
    else
        booking.showYellow();
}

int weakened(int ability) {
    return static_cast<int>(ability * INJURED_SHARE);
}

void weakenSkills(std::vector<int>& skills) {
    for (int k = 0; k < sizeOf(skills); ++k) {
        logLine("before player skill%d %d", k, skills[k]);
        skills[k] = weakened(skills[k]);
        logLine("after player skill%d %d", k, skills[k]);
    }
}

void weakenRecord(_lineInfoPositions& record, const std::vector<int>& skills) {
    record.skills = skills;
    record.overall = weakened(record.overall);
    for (int k = 0; k < sizeOf(skills); ++k)
        logLine("after player skill%d %d", k, skills[k]);
}

void enterInjury(const Squad& squad, int index) {
    const int id = squad.ids[index];
    logLine("injury player index %d, id %d, name %s", index, id, squad.name(index).c_str());

    const std::lock_guard lock(Squads::_playerStateMutex);
    squad.injuries[id] = 1;
    weakenSkills(squad.skills[id]);
    for (_lineInfoPositions& record : squad.lineUp)
        if (record.id == id)
            weakenRecord(record, squad.skills[id]);
}

void showInjury(GameLayer& layer, TeamType side, int index) {
    const Squad& squad = Squads::squadOf(side);
    if (Node* token = layer.tokenOf(side, index))
        pinOn(*token, INJURED);
    if (squad.has(index))
        enterInjury(squad, index);
    layer.setTransitionEffect("injury.png", BannerKind::TEXT_BAR, squad.name(index), squad.picture(index));
    narrate::injury(side, squad.name(index));
}

} // namespace

Cell walkOffCell(Cell from) {
    constexpr int STEPS = 5;
    const bool nearTouchLine = std::abs(from.y - grid::BOTTOM_TOUCH_LINE) <= STEPS;
    return {std::clamp(grid::HALFWAY, from.x - STEPS, from.x + STEPS),
            nearTouchLine ? grid::BOTTOM_TOUCH_LINE : from.y + STEPS};
}

void GameLayer::setPlayEffect(int index, PlayEffect kind) {
    const TicCopy now = ticAt(index), next = ticAt(index + 1);
    if (!now)
        return;
    if (kind == PlayEffect::CARD && isCard(now->curr))
        showCard(*this, *now, next.get());
    else if (kind == PlayEffect::INJURY && isTeam(now->injuryTeam))
        showInjury(*this, now->injuryTeam, now->injuryIpi);
}

void GameLayer::callDisplayCard() {
    setPlayEffect(currTicInt, PlayEffect::CARD);
}
