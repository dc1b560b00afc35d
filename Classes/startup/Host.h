#pragma once

#include <array>
#include <memory>
#include <string>

/// The static methods of the host's activity, under their Java names. Any thread may call them.
class Host {
public:
    /// The first five shoot-out kicks of one side: 1 scored, 0 missed, -1 not taken.
    using PenaltyRow = std::array<int, 5>;

    virtual ~Host() = default;

    virtual void displaySimulatorError(const std::string& message) = 0;
    virtual void displaySimulatorStatus2(const std::string& text, int teamType, int side,
                                         const std::string& paramJson) = 0;
    virtual void displaySimulatorScore(int home, int away) = 0;
    virtual void displayPenaltyScore(const PenaltyRow& home, const PenaltyRow& away) = 0;
    virtual void displayPlayTimeMinute(int minute, int second, int addMinute, int addSecond) = 0;
    virtual void displayShowTabGauge(float value) = 0;
    virtual void startedSimulator() = 0;
    virtual void showHalfTimePopup(int kind) = 0;
    virtual void endSimulator() = 0;
    virtual void setInterruptStatus(int state) = 0;
    virtual void setPvpGameno(int gameno) = 0;
    virtual std::string getCachePath() = 0;
};

/// The Java activity, unless a test has put another host in its place.
std::shared_ptr<Host> host();
/// Null brings back the Java activity.
void setHost(std::shared_ptr<Host> replacement);
