#pragma once

#include "platform/Jni.h"

inline constexpr const char* ACTIVITY_CLASS = "com/quillomar/simulator/SimulatorActivity";
inline constexpr const char* PLAYER_CLASS = "com/quillomar/model/Player";

/// A static method of the host's activity. A host need not have those that it has no use for.
inline std::optional<platform::jni::Method> activityMethod(const char* name, const char* signature) {
    return platform::jni::Method::ofClass(ACTIVITY_CLASS, name, signature);
}
