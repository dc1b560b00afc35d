// The input is a byte that picks the way, then a run of edits to the manager's three lists. What is accepted must make
// a command that the server can read. Either the server echoes it, as it stands, however little sense it makes; or the
// host sends it through the viewer during a live match, also once more from inside its state call-back, and the answer
// brings its echo, comes without one, or never comes, so that the change is still pending at the end.

#include "fuzz/FuzzedViewer.h"
#include "management/ChangeCommand.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <thread>

namespace {

/// The tic that the host sends its change on, and how many tics later its echo comes.
constexpr int SENT_ON = 2, ECHO_AFTER = 2;
constexpr std::size_t MATCH_TICS = 8;

struct Way {
    explicit Way(std::uint8_t bits)
        : hostSends((bits & management_way::HOST_SENDS) != 0),
          alsoFromTheCallBack((bits & management_way::FROM_THE_CALL_BACK) != 0),
          answerLacksEcho((bits & management_way::ANSWER_LACKS_ECHO) != 0),
          noAnswer((bits & management_way::NO_ANSWER) != 0) {}

    bool hostSends, alsoFromTheCallBack, answerLacksEcho, noAnswer;
};

void edit(std::vector<int>& list, FuzzedDataProvider& input) {
    const auto anyEntry = [&]() -> int& { return list[input.ConsumeIntegralInRange<std::size_t>(0, list.size() - 1)]; };
    for (int edits = input.ConsumeIntegralInRange(0, 8); edits > 0 && !list.empty(); --edits) {
        switch (input.ConsumeIntegralInRange(0, 15)) {
        case 0: list.resize(input.ConsumeIntegralInRange(0, 40), NOBODY); break;
        case 1: anyEntry() = input.ConsumeIntegral<int>(); break;
        case 2:
        case 3: anyEntry() = Squads::mySquad().id(input.ConsumeIntegralInRange(0, MATCH_SQUAD)).value_or(NOBODY); break;
        default: std::swap(anyEntry(), anyEntry());
        }
    }
}

/// The packet of the match's first tics, with this change echoed on tic `echoAt`.
std::string packetEchoing(const FuzzedViewer& viewer, const standin::Change& change, int echoAt) {
    std::vector<standin::Tic> tics(viewer.match.tics.begin(), viewer.match.tics.begin() + MATCH_TICS);
    tics[echoAt].curr = standin::Status::INTERRUPT_PLAY;
    tics[echoAt].change = change;
    return viewer.packetOf(ticObjects(tics));
}

/// The host's side of a live match: it sends the change from a thread of its own, as it should, once tic `SENT_ON` is
/// shown, and the answer is read at once.
class Dugout {
public:
    Dugout(FuzzedViewer& viewer, const Way& way, TeamSheet wanted, std::string answer)
        : _viewer(viewer), _way(way), _wanted(std::move(wanted)), _answer(std::move(answer)) {}
    ~Dugout() { finish(); }

    void eachFrame() {
        if (!_way.hostSends || _sender.joinable() || TicList::ticCount <= SENT_ON)
            return;
        _sender = std::thread([this] { confirm(); });
        // Settled at once, or pending: either way the host has heard something, and no tic is played meanwhile.
        const auto heard = [this] { return !_viewer.host().noted(&HostNotes::interruptStates).empty(); };
        require(eventually(heard), "the host hears of the change");
        if (!_way.noAnswer && interruptWaiting)
            require(GameLayer::parsingJSONDataRapid(_answer.c_str()), "the answer is read");
    }

    void confirm() const { Interrupts::setInterruptData(_wanted.formation, _wanted.tactics, _wanted.roles); }
    /// Waits for the host's call to return, which it does by the end of the match at the latest.
    void finish() {
        if (_sender.joinable())
            _sender.join();
    }

private:
    FuzzedViewer& _viewer;
    const Way _way;
    const TeamSheet _wanted;
    const std::string _answer;
    std::thread _sender;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedViewer& viewer = FuzzedViewer::instance();
    FuzzedDataProvider input(data, size);
    const Way way(input.ConsumeIntegral<std::uint8_t>());
    // Only a live match takes changes.
    MatchSettings::isReplay = !way.hostSends;
    require(viewer.setUp(way.hostSends ? viewer.liveReply() : viewer.goodReply), "the squads are read");
    const Squad& squad = Squads::mySquad();
    if (const auto sentOff = squad.id(input.ConsumeIntegral<std::uint8_t>()))
        squad.redCards[*sentOff] = 1;

    TeamSheet current{LineUps::getFormationVector(), LineUps::getTacticsVector(), LineUps::getKickerVector()};
    TeamSheet wanted = current;
    for (std::vector<int>* list : {&wanted.formation, &wanted.tactics, &wanted.roles})
        edit(*list, input);
    const auto changes =
        isWellFormed(wanted, squad) ? takeChanges(current, wanted, squad, TeamType::HOME) : std::nullopt;
    if (!changes) {
        MatchSettings::isReplay = true;
        return 0;
    }

    const auto command = standin::parseCommand(commandHead(input.ConsumeRemainingBytesAsString(), 1) + *changes);
    require(command.has_value(), "the command is JSON");
    const std::string plain = viewer.packetOf(ticObjects(std::span(viewer.match.tics).first(MATCH_TICS)));
    const std::string echoed = packetEchoing(viewer, command->change, way.hostSends ? SENT_ON + ECHO_AFTER : 2);
    // A live match kicks off now.
    MatchSettings::startTime = platform::wallClock()->nowMs();
    require(GameLayer::parsingJSONDataRapid((way.hostSends ? plain : echoed).c_str()), "the packet is read");

    Dugout dugout(viewer, way, wanted, way.answerLacksEcho ? plain : echoed);
    if (way.alsoFromTheCallBack)
        viewer.host().duringInterruptState = [&, once = true]() mutable {
            if (std::exchange(once, false))
                dugout.confirm();
        };
    viewer.playOut([&] { dugout.eachFrame(); });
    dugout.finish();
    // No echo can come after the end: the host must have heard what became of its change.
    if (viewer.host().noted(&HostNotes::ends) > 0) {
        const std::vector<int> states = viewer.host().noted(&HostNotes::interruptStates);
        require(!interruptGaugeOn && (states.empty() || states.back() != 0), "every change has an outcome by the end");
    }
    viewer.host().duringInterruptState = [] {};
    MatchSettings::isReplay = true;
    return 0;
}
