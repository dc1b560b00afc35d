/*
 * Calls Java methods from C++ and converts strings, arrays and fields between the two. `onLoad`
 * stores the VM and global references to the host's classes; later, `Method::ofClass` and
 * `Method::ofObject` look a class up there, get the thread's environment and resolve the method
 * id. A call then runs through `invoke`, which gathers the arguments, and `dispatch`, which picks
 * the JNI function. Each JNI step that may throw is followed by `clearException`, because most JNI
 * functions must not be called while an exception is pending.
 */
#include "platform/Jni.h"

#include "platform/Forever.h"
#include "platform/Log.h"
#include "platform/Unicode.h"

#include <atomic>
#include <map>
#include <mutex>

namespace platform::jni {
namespace {

std::atomic<JavaVM*> javaVm = nullptr;

/// Global references, held for as long as the library is loaded.
class HostClasses {
public:
    void add(const char* name, jclass found) {
        const std::lock_guard lock(_mutex);
        _byName[name] = found;
    }

    jclass find(std::string_view name) {
        const std::lock_guard lock(_mutex);
        // The map's `std::less<>` lets a `string_view` be looked up without building a string.
        const auto found = _byName.find(name);
        return found == _byName.end() ? nullptr : found->second;
    }

private:
    std::mutex _mutex;
    std::map<std::string, jclass, std::less<>> _byName;
};

HostClasses& hostClasses = Forever();

/// Hands a thread that we attached back when it ends.
struct Attachment {
    JavaVM* vm = nullptr;

    ~Attachment() {
        if (vm)
            vm->DetachCurrentThread();
    }
};

JNIEnv* threadEnvironment() {
    JavaVM* vm = javaVm;
    void* env = nullptr;
    // `GetEnv` fills `env` for a thread that Java already knows, which is then left attached as it
    // was. On any other failure `env` stays null, and callers must check for that.
    if (vm && vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED) {
        // As a daemon, or a thread waiting on a socket would keep the host from exiting.
        if (vm->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK)
            return nullptr;
        // Constructed only on a thread that got here by attaching, so its destructor never
        // detaches a thread that belongs to Java.
        thread_local Attachment attachment;
        attachment.vm = vm;
    }
    return static_cast<JNIEnv*>(env);
}

/// True when there was one.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionClear();
    return true;
}

} // namespace

void onLoad(JavaVM* vm, std::initializer_list<const char*> classNames) {
    javaVm = vm;
    JNIEnv* env = threadEnvironment();
    if (!env)
        return;
    for (const char* name : classNames) {
        const Local found(env, env->FindClass(name));
        // The global reference outlives `found`, which is a local one, and can be used from any
        // thread. For a missing class, `FindClass` leaves an exception, and nothing is added.
        if (!clearException(env))
            hostClasses.add(name, static_cast<jclass>(env->NewGlobalRef(found.get())));
    }
}

// Strings travel as UTF-16. JNI's own UTF-8 is a dialect: it has no four-byte characters, and a checking VM aborts on
// bytes that it cannot read.

Local<jstring> newString(JNIEnv* env, std::string_view text) {
    const std::u16string utf16 = unicode::toUtf16(text);
    // The length is passed along, so a NUL within the text is kept. When memory runs out,
    // `NewString` gives null with an exception pending, hence the clearing.
    Local made(env, env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size())));
    clearException(env);
    return made;
}

std::string toString(JNIEnv* env, jstring text) {
    if (!text)
        return {};
    std::u16string utf16(env->GetStringLength(text), 0);
    env->GetStringRegion(text, 0, static_cast<jsize>(utf16.size()), reinterpret_cast<jchar*>(utf16.data()));
    clearException(env);
    return unicode::toUtf8(utf16);
}

Local<jintArray> newIntArray(JNIEnv* env, std::span<const int> values) {
    const auto length = static_cast<jsize>(values.size());
    Local made(env, env->NewIntArray(length));
    // An empty span still yields an array, one of length 0; only the copying is skipped.
    if (!clearException(env) && length > 0) {
        env->SetIntArrayRegion(made.get(), 0, length, values.data());
        clearException(env);
    }
    return made;
}

std::vector<int> toInts(JNIEnv* env, jintArray values) {
    std::vector<int> copy(values ? env->GetArrayLength(values) : 0);
    if (!copy.empty()) {
        env->GetIntArrayRegion(values, 0, static_cast<jsize>(copy.size()), copy.data());
        clearException(env);
    }
    return copy;
}

std::optional<int> intField(JNIEnv* env, jobject object, const char* name) {
    if (!object)
        return std::nullopt;
    const Local owner(env, env->GetObjectClass(object));
    // The signature "I" finds only a Java `int`. A field of that name with another type counts as
    // missing.
    jfieldID field = env->GetFieldID(owner.get(), name, "I");
    if (clearException(env))
        return std::nullopt;
    return env->GetIntField(object, field);
}

std::optional<Method> Method::ofClass(const char* className, const char* name, const char* signature) {
    jclass owner = hostClasses.find(className);
    // The class is looked up first, so a thread is not attached for a class that was never
    // registered.
    JNIEnv* env = owner ? threadEnvironment() : nullptr;
    if (!env)
        return std::nullopt;
    jmethodID id = env->GetStaticMethodID(owner, name, signature);
    if (clearException(env))
        return std::nullopt;
    return Method(env, owner, nullptr, id, name);
}

std::optional<Method> Method::ofObject(jobject object, const char* className, const char* name, const char* signature) {
    jclass owner = hostClasses.find(className);
    // `object` is tested here because `IsInstanceOf` answers true for null.
    JNIEnv* env = owner && object ? threadEnvironment() : nullptr;
    if (!env || !env->IsInstanceOf(object, owner))
        return std::nullopt;
    jmethodID id = env->GetMethodID(owner, name, signature);
    if (clearException(env))
        return std::nullopt;
    // `object` is kept as the caller's own reference, not a new one, so it must stay valid for as
    // long as the `Method` is used.
    return Method(env, owner, object, id, name);
}

std::optional<jvalue> Method::invoke(Returns returns, std::initializer_list<Argument> arguments) const {
    std::vector<jvalue> values;
    values.reserve(arguments.size());
    for (const Argument& argument : arguments) {
        if (argument.failed)
            return std::nullopt;
        // Only the raw reference is copied. The `Argument` still owns it and lives until the full
        // expression in `call` and its siblings ends, so after the Java method has returned.
        values.push_back(argument.value);
    }
    const jvalue result = dispatch(returns, values.data());
    // After an exception the result means nothing, so it is dropped. An object result is a local
    // reference that the caller has to free, as `callForString` does.
    if (!clearException(_env))
        return result;
    logLine("The host's %s threw an exception", _name.c_str());
    return std::nullopt;
}

// A null `_object` marks a static method. The member of the union that is filled follows
// `returns`, so callers must read the matching one; for NOTHING the value is zeroed.
jvalue Method::dispatch(Returns returns, const jvalue* values) const {
    switch (returns) {
    case Returns::BOOLEAN:
        return {.z = _object ? _env->CallBooleanMethodA(_object, _id, values)
                             : _env->CallStaticBooleanMethodA(_class, _id, values)};
    case Returns::OBJECT:
        return {.l = _object ? _env->CallObjectMethodA(_object, _id, values)
                             : _env->CallStaticObjectMethodA(_class, _id, values)};
    case Returns::NOTHING:
        _object ? _env->CallVoidMethodA(_object, _id, values) : _env->CallStaticVoidMethodA(_class, _id, values);
    }
    return {};
}

void logEscapedException(const char* nativeName) noexcept {
    try {
        // Throws the current exception again to learn its type. Outside a catch block there is
        // none, and this would end the process.
        throw;
    } catch (const std::exception& error) {
        logLine("%s failed: %s", nativeName, error.what());
    } catch (...) {
        logLine("%s failed", nativeName);
    }
}

} // namespace platform::jni
