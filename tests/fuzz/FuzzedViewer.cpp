/*
 * Keeps one viewer alive for the whole fuzzing run and plays match after match through it,
 * aborting when a rule is broken. `setUp` has to come first, since it replaces the layer and
 * clears what the last match left behind. The caller then has a packet parsed, which `packetOf`
 * can pad to length, and `playOut` runs frames until the host hears of an end or an error. The
 * host, the audio, the random source and the servers are shared by all the matches.
 */
#include "fuzz/FuzzedViewer.h"

#include "model/MatchReset.h"
#include "platform/Director.h"

#include <sanitizer/common_interface_defs.h>

using namespace platform;

namespace {

// `packetOf` adds 361 whistles, so with at least one tic handed in the packet holds 362 or more.
constexpr int FEWEST_TICS = 362;

bool isFinite(const Node& node) {
    const auto isFiniteChild = [](const Ref<Node>& child) { return isFinite(*child); };
    // A NaN or an infinity in one term makes the whole sum non-finite, so a single test covers all
    // three values.
    return std::isfinite(node.position().x + node.position().y + node.scale()) &&
           std::all_of(node.children().begin(), node.children().end(), isFiniteChild);
}

} // namespace

void require(bool condition, const char* what) {
    if (condition)
        return;
    // The viewer's own log is usually shut off while fuzzing; the sanitizers' channel is not.
    __sanitizer_report_error_summary(what);
    std::abort();
}

std::string ticObjects(std::span<const standin::Tic> tics) {
    const std::string packet = standin::ticPacket({tics.begin(), tics.end()});
    const std::size_t first = packet.find('[') + 1;
    return packet.substr(first, packet.rfind(']') - first);
}

FuzzedViewer& FuzzedViewer::instance() {
    // Never deleted, so no destructor runs when the process exits.
    static FuzzedViewer& viewer = *new FuzzedViewer;
    return viewer;
}

FuzzedViewer::FuzzedViewer() : goodTics(ticObjects(std::span(match.tics).first(6))), _viewing(match) {
    _viewing.information.replay = true;
    _viewing.information.speed = 4;
    _viewing.host.hasCacheFolder = false;
    // What a live match is sent comes from the input, not from the server.
    _viewing.servers.misbehave(
        {.step = standin::Step::Accept, .mishap = standin::Mishap::Silence, .nth = standin::Fault::ALWAYS});
    require(_viewing.launch(), "the engine starts");
}

std::string FuzzedViewer::liveReply() const {
    return standin::setupReply(match, {.port = _viewing.servers.gamePort()});
}

bool FuzzedViewer::setUp(const std::string& reply, float speed) {
    Director& director = Director::instance();
    _layer.reset();
    director.replaceScene(sceneOf(nullptr));
    director.resume();
    Viewing::frame();

    _viewing.host.forget();
    _viewing.audio.forget();
    // The same seed for each match, so that an input meets the same draws when it is run again.
    _viewing.random.seed(1);
    resetMatchState();
    _layer = std::make_shared<GameLayer>();
    // The qualified call runs the base class's `init` alone and bypasses any override in
    // GameLayer.
    _layer->Layer::init();
    director.replaceScene(sceneOf(_layer));
    MatchSettings::closePMV = true;
    MatchSettings::s_var = speed;
    return _layer->parsingGSJsonDataRapid(reply);
}

std::string FuzzedViewer::packetOf(std::string_view tics) const {
    constexpr std::string_view WHISTLE =
        R"(,{"ball":{"x":27,"y":17},"prev":"","next":"","curr":"GAME_END","attack":"","bi":0,"di":0,"hts":0,"ats":0,)"
        R"("injury":{},"ict":{},"ick":{},"icl":[],"icp":[],"away":[],"home":[]})";
    std::string packet = std::string(R"({"command":100,"tics":[)").append(tics);
    for (int count = 1; count < FEWEST_TICS; ++count)
        packet += WHISTLE;
    return packet + "]}";
}

void FuzzedViewer::playOut(const std::function<void()>& eachFrame) {
    const auto outcomes = [this] {
        return _viewing.host.noted(&HostNotes::ends) + _viewing.host.noted(&HostNotes::errors).size();
    };
    for (int frame = 0; frame < 20'000 && outcomes() == 0; ++frame) {
        eachFrame();
        Viewing::frame(0.08f);
        require(isFinite(*_layer), "every position is finite");
    }
    // Zero means that the 20,000 frames ran out; more than one, that several ends or errors came
    // within the same frame.
    require(outcomes() == 1, "the match ends once");
    LineUps::getPlayerListVector();
    LineUps::getOtherTeamPlayerListVector();
    MatchRecords::getGameRecordVector();
}
