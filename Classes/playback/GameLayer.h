#pragma once

#include "management/Interrupts.h"
#include "management/LineUps.h"
#include "model/Formation.h"
#include "model/Keepers.h"
#include "model/MatchCounters.h"
#include "model/MatchFlags.h"
#include "model/MatchSettings.h"
#include "model/Squads.h"
#include "model/TicList.h"
#include "model/TicPacketReader.h"
#include "model/TicTiming.h"
#include "net/GameServerLink.h"
#include "net/ParserThread.h"
#include "pitch/Assistants.h"
#include "pitch/PitchGrid.h"
#include "pitch/PlayedTic.h"
#include "platform/Actions.h"
#include "platform/Scene.h"
#include "playback/BallState.h"
#include "playback/PitchScene.h"
#include "playback/PlaybackState.h"
#include "playback/Scoreboard.h"
#include "playback/TicGlance.h"
#include "presentation/Commentary.h"
#include "startup/ErrorPopup.h"
#include "stats/MatchRecords.h"

enum class BannerKind { PICTURE = 0, TEXT_BAR = 1, GOAL = 2 };
enum class PlayEffect { CARD = 0, INJURY = 3 };
/// How many times the ball turns over in a roll, which lasts a tic length and at least a tic unit. The value picks
/// the roll's frames.
enum class Roll {
    ONE_AND_A_HALF_TURNS = 1,
    THREE_TURNS = 0,
    /// As fast as three turns, in smaller steps.
    THREE_SMOOTH_TURNS = 4,
    FOUR_TURNS = 2,
    FIVE_TURNS = 3
};
/// The set piece that a player is waiting for.
enum class Shuffle { CORNER = 0, THROW_IN = 1, FREE_KICK = 2 };

/// The layer of the match scene; there is one at a time.
///
/// The match state, and all that can be done without a sprite, lives in the holders that it inherits. What is declared
/// here works on the scene, runs on the main thread, and is defined in the folder that its heading names. An `index` is
/// that of a tic; the tics are copied as they are needed, so no caller may hold `_ticMutex`.
class GameLayer : public platform::Layer,
                  public MatchSettings,
                  public Squads,
                  public TicList,
                  public MatchCounters,
                  public MatchFlags,
                  public Keepers,
                  public StatusNames,
                  public PositionCategories,
                  public TicPacketReader,
                  public GameServerLink,
                  public ParserThread,
                  public ErrorPopup,
                  public Scoreboard,
                  public Commentary,
                  public MatchRecords,
                  public LineUps,
                  public Interrupts,
                  public PitchScene,
                  public BallState,
                  public PlaybackState {
public:
    using Point = platform::Point;

    /// An action that calls one of this layer's members.
    platform::Action then(void (GameLayer::*step)()) {
        return platform::call([this, step] { (this->*step)(); });
    }

    // ---- startup/

    /// A scene holding a new layer. Blocks while the match is set up.
    static Ref<platform::Scene> scene();
    static Ref<GameLayer> create();
    bool init() override;
    ~GameLayer() override;
    /// Fetches `_requestUrl`, whatever its HTTP status. A transfer that fails shows the error popup.
    void getGameServerData(std::string& reply) const;
    /// Reads the set-up reply, builds the pitch and calls the game server. False, after the error popup, when it fails.
    bool parsingGSJsonDataRapid(const std::string& reply);
    static void onSIOclientToGameServer();

    std::string _requestUrl;

    // ---- playback/

    /// Builds the pitch scene and schedules the kick-off checks. False when a picture that it needs is missing.
    bool startGame();
    static std::string pitchPicture() { return "pitch_" + std::to_string(_stadiumLevel) + ".jpg"; }
    /// The scale at which a strip of the team-spirit bar, two points wide, spans the view.
    float fullWidthScale() const { return contentSize().width / 2; }
    void firstKickOff(float);
    void checkPMVstatus(float);
    void interruptGauge(float);
    void callHalfTimeStatsView(float);
    void halfTimeKickOff(float);
    void endTimeKickOff(float);
    enum class SkipWait { READY, WAITS, GAVE_UP };
    /// At speed 20: whether the skipped match has the tics that hold its result, or waits for them once more, a second
    /// from now. A server that sends nothing for as long as a kick-off would wait gets the error popup, and the skip
    /// gives up.
    SkipWait skipAwaitsItsMatch();
    /// Tells the host that the match is over. No popup follows it.
    void reportMatchEnd();
    /// Stops everything for good, tells the host of the end unless an error has, and leaves the empty pitch.
    void finishMatch(bool tellsTheHost);

    /// Plays the next tic whenever a tic length has passed.
    void timerCallback(float seconds);
    /// A stoppage takes the timer away, and its last action gives it back through `kickAfterCallback`.
    void stopTicTimer() { unschedule(&GameLayer::timerCallback); }
    void kickAfterCallback();
    /// Keeps the camera, the labels and the flags in step with the animations.
    void update(float seconds) override;
    void addPlayTime(float seconds);
    /// Puts the centre spot in the middle of the view, at once.
    void recentreCamera();

    /// These three may be called from any thread.
    static void stopBGM();
    static void resumeBGM();
    static void instantMatchSpeedUp(float speed);

    // The steps of a played tic.

    /// Makes the join that a packet has found since play began, from the tic after the last one played. False when it
    /// finds the match over, and nothing is left to play.
    bool makeJoinFound();
    /// Enters the tics before `index` in the books, as if the viewer had watched them.
    void catchUp(int index);
    /// For a viewer who comes after the end: enters every tic that he has not played in the books, as `catchUp` does
    /// but without a word of them, and shows the host the shoot-out's board and the last line of commentary. His
    /// full-time record is then that of a watched match.
    void catchUpOnTheEnd();
    /// For a viewer who skips a match that is still under way: enters the tics before the one that he lands on in the
    /// books, in silence as `catchUpOnTheEnd` does. His record is then the match as far as it has gone.
    void catchUpOnTheSkip();
    void orderTokens(const PlayedTic& tics);
    void blindCurBallPlayerLabel(int index);
    void curBallPlayerLabel(int index);
    void hideNameLabels();
    /// Starts the animation of the tic's event. True when that places the outfield players itself.
    bool dispatch(const PlayedTic& tics);
    void endPeriod(const tic& now);
    void countShootOutGoal(const tic& kick);
    void turnPlayers(const PlayedTic& tics);
    void showTeamSprit(int index);
    /// The books that every tic enters, whether it is played or skipped.
    void keepBooks(int index);
    void blowFinalWhistle(TicStatus lastPlay);
    /// The last line of commentary, which gives the shoot-out's tally when that decided the match. True then.
    bool narrateTheEnd(TicStatus lastPlay);

    // The steps of the view update.

    void placeNameLabels(const TicGlance& shown);
    void lowerOutOfPlayFlags();
    /// Keeps the ball at its player's feet, inside the lines, or in the net, as the tic's flags ask.
    void shepherdBall();

    // ---- pitch/

    PitchGrid pitchGrid() const { return PitchGrid(_pitchSprite->contentSize()); }
    float convertGridToPointX(int column) const;
    float convertGridToPointY(int row) const;
    Point pointOf(Cell cell) const { return pitchGrid().point(cell); }
    /// Where the ball of a dribble or a loose ball comes to rest, just inside the lines.
    Point convertGridToPointForDribble(int index) const;
    /// Where a ball that leaves the pitch comes to rest.
    Point convertGridToPointForOutball(int index) const;
    Point getPreBallPlayerPoint(int index) const;
    Point getCurBallPlayerPoint(int index) const;
    /// Where a kicker's run-up starts: 20 points behind the ball, seen from its target.
    Point getKickerPoint(Cell ball, Cell target) const;
    /// Where the shot being shown ends. Sets the shot's flags, and stretches its flight if it misses, on every call.
    Point getGoalinBallPoint(int index);

    /// Spins the ball for the length of this tic, in place of the spin it had.
    void ballAnimation(Roll kind);
    void secondDribbleSound();
    void secondDribbleAnimation();
    /// The player with this team index runs with the ball; beats his man with it.
    void ballPlayerDribbleAction(platform::Node& token, Cell from, Cell to, TeamType side, int index);
    void ballPlayerBreakAction(platform::Node& token, Cell from, Cell to, TeamType side, int index);

    /// Sends the assistants, the outfield players unless skipped, and the keepers to their places.
    void playerMove(int index, bool skipField);
    void moveAssistants(const PlayedTic& tics);
    void moveKeepers(const PlayedTic& tics);
    /// Runs a player to his entry's cell, in a way that shows whether his side has just won or lost the ball.
    void normalPlayerMovement(const PlayerOnPitch& player, TeamType attack, TeamType attackBefore);

    /// Puts the ball and the players on the tic's cells at once.
    void playerSetPosition(int index);
    /// Puts the assistants where they wait for this tic, at once.
    void refreeSetPosition(int index);
    void placeAssistants(AssistantColumns columns);
    void showAssistants();
    /// Three small steps that end where they began.
    void playerSetpieceMove(platform::Node& token, float duration, Shuffle kind);
    /// Gives every token its hidden glow.
    void playEffectOra();

    // ---- events/

    void allPassAction(int index);
    void crossAction(int index);
    void afterCornerkick(int index);
    void dribbleAction(int index);
    void allShotAction(int index);
    void allShotNogoalAction(int outcomeIndex);
    void shootAfterSpin();
    void allKickStatus(int index);
    void foulAction(int index);
    void offsideAction(int index);
    void connectStatusInOut(int index);
    void competeAction(int index);
    void connectStatusAirBall(int index);
    void penaltyShootOutStatus(int index);
    /// Sends the host the shoot-out board as it stands.
    void penaltyScore();

    // ---- presentation/

    void soundEffect(int index);
    void shootAfterBoundSound();
    void shootAfterPostSound();
    /// Shows a banner, unless the substitution board is up. The text and the face belong to the kinds with a bar.
    void setTransitionEffect(const char* image, BannerKind kind = BannerKind::PICTURE, const std::string& text = "",
                             const std::string& playerCode = "noData");
    /// Shows the card or the injury of a tic, and enters it in the books.
    void setPlayEffect(int index, PlayEffect kind);
    void callDisplayCard();
    /// Adds row `inOutCount` to the substitution board; row 0 puts up a new board.
    void setSubstituteEffect(const char* image, const std::string& inName, const std::string& inCode,
                             const std::string& outName, const std::string& outCode);

    bool subEffectPlay = false;
    int inOutCount = 0;

    // ---- stats/

    /// Tires or rests the players, and marks those of mine who are spent.
    void playerStamina(int index);

    // ---- management/

    /// Applies the change that the server echoes in this tic: `live` as it is played, or in a late viewer's catch-up.
    void interruptStatus(int index, bool live);
};
