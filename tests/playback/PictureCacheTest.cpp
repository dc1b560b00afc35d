/*
 * Runs a small HTTP server on the local machine and lets GameSprite download from it, then looks
 * at the cache folder and the number of requests. The last part of the address picks how the
 * server misbehaves; a name it has no rule for simply gets the picture.
 */
#include "playback/GameSprite.h"
#include "support/Seams.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace {

const std::string PICTURE = ASSET_ROOT "/simulator/ball/soccerball_001.png";

/// A picture server with all the bad habits.
class PictureCache : public testing::Test, public Seams {
protected:
    PictureCache() {
        std::ifstream file(PICTURE, std::ios::binary);
        const std::string picture(std::istreambuf_iterator<char>(file), {});
        _server.Get("/(.*)", [this, picture](const httplib::Request& request, httplib::Response& response) {
            ++requests;
            const std::string habit = request.matches[1];
            // The content is set before the status, so "missing" sends a complete picture with its
            // 404 and only the status gives the failure away.
            response.set_content(habit == "text" ? "<html>" : picture, "image/png");
            if (habit == "moved" || habit == "moved-to-a-file")
                response.set_redirect(habit == "moved" ? "/picture" : "file://" + PICTURE);
            else if (habit == "missing")
                response.status = 404;
            else if (habit == "slow")
                eventually([this] { return _over.load(); });
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        _listener = std::thread([this] { _server.listen_after_bind(); });
        // Listening starts on another thread; without this wait the first request could come too
        // early.
        eventually([this] { return _server.is_running(); });
    }

    ~PictureCache() override {
        // Raised before stop() so that a "slow" answer still waiting can finish. The thread must
        // be joined before its member is destroyed, or the program terminates.
        _over = true;
        _server.stop();
        _listener.join();
    }

    bool fetch(const std::string& habit, const std::string& code) const {
        return GameSprite::gameSpriteWithData("http://127.0.0.1:" + std::to_string(_port) + "/" + habit, code);
    }

    std::atomic<int> requests = 0;

private:
    httplib::Server _server;
    int _port = 0;
    std::atomic<bool> _over = false;
    std::thread _listener;
};

TEST_F(PictureCache, DownloadsAPictureOnceAndReplacesOneThatIsBroken) {
    std::ofstream(host.getCachePath() + "/Ab-1_.png") << "half a picture";
    // On a busy machine a download may run out of time, and the next call tries again.
    ASSERT_TRUE(eventually([this] { return fetch("moved", "Ab-1_"); }));
    EXPECT_EQ(std::filesystem::file_size(GameSprite::cachedPicturePath("Ab-1_")), std::filesystem::file_size(PICTURE));

    requests = 0;
    // With the textures gone the picture has to come from the cached file, and "missing" could not
    // deliver it anyway.
    platform::textures::purge();
    EXPECT_TRUE(fetch("missing", "Ab-1_"));
    EXPECT_EQ(requests, 0);
}

TEST_F(PictureCache, AFailedDownloadLeavesNoFile) {
    for (const char* habit : {"missing", "text", "moved-to-a-file", "slow"}) {
        EXPECT_FALSE(fetch(habit, "code")) << habit;
        // Checked after each habit, so a partly written download counts as a failure too.
        EXPECT_TRUE(std::filesystem::is_empty(host.getCachePath())) << habit;
    }
}

TEST_F(PictureCache, AsksForNothingWithAStrangeCodeOrWithoutAFolder) {
    // The explicit length 3 keeps the null character inside the last code; without it the string
    // would end at "a".
    for (const std::string& code : {std::string("../up"), {}, {"a b"}, {"a?b"}, {"a\0b", 3}})
        EXPECT_FALSE(fetch("picture", code));
    host.hasCacheFolder = false;
    EXPECT_FALSE(fetch("picture", "code"));
    EXPECT_EQ(requests, 0);
}

} // namespace
