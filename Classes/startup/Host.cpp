/*
 * Carries the viewer's messages to the Java activity through JNI. Callers get the current Host
 * from host(), and JavaHost turns each method into a lookup by name and signature followed by a
 * static call. The seam lets setHost swap in another implementation without a change to the
 * callers.
 */
#include "startup/Host.h"

#include "platform/Forever.h"
#include "platform/Log.h"
#include "platform/Seam.h"
#include "startup/HostClasses.h"

namespace {

// Looks the method up on every call and does nothing when the activity lacks it. The values must
// agree in number, order and type with the JNI signature, a plain string that the C++ compiler
// does not check against them.
template <class... Values>
void tell(const char* name, const char* signature, const Values&... values) {
    if (const auto method = activityMethod(name, signature))
        method->call(values...);
}

class JavaHost : public Host {
public:
    void displaySimulatorError(const std::string& message) override {
        tell("displaySimulatorError", "(Ljava/lang/String;)V", message);
    }
    void displaySimulatorStatus2(const std::string& text, int teamType, int side,
                                 const std::string& paramJson) override {
        // The signature reads String, int, int, String, returning void, in the order of the four
        // values.
        tell("displaySimulatorStatus2", "(Ljava/lang/String;IILjava/lang/String;)V", text, teamType, side, paramJson);
    }
    void displaySimulatorScore(int home, int away) override { tell("displaySimulatorScore", "(II)V", home, away); }
    void displayPenaltyScore(const PenaltyRow& home, const PenaltyRow& away) override {
        tell("displayPenaltyScore", "([I[I)V", home, away);
    }
    void displayPlayTimeMinute(int minute, int second, int addMinute, int addSecond) override {
        tell("displayPlayTimeMinute", "(IIII)V", minute, second, addMinute, addSecond);
    }
    void displayShowTabGauge(float value) override { tell("displayShowTabGauge", "(F)V", value); }
    void startedSimulator() override { tell("startedSimulator", "()V"); }
    void showHalfTimePopup(int kind) override { tell("showHalfTimePopup", "(I)V", kind); }
    void endSimulator() override { tell("endSimulator", "()V"); }
    void setInterruptStatus(int state) override { tell("setInterruptStatus", "(I)V", state); }
    void setPvpGameno(int gameno) override { tell("setPvpGameno", "(I)V", gameno); }

    std::string getCachePath() override {
        const auto method = activityMethod("getCachePath", "()Ljava/lang/String;");
        // Without the method the path is empty, which callers must be ready for.
        if (!method)
            return "";
        std::string folder = method->callForString();
        platform::logLine("cachePathStr:%s", folder.c_str());
        return folder;
    }
};

platform::Seam<Host, JavaHost>& seam = platform::Forever();

} // namespace

std::shared_ptr<Host> host() {
    return seam.get();
}

void setHost(std::shared_ptr<Host> replacement) {
    seam.set(std::move(replacement));
}
