/*
 * Runs one application at a time, from launch to shutdown. Starting clears the director, builds
 * the application, gives the director its view and only then launches; each frame steps the
 * director and shuts everything down once it has ended. A Turn keeps starts and frames from
 * overlapping, while the application pointer has its own mutex so that other threads can fetch it
 * meanwhile.
 */
#include "platform/Engine.h"

#include "platform/Director.h"
#include "platform/Files.h"
#include "platform/Forever.h"

#include <mutex>

namespace platform::engine {
namespace {

constexpr int LARGEST_SCREEN = 8192;

std::atomic<ApplicationFactory> makeApplication;
std::mutex applicationMutex;
std::shared_ptr<Application>& runningApplication = Forever();

void setApplication(std::shared_ptr<Application> next) {
    const std::lock_guard lock(applicationMutex);
    // The old application leaves in `next`, which outlives the lock. Its destructor can therefore
    // call application() without a deadlock.
    runningApplication.swap(next);
}

/// The right to start or step the engine. A call from a second thread, or from a call-back, does not get it.
class Turn {
public:
    // The exchange tells whether the turn was already taken, so of two simultaneous calls only one
    // is granted.
    Turn() : _granted(!_taken.exchange(true)) {}
    Turn(const Turn&) = delete;
    ~Turn() {
        // A refused turn must not release the one that somebody else holds.
        if (_granted)
            _taken = false;
    }

    explicit operator bool() const { return _granted; }

private:
    static inline std::atomic<bool> _taken;
    bool _granted;
};

void shutDown() {
    setApplication(nullptr);
    Director::instance().reset();
}

} // namespace

void setApplicationFactory(ApplicationFactory factory) {
    makeApplication = factory;
}

std::shared_ptr<Application> application() {
    const std::lock_guard lock(applicationMutex);
    return runningApplication;
}

bool start(const std::string& assetRoot, int width, int height) {
    const Turn turn;
    Director& director = Director::instance();
    const bool sensibleSize = width > 0 && height > 0 && width <= LARGEST_SCREEN && height <= LARGEST_SCREEN;
    // An application whose director has ended may be replaced, even if no frame has shut it down
    // yet.
    if (!turn || !sensibleSize || !makeApplication.load() || (application() && !director.hasEnded()))
        return false;

    // Whatever the host asked of the director since the last run is not meant for this one.
    shutDown();
    files::setAssetRoot(assetRoot);
    const std::shared_ptr<Application> launching = makeApplication.load()();
    director.setContextAttributes(launching->contextAttributes());
    director.setView(View("host", {{}, {static_cast<float>(width), static_cast<float>(height)}}, 1));
    // Set before the launch, so that launching code can already find itself through application().
    setApplication(launching);
    if (launching->didFinishLaunching())
        return true;
    shutDown();
    return false;
}

bool frame(float seconds, std::uint32_t* argb, std::size_t pixels) {
    const Turn turn;
    if (!application())
        return false;
    // The engine is still running in someone else's hands, and false would tell the host that it
    // had ended.
    if (!turn)
        return true;

    Director& director = Director::instance();
    if (!director.hasEnded()) {
        const Size screen = director.view()->pixelSize();
        // The sides are cast before multiplying, because a float product above 2^24 may be
        // rounded.
        const bool fits = pixels >= static_cast<std::size_t>(screen.width) * static_cast<std::size_t>(screen.height);
        director.frame(seconds, fits ? argb : nullptr);
    }
    // Asked again because the program may have ended the director during the frame.
    if (!director.hasEnded())
        return true;
    shutDown();
    return false;
}

} // namespace platform::engine
