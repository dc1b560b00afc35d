// The native methods of the host's activity. Each runs on the host thread that calls it, and may be called at any time.

#include "platform/Director.h"
#include "platform/Engine.h"
#include "playback/GameLayer.h"
#include "startup/AppDelegate.h"
#include "startup/HostClasses.h"
#include "startup/XBridge.h"

#include <algorithm>
#include <cstring>

using namespace platform;
using jni::guard;

namespace {

// Matches the values that sendRecords passes: Z is the fullTime flag, the I's run from the side to
// bestPlayerId, and the String is bestPlayerName. A changed argument there needs a change here and
// in Java.
constexpr const char* RECORD_SIGNATURE = "(ZIIIIIIIIIIILjava/lang/String;)V";
constexpr const char* LINE_UP_SIGNATURE = "(IILjava/lang/String;Ljava/lang/String;IIIIIFIIIIII[I[I)V";
// The line-up's parameters with Z as the result, since offerLineUp needs the host's answer.
constexpr const char* TUTORIAL_SIGNATURE = "(IILjava/lang/String;Ljava/lang/String;IIIIIFIIIIII[I[I)Z";
constexpr const char* PLAYER_INFO_SIGNATURE = "(ILjava/lang/String;Ljava/lang/String;IIIIIFIIIIII[I[I)V";

// Ends the text at the first zero byte or at the field's full length, so a field filled to its
// last byte is not read past its end. A char[8] holding Ace gives 3 characters. The view points
// into the field and must not outlive it.
template <std::size_t LENGTH>
std::string_view textOf(const char (&field)[LENGTH]) {
    return {field, strnlen(field, LENGTH)};
}

/// Calls `send` with all that the host is told of a player but his id.
template <class Send>
auto withDetails(const _lineInfoPositions& player, Send send) {
    // The order of these values is fixed by the three player signatures. The result of send is
    // handed back, which offerLineUp uses as its stop signal.
    return send(player.level, textOf(player.name), textOf(player.img), player.backNo, player.condition, player.health,
                player.cost, player.mainPosition, player.rate, player.yellowCard, player.redCard, player.injury,
                player.overall, player.teamColor, player.lineupB, player.skills, player.positionSummary);
}

void sendLineUp(const char* methodName, const std::vector<_lineInfoPositions>& players) {
    if (const auto method = activityMethod(methodName, LINE_UP_SIGNATURE))
        for (const _lineInfoPositions& player : players)
            withDetails(player, [&](const auto&... details) { method->call(player.id, details...); });
}

/// Stops at the player whom the host takes.
void offerLineUp(const std::vector<_lineInfoPositions>& players) {
    if (const auto method = activityMethod("setTutorialPlayerItem", TUTORIAL_SIGNATURE))
        for (const _lineInfoPositions& player : players)
            if (withDetails(player, [&](const auto&... details) { return method->callForBool(player.id, details...); }))
                return;
}

void refreshPlayer(JNIEnv* env, jobject hostPlayer) {
    // The field name is part of the contract with the Java class. Without an id nobody can be
    // looked up, and the host's object stays as it is.
    const std::optional<int> id = jni::intField(env, hostPlayer, "playerno");
    if (!id)
        return;
    const std::vector<_lineInfoPositions> found = GameLayer::getStartingListVector(*id);
    const auto method = jni::Method::ofObject(hostPlayer, PLAYER_CLASS, "setPlayerInfo", PLAYER_INFO_SIGNATURE);
    // An id that finds nobody leaves the object unchanged. found must stay alive through the call,
    // because the name and img views point into it.
    if (method && !found.empty())
        withDetails(found.front(), [&](const auto&... details) { method->call(details...); });
}

void sendRecords(bool fullTime) {
    // Taken as a copy, so the record does not depend on how long the getter's vector lives. An
    // empty vector makes at(0) throw std::out_of_range before the host is told anything.
    const _gameRecord records =
        (fullTime ? GameLayer::getGameRecordVector() : GameLayer::getHalfTimeRecordVector()).at(0);
    const auto method = activityMethod("setGameRecordItem", RECORD_SIGNATURE);
    if (!method)
        return;
    for (const TeamType side : HOME_THEN_AWAY) {
        const _record& line = (side == TeamType::HOME ? records.home : records.away).at(0);
        method->call(fullTime, static_cast<int>(side), line.score, line.shoots, line.shootOnTarget, line.cornerKick,
                     line.offside, line.yellowCard, line.redCard, line.foul, line.possession, line.bestPlayerId,
                     line.bestPlayerName);
    }
}

/// An array of the length that the host asks for: the formation cut short, or followed by zeros.
jintArray formationArray(JNIEnv* env, const std::vector<int>& formation, jint length) {
    // The JVM fills a new int array with zeros, so only the formation's own part needs copying.
    // With length 11, a formation of 9 leaves two zeros at the end and one of 14 loses its last
    // three.
    jintArray array = env->NewIntArray(length);
    // A negative length or a lack of memory leaves a Java exception pending. It must be cleared
    // before further JNI calls, and the host gets null in place of an array.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return nullptr;
    }
    if (const int count = std::min(length, sizeOf(formation)); count > 0)
        env->SetIntArrayRegion(array, 0, count, formation.data());
    return array;
}

// Does nothing while the engine has no application, since the host may call before one exists.
void runHook(void (Application::*hook)()) {
    if (const auto application = engine::application())
        (*application.*hook)();
}

} // namespace

// The JVM finds a native method by its exported name, made of Java_, the package, the class and
// the method. extern "C" keeps C++ from altering that name, and renaming either side alone breaks
// the link.
#define ACTIVITY_NATIVE(Result, name)                                                                                  \
    extern "C" JNIEXPORT Result JNICALL Java_com_quillomar_simulator_SimulatorActivity_##name

// The JVM runs this as it loads the library, before the host can call the other natives. The
// engine receives createApplication itself, not its result.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    guard(__func__, [&] {
        jni::onLoad(vm, {ACTIVITY_CLASS, PLAYER_CLASS});
        engine::setApplicationFactory(createApplication);
    });
    return JNI_VERSION_1_6;
}

// ---- Before the match

ACTIVITY_NATIVE(void, setGameInformation)
(JNIEnv* env, jobject, jstring language, jint staminaPercent, jint unused, jint soundSwitch, jlong startTime,
 jstring loginKey, jint leagueType, jstring matchType, jint matchNo, jstring teamSide, jstring homeClubName,
 jstring awayClubName, jint homeColor, jint awayColor, jint homeGKColor, jint awayGKColor, jint roundno,
 jstring matchName, jstring serverUrl, jint speed, jboolean tournamentRetry, jboolean replay) {
    guard(__func__, [&] {
        // The jstring references end with this native call, so the texts are converted here.
        // Designated initialisers must follow the declaration order of GameInformation's fields.
        XBridge::setGameStartInformationFromJava({
            .language = jni::toString(env, language),
            .staminaPercent = staminaPercent,
            .unused = unused,
            .soundSwitch = soundSwitch,
            .startTime = startTime,
            .loginKey = jni::toString(env, loginKey),
            .leagueType = leagueType,
            .matchType = jni::toString(env, matchType),
            .matchNo = matchNo,
            .teamSide = jni::toString(env, teamSide),
            .homeClubName = jni::toString(env, homeClubName),
            .awayClubName = jni::toString(env, awayClubName),
            .homeColor = homeColor,
            .awayColor = awayColor,
            .homeGKColor = homeGKColor,
            .awayGKColor = awayGKColor,
            .roundno = roundno,
            .matchName = jni::toString(env, matchName),
            .serverUrl = jni::toString(env, serverUrl),
            .speed = speed,
            .tournamentRetry = tournamentRetry != JNI_FALSE,
            .replay = replay != JNI_FALSE,
        });
    });
}

ACTIVITY_NATIVE(void, setActualStart)(JNIEnv*, jobject, jboolean started) {
    GameLayer::actualStart = started != JNI_FALSE;
}

ACTIVITY_NATIVE(void, setClosePMV)(JNIEnv*, jobject) {
    GameLayer::closePMV = true;
}

// ---- The life of the engine

ACTIVITY_NATIVE(void, endDirector)(JNIEnv*, jobject) {
    guard(__func__, [] { Director::instance().end(); });
}

ACTIVITY_NATIVE(void, pauseDirector)(JNIEnv*, jobject) {
    guard(__func__, [] { Director::instance().pause(); });
}

ACTIVITY_NATIVE(void, resumeDirector)(JNIEnv*, jobject) {
    guard(__func__, [] { Director::instance().resume(); });
}

ACTIVITY_NATIVE(void, didEnterBackground)(JNIEnv*, jobject) {
    guard(__func__, [] { runHook(&Application::didEnterBackground); });
}

ACTIVITY_NATIVE(void, willEnterForeground)(JNIEnv*, jobject) {
    guard(__func__, [] { runHook(&Application::willEnterForeground); });
}

// ---- The playback

ACTIVITY_NATIVE(void, setMatchSpeedChange)(JNIEnv*, jobject, jint speed) {
    guard(__func__, [&] { GameLayer::instantMatchSpeedUp(static_cast<float>(speed)); });
}

// The second half starts after the fixed interval, whether or not the host has closed its half-time view.
ACTIVITY_NATIVE(void, notifyHalfTimeEnded)(JNIEnv*, jobject) {}

ACTIVITY_NATIVE(jint, getHalfTimeInterval)(JNIEnv*, jobject) {
    return XBridge::halfTimeInterval();
}

// ---- Records and line-ups

ACTIVITY_NATIVE(void, setGameRecordFromSimulator)(JNIEnv*, jobject, jboolean fullTime) {
    guard(__func__, [&] { sendRecords(fullTime != JNI_FALSE); });
}

ACTIVITY_NATIVE(void, setAllPlayerArrayItemsFromSimulator)(JNIEnv*, jobject) {
    guard(__func__, [] { sendLineUp("setAllPlayerArrayItem", GameLayer::getPlayerListVector()); });
}

ACTIVITY_NATIVE(void, setOtherTeamAllPlayerArrayItemsFromSimulator)(JNIEnv*, jobject) {
    guard(__func__, [] { sendLineUp("setOtherTeamAllPlayerArrayItem", GameLayer::getOtherTeamPlayerListVector()); });
}

ACTIVITY_NATIVE(void, setTutorialPlayerItemFromSimulator)(JNIEnv*, jobject) {
    guard(__func__, [] { offerLineUp(GameLayer::getPlayerListVector()); });
}

ACTIVITY_NATIVE(void, updatePlayerInfoFromSimulator)(JNIEnv* env, jobject, jobject player) {
    guard(__func__, [&] { refreshPlayer(env, player); });
}

// ---- Management

ACTIVITY_NATIVE(jintArray, getFormationArrayFromSimulator)(JNIEnv* env, jobject, jint length) {
    return guard(__func__, [&] { return formationArray(env, GameLayer::getFormationVector(), length); });
}

ACTIVITY_NATIVE(jintArray, getOtherTeamFormationArrayFromSimulator)(JNIEnv* env, jobject, jint length) {
    return guard(__func__, [&] { return formationArray(env, GameLayer::getOtherTeamFormationVector(), length); });
}

ACTIVITY_NATIVE(jintArray, getPlayerRolesArrayFromSimulator)(JNIEnv* env, jobject) {
    // release gives up the wrapper's hold, so the reference is still valid when it is returned to
    // Java.
    return guard(__func__, [&] { return jni::newIntArray(env, GameLayer::getKickerVector()).release(); });
}

ACTIVITY_NATIVE(jintArray, getTacticsArrayFromSimulator)(JNIEnv* env, jobject) {
    return guard(__func__, [&] { return jni::newIntArray(env, GameLayer::getTacticsVector()).release(); });
}

ACTIVITY_NATIVE(jint, getSubstituteCountFromSimulator)(JNIEnv*, jobject) {
    return guard(__func__, GameLayer::substituteLimit);
}

ACTIVITY_NATIVE(void, setInterruptDataToSimulator)
(JNIEnv* env, jobject, jintArray formation, jintArray roles, jintArray tactics) {
    guard(__func__, [&] {
        // The host sends roles before tactics, while setInterruptData takes tactics before roles.
        // Both are int arrays, so the compiler would not notice a swap.
        GameLayer::setInterruptData(jni::toInts(env, formation), jni::toInts(env, tactics), jni::toInts(env, roles));
    });
}
