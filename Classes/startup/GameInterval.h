#pragma once

#include "platform/Layer.h"
#include "platform/Scene.h"
#include "startup/XBridge.h"

/// The first scene. It shows nothing, since the host has its pre-match view up, and waits for the kick-off time.
class GameInterval : public platform::Layer {
public:
    static platform::Ref<platform::Scene> scene();
    /// Null when the layer cannot be initialised.
    static platform::Ref<GameInterval> create();
    bool init() override;

    /// Milliseconds since 1970.
    static std::int64_t GetCurMS();
    /// Makes the host's information the settings of the coming match.
    static void settingMatchTag(const GameInformation& match);

private:
    void checkStartTime(float);
    /// Sets the match up, which blocks, and turns the page to it.
    void reStartGame(float);

    bool m_bStarted = false;
};
