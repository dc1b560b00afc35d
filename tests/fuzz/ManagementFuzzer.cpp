// The input is a byte that picks the way, then a run of edits to the manager's three lists. Either the server echoes
// what they change in a replay, as it stands, however little sense it makes; or the host sends them, whatever they
// are, through the viewer during a live match, also once more from inside its state call-back and once after the end.
// A change that goes out is answered with its echo, without one, or never; a bad frame may stop the match while it is
// on its way; the server may be silent until the watchdog reconnects, and then answer late or give the watchdog up; the
// host may send it from the pre-match view and be answered with a match that is already over. However it goes, the host
// hears the whole story of each change, and nothing of it after the end.

#include "fuzz/FuzzedViewer.h"
#include "management/ChangeCommand.h"
#include "net/GameServerLink.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <thread>

namespace {

using namespace management_way;

/// The tic that the host sends its change on, and how many tics later its echo comes.
constexpr int SENT_ON = 2, ECHO_AFTER = 2;
constexpr std::size_t MATCH_TICS = 8;
constexpr std::int64_t AN_HOUR_MS = 3600 * 1000;
/// Play enough for an echo that should never be played to be played, and for a gauge left on to climb.
constexpr int FRAMES_AFTER_THE_END = 40;

struct Way {
    explicit Way(std::uint8_t bits)
        : hostSends((bits & HOST_SENDS) != 0), alsoFromTheCallBack((bits & FROM_THE_CALL_BACK) != 0),
          badFrame(hostSends && (bits & BAD_FRAME) != 0), silentServer(hostSends && (bits & SILENT_SERVER) != 0),
          beforeTheKickOff(hostSends && (bits & ANSWER_PAST_THE_END) != 0),
          answered(hostSends && (bits & NO_ANSWER) == 0), lateAnswer(silentServer && answered),
          // A late answer brings the echo, and so does the match that the server sends again after it.
          answerLacksEcho((bits & ANSWER_LACKS_ECHO) != 0 && !lateAnswer),
          sentAgainBeforeTheEcho(lateAnswer && (bits & SENT_AGAIN_BEFORE_THE_ECHO) != 0) {}

    bool hostSends, alsoFromTheCallBack, badFrame, silentServer, beforeTheKickOff, answered, lateAnswer,
        answerLacksEcho, sentAgainBeforeTheEcho;
};

/// What the host hands over, as the viewer sees it.
enum class Sent { NOTHING_NEW, ILL_FORMED, CHANGE };

bool operator==(const TeamSheet& a, const TeamSheet& b) {
    return a.formation == b.formation && a.tactics == b.tactics && a.roles == b.roles;
}

TeamSheet editableSheet() {
    return {LineUps::getFormationVector(), LineUps::getTacticsVector(), LineUps::getKickerVector()};
}

TeamSheet committedSheet() {
    const std::lock_guard lock(Squads::_playerStateMutex);
    return {Squads::_vecFormation, Squads::_vecCurTactics, Squads::_vecCurKicker};
}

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

/// The match's tics, with this change echoed on tic `echoAt`.
std::vector<standin::Tic> ticsEchoing(const FuzzedViewer& viewer, const standin::Change& change, int echoAt) {
    std::vector<standin::Tic> tics = viewer.match.tics;
    tics[echoAt].curr = standin::Status::INTERRUPT_PLAY;
    tics[echoAt].change = change;
    return tics;
}

/// The host's side of a live match: it sends the change from a thread of its own, as it should, once tic `SENT_ON` is
/// shown, or at once from the pre-match view; and whatever comes of it is read at once.
class Dugout {
public:
    Dugout(FuzzedViewer& viewer, const Way& way, TeamSheet wanted, std::string answer, std::string wholeAnswer)
        : _viewer(viewer), _way(way), _wanted(std::move(wanted)), _answer(std::move(answer)),
          _wholeAnswer(std::move(wholeAnswer)) {
        if (way.alsoFromTheCallBack)
            _viewer.host().duringInterruptState = [this] {
                if (!_firstStateHeard.exchange(true))
                    confirm();
            };
    }
    ~Dugout() {
        finish();
        _viewer.host().duringInterruptState = [] {};
    }

    void eachFrame() {
        // The watchdog's reconnect brings the match again once the late answer's echo has been played, or before it,
        // so that the watchdog tells the change made first.
        const bool echoPlayed = TicList::ticCount > SENT_ON + ECHO_AFTER;
        if (_sendsAgain && (closeGame || echoPlayed || _way.sentAgainBeforeTheEcho)) {
            _sendsAgain = false;
            // Only what comes over the network is read by the parser thread, which the fed viewer needs only now. The
            // whistles that make up a fed packet would pack too tightly for the wire, and the whole match goes. A match
            // that has closed meanwhile lets the reconnect go without it.
            const bool on = !closeGame;
            if (on) {
                GameLayer::startParserThread();
                require(_viewer.servers().pushFrame(_wholeAnswer), "the match is sent again");
            }
            require(eventually([this] { return _returned.load(); }), "the watchdog sends the change again");
            // The whole match would take long to play.
            if (on)
                require(GameLayer::parsingJSONDataRapid(_answer.c_str()), "the match is sent once more");
        }
        if (!_way.hostSends || _sender.joinable() || (!_way.beforeTheKickOff && TicList::ticCount <= SENT_ON))
            return;
        const int connections = _viewer.servers().connections();
        _sender = std::thread([this] {
            confirm();
            _returned = true;
        });
        // Settled at once, or pending: either way the host has heard something, and no tic is played meanwhile.
        const auto heard = [this] { return !_viewer.host().noted(&HostNotes::interruptStates).empty(); };
        require(eventually(heard), "the host hears of the change");
        if (_way.silentServer) {
            // The sender waits out the server on the wall clock alone, and then a reconnect, which brings nothing
            // unless the answer is late: the clock then stops as soon as the old connection goes, so that the
            // reconnect waits for the match that the server sends again.
            const auto watchdogActs = [&] {
                const bool reconnecting = !GameServerLink::_conSocket || _viewer.servers().connections() > connections;
                if (!_way.lateAnswer || !reconnecting)
                    _viewer.clock().advance(500);
                return _returned || (_way.lateAnswer && _viewer.servers().connections() > connections);
            };
            require(eventually(watchdogActs), "the watchdog acts");
        }
        if (_way.answered && interruptWaiting) {
            if (_way.beforeTheKickOff)
                MatchSettings::startTime = platform::wallClock()->nowMs() - AN_HOUR_MS;
            require(GameLayer::parsingJSONDataRapid(_answer.c_str()), "the answer is read");
            _sendsAgain = _way.lateAnswer;
        }
        if (_way.badFrame) {
            // Once the answer has let the sender go, or while he still waits for it.
            const bool waits = _way.answered && !_way.lateAnswer;
            require(!waits || eventually([this] { return _returned.load(); }), "the answer lets the sender go");
            GameLayer::parsingJSONDataRapid(R"({"command":100,"tics":[)");
        }
        MatchSettings::closePMV = true;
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
    const std::string _answer, _wholeAnswer;
    std::thread _sender;
    bool _sendsAgain = false;
    std::atomic<bool> _returned = false, _firstStateHeard = false;
};

std::string joined(const std::vector<std::string>& story) {
    std::string text;
    for (const std::string& heard : story)
        text += (text.empty() ? "" : ", ") + heard;
    return text;
}

/// What the host must hear of the change, and how the match ends. An echo played in a replay is news too.
std::vector<std::string> storyOf(const Way& way, Sent sent, std::string_view end) {
    if (!way.hostSends)
        return {"1", "end"};
    switch (sent) {
    case Sent::ILL_FORMED: return {"2", std::string(end)};
    case Sent::NOTHING_NEW: return {"0", "-1", std::string(end)};
    case Sent::CHANGE: break;
    }
    // Only its echo makes a change, played or booked; once an error has ended the match, none can come.
    const bool made = way.answered && !way.answerLacksEcho && end == "end";
    return {"0", made ? "1" : "2", std::string(end)};
}

/// Aborts unless the host has heard the whole story of the change, whose editable and committed copies agree with it.
void requireTheStory(const RecordingHost& host, const Way& way, Sent sent, const TeamSheet& before,
                     const TeamSheet& wanted) {
    std::vector<std::string> story = host.noted(&HostNotes::story);
    const std::string heard = "; the host heard " + joined(story);
    // The change sent from inside the call-back is refused as soon as the call-back returns.
    if (way.alsoFromTheCallBack) {
        require(story.size() > 1 && story[1] == "2",
                ("a change sent from the state call-back is refused" + heard).c_str());
        story.erase(story.begin() + 1);
    }
    const auto end =
        std::ranges::find_if(story, [](const std::string& heard) { return heard == "end" || heard == "error"; });
    const std::vector<std::string> expected = storyOf(way, sent, end == story.end() ? "end" : *end);
    require(story == expected, ("the host should hear " + joined(expected) + heard).c_str());
    require(!interruptGaugeOn, "the gauge stops with the change's outcome");

    const TeamSheet committed = committedSheet();
    require(editableSheet() == committed, "the editable copies are the committed ones once the change has its outcome");
    // An empty list asks for no change of its kind.
    if (std::ranges::find(story, "1") != story.end())
        require(wanted.tactics.empty() || committed.tactics == wanted.tactics, "a change heard as made is made");
    else
        require(committed == before, "a change that is not made leaves the line-ups as they were");
}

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

    const TeamSheet before = committedSheet();
    TeamSheet current = editableSheet(), wanted = current;
    for (std::vector<int>* list : {&wanted.formation, &wanted.tactics, &wanted.roles})
        edit(*list, input);
    const bool wellFormed = isWellFormed(wanted, squad);
    const auto changes = wellFormed ? takeChanges(current, wanted, squad, TeamType::HOME) : std::nullopt;
    // A replay has nothing to echo but a change; the host may send anything.
    if (!changes && !way.hostSends) {
        MatchSettings::isReplay = true;
        return 0;
    }
    const Sent sent = !wellFormed ? Sent::ILL_FORMED : changes ? Sent::CHANGE : Sent::NOTHING_NEW;

    const std::string plain = viewer.packetOf(ticObjects(std::span(viewer.match.tics).first(MATCH_TICS)));
    std::string echoed = plain, wholeEchoed;
    if (changes) {
        const auto command = standin::parseCommand(commandHead(input.ConsumeRemainingBytesAsString(), 1) + *changes);
        require(command.has_value(), "the command is JSON");
        const std::vector<standin::Tic> tics =
            ticsEchoing(viewer, command->change, way.hostSends ? SENT_ON + ECHO_AFTER : 2);
        echoed = viewer.packetOf(ticObjects(std::span(tics).first(MATCH_TICS)));
        wholeEchoed = standin::ticPacket(tics);
    }
    // A live match kicks off now, unless the host keeps its pre-match view open.
    MatchSettings::startTime = platform::wallClock()->nowMs();
    require(GameLayer::parsingJSONDataRapid((way.hostSends ? plain : echoed).c_str()), "the packet is read");
    MatchSettings::closePMV = !way.beforeTheKickOff;

    {
        Dugout dugout(viewer, way, wanted, way.answerLacksEcho ? plain : echoed, wholeEchoed);
        viewer.playOut([&] { dugout.eachFrame(); });
        dugout.finish();
        for (int frame = 0; frame < FRAMES_AFTER_THE_END; ++frame)
            Viewing::frame(0.08f);
        requireTheStory(viewer.host(), way, sent, before, wanted);

        if (way.hostSends) {
            const std::size_t told = viewer.host().noted(&HostNotes::story).size();
            dugout.confirm();
            const std::vector<std::string> story = viewer.host().noted(&HostNotes::story);
            require(story.size() == told + 1 && story.back() == "2", "a change sent after the end is refused alone");
        }
    }
    MatchSettings::isReplay = true;
    return 0;
}
