#pragma once

#include "playback/GameLayer.h"
#include "standins/server/Servers.h"
#include "support/Seams.h"

#include <array>

/// The counted figures of a team's record, the best player left out: score, shots, shots on target, passes, pass
/// accuracy, corners, fouls and offsides, offsides, fouls, yellow cards, red cards and possession.
inline std::array<int, 12> figuresOf(const _record& r) {
    return {r.score,       r.shoots,  r.shootOnTarget, r.pass,       r.passAccuracy, r.cornerKick,
            r.foulOffside, r.offside, r.foul,          r.yellowCard, r.redCard,      r.possession};
}

/// One viewer watching one match: the real engine and the real viewer on the stand-in servers, with the test in the
/// host's seat and holding the frame clock.
///
///     Viewing viewing;                  // a live league match, not yet launched
///     viewing.information.speed = 4;
///     ASSERT_TRUE(viewing.kickOff());
///     const int foul = viewing.stage({{TicStatus::DEFENCE_FOUL, TeamType::HOME, {30, 10}, 7, 3}, ...});
///     ASSERT_TRUE(viewing.playUntil(foul));
///     viewing.run(0.5f);
class Viewing : public Seams {
public:
    static constexpr float FRAME = 1.f / 60;
    static constexpr int WIDTH = 640, HEIGHT = 700;

    explicit Viewing(const standin::MatchOptions& match = standin::LEAGUE_MATCH);
    explicit Viewing(const standin::Match& match);
    /// Ends the engine.
    ~Viewing();

    standin::Servers servers;
    /// What `launch` hands to the viewer: a live league match in English, with sound, that starts now.
    GameInformation information;

    // Each of these three takes the ones before it that have not been taken yet.

    /// Starts the engine on the waiting scene.
    bool launch();
    /// Runs frames until the match layer has been made, however its set-up went.
    bool setUp();
    /// Waits for the tics, closes the host's pre-match view and runs frames until the kick-off. No tic is played yet.
    bool kickOff();
    /// Ends the engine; `launch` may then start it again.
    void end();

    /// Sets the start time so that the viewer joins on this tic, or the first after it that a join can land on, which
    /// it returns.
    int joinAt(int index);

    /// One undrawn frame. False once the director has ended.
    static bool frame(float seconds = FRAME);
    static void run(float seconds);
    /// Runs frames until `condition` holds. False when it does not within so many seconds of play.
    static bool runUntil(const std::function<bool()>& condition, float seconds = 1200);
    /// Stops on the frame in which this tic is played.
    static bool playUntil(int index);
    /// True when the host has been told of the end; false after an error popup, or when neither comes.
    bool playToTheEnd();

    /// A hand-made tic.
    struct Step {
        TicStatus status;
        TeamType attack = TeamType::HOME;
        Cell ball = CENTRE_SPOT;
        int bi = 9, di = NOBODY;
    };
    /// Writes these over the next tics to be played, linked to their neighbours. Everybody stands as in the tic before
    /// them, but for the ball player, who is on the ball. Returns the index of the first.
    static int stage(const std::vector<Step>& steps);
    /// Changes a tic of the list that the viewer holds.
    static void editTic(int index, const std::function<void(tic&)>& edit);

    GameLayer& layer() const { return *_layer.lock(); }
    /// Draws the scene as it stands: ARGB, top row first.
    static std::vector<std::uint32_t> draw();
    static bool savePng(const std::string& path);

private:
    platform::WeakRef<GameLayer> _layer;
    bool _launched = false;
};
