/*
 * Drives the engine and the viewer frame by frame on the calling thread. The way in is a chain:
 * kickOff calls setUp, which calls launch, and waits on the viewer go through runUntil, which
 * tests a condition between frames. Much of the state read and written here, such as TicList and
 * MatchFlags, is static to the viewer and not held by a Viewing. Changes to the information,
 * including the start time that joinAt works out, belong before launch, which hands it over.
 */
#include "support/Viewing.h"

#include "model/MatchReset.h"
#include "platform/Director.h"
#include "platform/Engine.h"
#include "standins/server/Wire.h"
#include "startup/AppDelegate.h"

#include <png.h>

#include <algorithm>

using namespace platform;

namespace {

Ref<GameLayer> findGameLayer(Node& node) {
    if (auto layer = std::dynamic_pointer_cast<GameLayer>(node.ref()))
        return layer;
    for (const Ref<Node>& child : node.children())
        if (auto layer = findGameLayer(*child))
            return layer;
    return nullptr;
}

GameInformation informationFor(const standin::Match& match, const std::string& webAddress) {
    const standin::Squad &home = match.squads.home, &away = match.squads.away;
    return {
        .language = "en",
        .staminaPercent = 25,
        .soundSwitch = 1,
        .loginKey = "test-key",
        .leagueType = league::LEAGUE,
        .matchType = "League",
        .matchNo = 12,
        .teamSide = match.options.managedSide == standin::Side::Home ? "HOME" : "AWAY",
        .homeClubName = home.club,
        .awayClubName = away.club,
        .homeColor = static_cast<int>(home.color),
        .awayColor = static_cast<int>(away.color),
        .homeGKColor = static_cast<int>(home.keeperColor),
        .awayGKColor = static_cast<int>(away.keeperColor),
        .roundno = 3,
        .matchName = "Round 3",
        .serverUrl = webAddress,
    };
}

} // namespace

Viewing::Viewing(const standin::MatchOptions& match) : Viewing(standin::generateMatch(match)) {}

// The servers are declared before the information, so their web address exists when it is filled
// in. The match's own seed also feeds the draws, which makes a run repeatable.
Viewing::Viewing(const standin::Match& match)
    : servers(match), information(informationFor(match, servers.webAddress())) {
    random.seed(match.options.seed);
}

Viewing::~Viewing() {
    end();
}

bool Viewing::launch() {
    if (!_launched) {
        XBridge::setGameStartInformationFromJava(information);
        engine::setApplicationFactory(createApplication);
        _launched = engine::start(ASSET_ROOT, WIDTH, HEIGHT);
    }
    return _launched;
}

bool Viewing::setUp() {
    // Only a weak reference is kept, so the layer's life stays with the scene.
    const auto layerIsMade = [this] {
        if (Scene* scene = Director::instance().runningScene())
            _layer = findGameLayer(*scene);
        return !_layer.expired();
    };
    return launch() && runUntil(layerIsMade, 10);
}

bool Viewing::kickOff() {
    if (!setUp())
        return false;
    // This waits in real time and runs no frames. A cleared alertClose also ends it, so a failure
    // need not use up the half minute.
    if (!eventually([] { return TicList::isOpeningReadThrough() || !MatchFlags::alertClose; }))
        return false;
    MatchSettings::actualStart = MatchSettings::closePMV = true;
    return runUntil([] { return !MatchFlags::m_bScheduleFirstKickOff; }, 5) && !closeGame;
}

void Viewing::end() {
    Director::instance().end();
    frame();
    _launched = false;
}

int Viewing::joinAt(int index) {
    // Stoppages make the way from the clock to the tic crooked, so the viewer's own reckoning is searched.
    const std::string packet = standin::ticPacket(servers.match().tics);
    // Each try resets the match and parses the whole packet as if the viewer had come this late.
    const auto landsOn = [&](std::int64_t lateByMs) {
        resetMatchState();
        MatchSettings::isReplay = false;
        MatchSettings::leagueType = information.leagueType;
        MatchSettings::s_var = static_cast<float>(information.speed);
        MatchSettings::startTime = clock.nowMs() - lateByMs;
        TicPacketReader::parsingJSONDataRapid(packet.c_str());
        return TicList::currTicInt.load();
    };
    // Bisects the lateness between 0 and 1,048,576 ms, about 17 minutes. Thirteen halvings bring
    // the gap to 128 ms, under the limit of 200. The upper bound is never tested against the
    // index, so a tic beyond its reach yields an earlier landing.
    std::int64_t early = 0, late = 1 << 20;
    while (late - early > 200) {
        const std::int64_t middle = (early + late) / 2;
        (landsOn(middle) < index ? early : late) = middle;
    }
    const int landed = landsOn(late);
    // Clears what the tries left in the match state and in the host's notes, so that the test sees
    // only the real join.
    resetMatchState();
    host.forget();
    information.startTime = clock.nowMs() - late;
    return landed;
}

bool Viewing::frame(float seconds) {
    return engine::frame(seconds);
}

void Viewing::run(float seconds) {
    for (long frames = std::lround(seconds / FRAME); frames > 0; --frames)
        frame();
}

bool Viewing::runUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame and once after the last: 5 seconds allow 300
    // frames and 301 tests.
    for (long frames = std::lround(seconds / FRAME); !condition(); --frames)
        if (frames <= 0 || !frame())
            return false;
    return true;
}

bool Viewing::playUntil(int index) {
    return runUntil([index] { return TicList::ticCount > index; });
}

bool Viewing::playToTheEnd() {
    // Either outcome stops the run, so the host's notes are asked again to tell an end from an
    // error.
    runUntil([this] { return host.noted(&HostNotes::ends) > 0 || !MatchFlags::alertClose; });
    return host.noted(&HostNotes::ends) > 0;
}

int Viewing::stage(const std::vector<Step>& steps) {
    const std::lock_guard lock(TicList::_ticMutex);
    std::vector<tic>& tics = TicList::_vecTics;
    // At least 1, because the tic before the first serves as the model for everybody's positions.
    const int first = std::max(TicList::ticCount.load(), 1);

    int index = first;
    for (const Step& step : steps) {
        const tic& model = tics.at(first - 1);
        tic made{.ballX = step.ball.x,
                 .ballY = step.ball.y,
                 .attack = step.attack,
                 .away = model.away,
                 .home = model.home,
                 .curr = step.status,
                 .bi = step.bi,
                 .di = step.di};
        std::vector<teamPlayer>& attackers = step.attack == TeamType::HOME ? made.home : made.away;
        if (holdsIndex(attackers, step.bi))
            attackers[step.bi] = {step.ball.x, step.ball.y, attackers[step.bi].p};
        tics.at(index++) = made;
    }
    // Links both edges too: two steps from 40 set prev on 40 to 42 and next on 39 to 41. The list
    // must therefore hold a tic after the last step, or at() throws.
    for (int i = first; i <= index; ++i) {
        tics.at(i).prev = tics[i - 1].curr;
        tics[i - 1].next = tics[i].curr;
    }
    return first;
}

// The neighbours' prev and next are not adjusted when the edit changes curr.
void Viewing::editTic(int index, const std::function<void(tic&)>& edit) {
    const std::lock_guard lock(TicList::_ticMutex);
    edit(TicList::_vecTics.at(index));
}

std::vector<std::uint32_t> Viewing::draw() {
    std::vector<std::uint32_t> pixels(WIDTH * HEIGHT);
    // A frame of zero seconds, so drawing does not advance the play.
    engine::frame(0, pixels.data(), pixels.size());
    return pixels;
}

bool Viewing::savePng(const std::string& path) {
    png_image image{.version = PNG_IMAGE_VERSION, .width = WIDTH, .height = HEIGHT, .format = PNG_FORMAT_BGRA};
    return png_image_write_to_file(&image, path.c_str(), 0, draw().data(), 0, nullptr) != 0;
}
