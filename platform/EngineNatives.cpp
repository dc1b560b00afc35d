// The native methods of com.quillomar.platform.Engine.

#include "platform/Director.h"
#include "platform/Engine.h"
#include "platform/Jni.h"

#include <vector>

using namespace platform;

namespace {

/// No drawn pixel has this value, for every frame is opaque.
constexpr std::uint32_t UNDRAWN = 0;

std::size_t screenPixels() {
    const View* view = Director::instance().view();
    const Size size = view ? view->pixelSize() : Size{};
    return static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
}

/// The program calls Java during a frame, which rules out pinning the host's array; the frame is drawn aside.
bool frameInto(JNIEnv* env, float seconds, jintArray argb) {
    const std::size_t pixels = screenPixels();
    if (pixels == 0 || static_cast<std::size_t>(env->GetArrayLength(argb)) < pixels)
        return engine::frame(seconds);

    thread_local std::vector<std::uint32_t> picture;
    picture.resize(pixels);
    picture.front() = UNDRAWN;
    const bool running = engine::frame(seconds, picture.data(), pixels);
    if (picture.front() != UNDRAWN)
        env->SetIntArrayRegion(argb, 0, static_cast<jsize>(pixels), reinterpret_cast<const jint*>(picture.data()));
    return running;
}

} // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_quillomar_platform_Engine_start(JNIEnv* env, jclass, jstring assetRoot, jint width,
                                                                    jint height) {
    return jni::guard("Engine.start", [&] { return engine::start(jni::toString(env, assetRoot), width, height); });
}

JNIEXPORT jboolean JNICALL Java_com_quillomar_platform_Engine_frame(JNIEnv* env, jclass, jfloat seconds,
                                                                    jintArray argb) {
    return jni::guard("Engine.frame", [&] { return argb ? frameInto(env, seconds, argb) : engine::frame(seconds); });
}

JNIEXPORT jfloat JNICALL Java_com_quillomar_platform_Engine_frameInterval(JNIEnv*, jclass) {
    return jni::guard("Engine.frameInterval", [] { return Director::instance().frameInterval(); });
}

} // extern "C"
