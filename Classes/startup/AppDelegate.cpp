/*
 * Builds the application object and prepares the engine for its first scene. At launch it makes
 * sure of a view, sets the frame rate and design resolution, adds the asset folders and only then
 * runs GameInterval's scene. Going to the background stops the frame loop and the music, and
 * coming back resumes both.
 */
#include "startup/AppDelegate.h"

#include "platform/Director.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "playback/GameLayer.h"
#include "startup/GameInterval.h"

using namespace platform;

namespace {

constexpr Size DESIGN_RESOLUTION{640, 700};
constexpr float FRAMES_PER_SECOND = 60;

constexpr std::array ASSET_FOLDERS{
    "simulator",         "simulator/ball",    "simulator/effect", "simulator/effect/soundeffect",
    "simulator/players", "simulator/stadium", "player",           "player/backHair",
    "player/neck",       "player/uniform"};

void addSearchPaths() {
    logLine("Setting resource searchPath for Android...");
    std::vector<std::string> paths = files::searchPaths();
    // Appended at the end, so paths that were already set stay in front.
    paths.insert(paths.end(), ASSET_FOLDERS.begin(), ASSET_FOLDERS.end());
    files::setSearchPaths(std::move(paths));
}

class AppDelegate : public Application {
public:
    bool didFinishLaunching() override {
        Director& director = Director::instance();
        // A view that already exists is kept; the design resolution is applied to it either way.
        if (!director.view())
            director.setView(View("KelSimulator", {{0, 0}, DESIGN_RESOLUTION}, 1));
        director.hideStats();
        director.setFrameInterval(1 / FRAMES_PER_SECOND);
        // s_width holds half the design width, 640 / 2 = 320, not the full width.
        GameLayer::s_width = DESIGN_RESOLUTION.width / 2;
        director.view()->setDesignResolution(DESIGN_RESOLUTION, ResolutionPolicy::FIXED_HEIGHT);
        addSearchPaths();
        director.runWithScene(GameInterval::scene());
        return true;
    }

    void didEnterBackground() override {
        Director::instance().stopFrameLoop();
        GameLayer::stopBGM();
    }

    void willEnterForeground() override {
        Director::instance().startFrameLoop();
        GameLayer::resumeBGM();
    }

    ContextAttributes contextAttributes() override {
        return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
    }
};

} // namespace

std::shared_ptr<Application> createApplication() {
    logTagged("main", "Creating the match viewer's application");
    return std::make_shared<AppDelegate>();
}
