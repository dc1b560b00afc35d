#pragma once

#include <jni.h>

#include <concepts>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// The way to Java and back. Safe from any thread; nothing here leaves a Java exception pending.
namespace platform::jni {

/// To be called from `JNI_OnLoad`, the one moment when the host's class loader is at hand: remembers the VM and finds
/// the host's classes, named with slashes. A class that is missing is passed over.
void onLoad(JavaVM* vm, std::initializer_list<const char*> classNames);

/// A local reference that frees itself. Our own threads never return to Java, so nobody else would free it.
template <class T>
class Local {
public:
    Local() = default;
    Local(JNIEnv* env, T reference) : _env(env), _reference(reference) {}
    Local(Local&& other) noexcept : _env(other._env), _reference(other.release()) {}
    ~Local() {
        if (_reference)
            _env->DeleteLocalRef(_reference);
    }

    explicit operator bool() const { return _reference != nullptr; }
    T get() const { return _reference; }
    /// For a native method's result, which Java frees.
    T release() { return std::exchange(_reference, nullptr); }

private:
    JNIEnv* _env = nullptr;
    T _reference = nullptr;
};

/// From UTF-8, with U+FFFD for whatever is not. Null when Java has no room for it.
Local<jstring> newString(JNIEnv* env, std::string_view text);
/// Null when Java has no room for it.
Local<jintArray> newIntArray(JNIEnv* env, std::span<const int> values);
/// A UTF-8 copy; null counts as empty.
std::string toString(JNIEnv* env, jstring text);
/// A copy; null counts as empty.
std::vector<int> toInts(JNIEnv* env, jintArray values);
/// None for a null object, or one without such a field.
std::optional<int> intField(JNIEnv* env, jobject object, const char* name);

/// A Java method, ready to be called by the thread that looked it up.
///
///     if (const auto method = Method::ofClass("com/example/Host", "show", "(Ljava/lang/String;I[I)V"))
///         method->call(title, 3, scores);
///
/// Arguments are bool, int, jlong, float, texts and ranges of ints, and must be of the signature's types. A call whose
/// arguments cannot be made is left out, and an exception that the method throws is logged and passed over.
class Method {
public:
    /// A static method of a class named to `onLoad`; none when there is no VM, class or method. A thread that Java
    /// does not know is attached, as a daemon, until it ends.
    static std::optional<Method> ofClass(const char* className, const char* name, const char* signature);
    /// An instance method; none also when `object` is null or of another class.
    static std::optional<Method> ofObject(jobject object, const char* className, const char* name,
                                          const char* signature);

    template <class... Values>
    void call(const Values&... values) const {
        invoke(Returns::NOTHING, {Argument(_env, values)...});
    }
    /// False when the call fails.
    template <class... Values>
    bool callForBool(const Values&... values) const {
        const auto result = invoke(Returns::BOOLEAN, {Argument(_env, values)...});
        return result && result->z;
    }
    /// Empty when the call fails or answers null.
    template <class... Values>
    std::string callForString(const Values&... values) const {
        const auto result = invoke(Returns::OBJECT, {Argument(_env, values)...});
        return result ? toString(_env, Local(_env, static_cast<jstring>(result->l)).get()) : std::string();
    }

private:
    enum class Returns { NOTHING, BOOLEAN, OBJECT };

    struct Argument {
        // Only a real bool, or a plain array would decay to one.
        Argument(JNIEnv*, std::same_as<bool> auto flag) : value{.z = flag} {}
        Argument(JNIEnv*, jint number) : value{.i = number} {}
        Argument(JNIEnv*, jlong number) : value{.j = number} {}
        Argument(JNIEnv*, jfloat number) : value{.f = number} {}
        Argument(JNIEnv* env, const char* text) : Argument(env, std::string_view(text ? text : "")) {}
        Argument(JNIEnv* env, std::string_view text) : Argument(env, jobject{newString(env, text).release()}) {}
        Argument(JNIEnv* env, std::span<const int> ints) : Argument(env, jobject{newIntArray(env, ints).release()}) {}
        Argument(JNIEnv* env, jobject made) : value{.l = made}, owned(env, made), failed(!made) {}

        jvalue value;
        Local<jobject> owned;
        bool failed = false;
    };

    Method(JNIEnv* env, jclass owner, jobject object, jmethodID id, const char* name)
        : _env(env), _class(owner), _object(object), _id(id), _name(name) {}
    std::optional<jvalue> invoke(Returns returns, std::initializer_list<Argument> arguments) const;
    jvalue dispatch(Returns returns, const jvalue* values) const;

    JNIEnv* _env;
    jclass _class;
    jobject _object;
    jmethodID _id;
    std::string _name;
};

/// Logs the C++ exception that is being handled.
void logEscapedException(const char* nativeName) noexcept;

/// Runs the body of a native method so that no C++ exception crosses into Java: one is logged, and Java gets zero,
/// false or null.
///
///     return guard(__func__, [&] { return newIntArray(env, scores()).release(); });
template <class Body>
auto guard(const char* nativeName, Body&& body) noexcept {
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        logEscapedException(nativeName);
        return std::invoke_result_t<Body>();
    }
}

} // namespace platform::jni
