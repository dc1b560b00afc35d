// The native methods of com.quillomar.platform.Engine.

#include "platform/Director.h"
#include "platform/Engine.h"
#include "platform/Jni.h"

#include <atomic>
#include <vector>

using namespace platform;

namespace {

/// No drawn pixel has this value, for every frame is opaque.
constexpr std::uint32_t UNDRAWN = 0;

std::atomic<std::size_t> screenPixels;

bool start(const std::string& assetRoot, int width, int height) {
    const bool started = engine::start(assetRoot, width, height);
    if (started)
        screenPixels = static_cast<std::size_t>(width) * height;
    return started;
}

/// The program calls Java during a frame, which rules out pinning the host's array; the frame is drawn aside.
void frame(JNIEnv* env, float seconds, jintArray argb) {
    const std::size_t pixels = screenPixels;
    if (!argb || pixels == 0 || static_cast<std::size_t>(env->GetArrayLength(argb)) < pixels) {
        engine::frame(seconds);
        return;
    }
    thread_local std::vector<std::uint32_t> picture;
    picture.resize(pixels);
    picture.front() = UNDRAWN;
    engine::frame(seconds, picture.data(), pixels);
    if (picture.front() != UNDRAWN)
        env->SetIntArrayRegion(argb, 0, static_cast<jsize>(pixels), reinterpret_cast<const jint*>(picture.data()));
}

} // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_quillomar_platform_Engine_start(JNIEnv* env, jclass, jstring assetRoot, jint width,
                                                                    jint height) {
    return jni::guard("Engine.start", [&] { return start(jni::toString(env, assetRoot), width, height); });
}

JNIEXPORT jboolean JNICALL Java_com_quillomar_platform_Engine_frame(JNIEnv* env, jclass, jfloat seconds,
                                                                    jintArray argb) {
    // A frame that fails does not end the engine, and the host must not be told that it has.
    jni::guard("Engine.frame", [&] { frame(env, seconds, argb); });
    return engine::application() != nullptr;
}

JNIEXPORT jfloat JNICALL Java_com_quillomar_platform_Engine_frameInterval(JNIEnv*, jclass) {
    return jni::guard("Engine.frameInterval", [] { return Director::instance().frameInterval(); });
}

} // extern "C"
