#include "model/MatchReset.h"
#include "model/SetupReader.h"
#include "net/Packet.h"
#include "net/SocketCreate.h"
#include "net/WallTime.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "playback/GameLayer.h"
#include "presentation/Narration.h"
#include "presentation/Sounds.h"
#include "startup/Http.h"
#include "startup/LoadingGauge.h"
#include "startup/WebRequests.h"
#include "startup/XBridge.h"

#include <rapidjson/document.h>

#include <cstdio>

using namespace platform;

namespace {

constexpr long REQUEST_TIMEOUT_MS = 10'000, PAUSE_BEFORE_READING_MS = 1000;
/// A web reply that would grow past this fails its fetch, as a broken connection does. It holds even the largest match
/// that a game server can send once inflated, twenty times its longest frame, so no honest reply comes near it.
constexpr std::size_t LONGEST_REPLY = 8 << 20;

std::size_t write_data(void* data, std::size_t size, std::size_t count, void* stream) {
    std::string& reply = *static_cast<std::string*>(stream);
    const std::size_t length = size * count;
    if (reply.size() + length > LONGEST_REPLY)
        return CURL_WRITEFUNC_ERROR;
    reply.append(static_cast<const char*>(data), length);
    return length;
}

void giveUp(const std::string& message = FAILED_TO_LOAD) {
    closeMatchForGood();
    GameLayer::displayErrorMessage(NetworkErrorCode::REPORT, message);
}

void reportRefusedReplay(const rapidjson::Value& answer) {
    const bool isErrorObject = answer.IsObject() && answer.HasMember("resultCode") && answer["resultCode"].IsInt() &&
                               answer.HasMember("resultMessage") && answer["resultMessage"].IsString();
    if (!isErrorObject) {
        logLine("The answer to the replay's request is neither a match nor an error");
        giveUp();
        return;
    }
    const std::string message = answer["resultMessage"].GetString();
    logLine("result code : %d, message : %s", answer["resultCode"].GetInt(), textWithoutLoginKey(message).c_str());
    giveUp(message);
}

/// A match comes compressed, so whatever reads as JSON is a refusal. False for one.
bool readReplayTics(const std::string& reply) {
    rapidjson::Document answer;
    if (!answer.Parse<rapidjson::kParseIterativeFlag>(reply.c_str()).HasParseError()) {
        reportRefusedReplay(answer);
        return false;
    }
    Packet packet;
    packet.SetPacket(static_cast<int>(reply.size()), reinterpret_cast<const unsigned char*>(reply.data()));
    // A live match can wait for a better packet, but no other will follow this one.
    if (!GameLayer::parsingJSONDataRapid(packet.text.c_str()))
        giveUp();
    return true;
}

std::string fetch(GameLayer& layer, std::string url) {
    layer._requestUrl = std::move(url);
    std::string reply;
    layer.getGameServerData(reply);
    return reply;
}

/// False when the replay goes no further: its set-up gave no pitch, or the server refused its tics. Tics that came but
/// could not be read have given the match up, with its popup, and count as an answer.
bool setUpReplay(GameLayer& layer) {
    // Read without a pitch, the tics would open a match that cannot be shown, so they are not even fetched.
    if (!layer.parsingGSJsonDataRapid(fetch(layer, replaySetupUrl())))
        return false;
    return readReplayTics(fetch(layer, replayTicsUrl()));
}

void setUpLiveMatch(GameLayer& layer) {
    if (const auto url = liveSetupUrl()) {
        const std::string reply = fetch(layer, *url);
        if (GameLayer::alertClose)
            layer.parsingGSJsonDataRapid(reply);
    } else {
        logLine("League type %d is not played live", GameLayer::leagueType.load());
        giveUp();
    }
    GameLayer::startParserThread();
}

} // namespace

Ref<Scene> GameLayer::scene() {
    return sceneOf(create());
}

Ref<GameLayer> GameLayer::create() {
    return createLayer<GameLayer>();
}

bool GameLayer::init() {
    if (!Layer::init())
        return false;
    XBridge::displayManageGauge(loading::FETCHING);
    if (effectOn) {
        sound::loop(sound::INTERVAL_MUSIC);
        audio()->setMusicVolume(sound::MUSIC_VOLUME);
    }
    resetMatchState();
    narrate::newMatch();

    if (!isReplay)
        setUpLiveMatch(*this);
    else if (!setUpReplay(*this))
        return true;
    logLine("%s (%s %d) End init", GetCurTime().c_str(), __func__, __LINE__);
    return true;
}

GameLayer::~GameLayer() {
    // A change that is still on its way fails with the match that the host leaves, not in the next one.
    closeMatchForGood();
    settleWhenStopped();
    leaveMatch();
    g_cSocketCreate.EndSession();
}

void GameLayer::getGameServerData(std::string& reply) const {
    HttpRequest request(_requestUrl, REQUEST_TIMEOUT_MS);
    if (!request) {
        logLine("NULL curl");
        return;
    }
    reply.clear();
    request.set(CURLOPT_WRITEFUNCTION, write_data);
    request.set(CURLOPT_WRITEDATA, &reply);

    logStamp(__func__, __LINE__);
    const bool arrived = request.perform();
    logStamp(__func__, __LINE__);

    if (arrived)
        logLine("web server call %s", urlWithoutLoginKey(_requestUrl).c_str());
    else
        reportBadConnection(NetworkErrorCode::REPORT);
}

bool GameLayer::parsingGSJsonDataRapid(const std::string& reply) {
    std::printf("%s (%s %d) Start ParsingGSJsonDataRapid\n", GetCurTime().c_str(), __func__, __LINE__);
    Sleep(PAUSE_BEFORE_READING_MS);
    if (!readSetupReply(reply))
        return false;

    std::printf("(%s, %d)\n", __func__, __LINE__);
    XBridge::displayManageGauge(loading::SQUADS_READ);
    setTestMap();
    if (!startGame()) {
        giveUp();
        return false;
    }
    onSIOclientToGameServer();
    m_bScheduleUpdate = m_bScheduleTimerCallback = true;
    logLine("%s (%s %d) End parsingGSJsonDataRapid\n", GetCurTime().c_str(), __func__, __LINE__);
    return true;
}

void GameLayer::onSIOclientToGameServer() {
    if (isReplay)
        return;
    g_cSocketCreate.setSocket();
    g_cSocketCreate.Connect();
}
