/*
 * Covers the colours and lighting of the kits, the building of the match scene and the shake
 * action. The scene tests start a whole match through Viewing, let it run and read either the node
 * tree or the notes that the host has taken. A scene that cannot be built must end in a single
 * error, with neither a kick-off nor an end of the match.
 */
#include "platform/Engine.h"
#include "platform/Scheduler.h"
#include "playback/Kits.h"
#include "playback/Shake.h"
#include "support/Viewing.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

using namespace platform;
using testing::ElementsAre;

namespace {

TEST(Kits, KeepNumbersOfficialsAndTheBallEasyToTellApart) {
    // One comparison covers three calls. The back number 100 is not shown in full, while 99 still
    // is.
    EXPECT_EQ(kit::shirtText(-10, 7) + kit::shirtText(5, 100) + kit::shirtText(5, 99), "Y0099");
    // Green decides here, not overall brightness: 0xA4 of green alone gets a dark number, while
    // 0xA3 gets a white one although red and blue are full.
    EXPECT_EQ(kit::numberColour(kit::fromHex(0x00A400)), kit::DARK_GREY);
    EXPECT_EQ(kit::numberColour(kit::fromHex(0xFFA3FF)), WHITE);

    // The ball avoids the kits: 0xC80000 against 0x0000FF leaves it white, a white away side turns
    // it 0xFFFF00, and 0xFFA400 against white turns it 0xFF6441.
    const struct {
        int home, away, assistants, ball;
    } cases[] = {
        {0x283CC8, 0xFFFFFF, 0xFFD700, 0xFFFF00}, {0xC80000, 0x0000FF, 0x191919, 0xFFFFFF},
        {0xC80000, 0xFFFFFF, 0x191919, 0xFFFF00}, {0xFFA400, 0xFFFFFF, 0x191919, 0xFF6441},
        {0xC80000, 0x1A1A1A, 0xFFD700, 0xFFFF00}, {0x1A1A1A, 0xFFA400, 0xFF0000, 0xFF6441},
    };
    for (const auto& [home, away, assistants, ball] : cases)
        EXPECT_EQ(kit::officialsFor(kit::fromHex(home), kit::fromHex(away)),
                  (kit::Officials{kit::fromHex(assistants), kit::fromHex(ball)}))
            << std::hex << home << " " << away;
}

TEST(Kits, AreLitByTheHourTheSeasonAndTheStadium) {
    const struct {
        int hour, month, level;
        std::string light;
    } cases[] = {{17, 4, 3, "pm"},  {17, 4, 4, "night"}, {16, 3, 5, "basic"}, {16, 2, 2, "pm"},
                 {16, 11, 2, "pm"}, {7, 6, 2, "pm"},     {8, 0, 5, "basic"}};
    // tm_mon counts from zero, so at 16 hours April (3) is still "basic" and March (2) is "pm". At
    // 17 hours in May the level decides: 3 gives "pm", 4 gives "night".
    for (const auto& [hour, month, level, light] : cases)
        EXPECT_EQ(kit::lightOverlay({.tm_hour = hour, .tm_mon = month}, level), "player_Tx_64_" + light + ".png");
}

TEST(PitchScene, StartsWithEverybodyDressedAndHidden) {
    Viewing viewing({.seed = 3, .managedSide = standin::Side::Away});
    ASSERT_TRUE(viewing.setUp());
    const GameLayer& layer = viewing.layer();

    for (const TeamType side : HOME_THEN_AWAY) {
        const Squad& squad = Squads::squadOf(side);
        const bool home = side == TeamType::HOME;
        for (int index = 0; index < STARTERS; ++index) {
            // Tokens are looked up by the squad's position value, whereas eyes, colours and
            // stamina markers go by the index in the line-up.
            const Node& token = *layer.tokenAt(side, squad.positions[index]);
            const GameInformation& given = viewing.information;
            EXPECT_FALSE(token.isVisible());
            EXPECT_EQ(token.color(), kit::fromHex(index == KEEPER_INDEX ? (home ? given.homeGKColor : given.awayGKColor)
                                                                        : (home ? given.homeColor : given.awayColor)));
            EXPECT_EQ(token.childByTag<Label>(tags::BACK_NUMBER)->text(),
                      kit::shirtText(squad.ids[index], squad.backNumber(index)));
            EXPECT_EQ(token.childByTag(tags::GLOW)->color(), squad.cost(index) >= 6 ? kit::GOLD : WHITE);
            // The marker's tag is the player's own index. The managed side is Away here, so home
            // tokens must have none.
            EXPECT_EQ(token.childByTag(index) != nullptr, !home) << "only my players have a stamina marker";
            EXPECT_EQ(layer.eyesOf(side, index)->parent(), &token);
        }
    }
    EXPECT_FALSE(layer._ballSprite->isVisible() || layer.topAssistant().isVisible() ||
                 layer.bottomAssistant().isVisible());
    EXPECT_EQ(layer._pitchLayer->position(), (Point{320, 345}));
}

TEST(PitchScene, FailsToLoadForAnUnknownStadium) {
    standin::Match match = standin::generateMatch();
    match.stadiumLevel = 99;
    Viewing viewing(match);
    ASSERT_TRUE(viewing.setUp());
    MatchSettings::closePMV = true;
    // Long enough to outlast the half minute of waiting for a kick-off, so a second complaint on
    // top of the first would show up as well.
    Viewing::run(40);
    EXPECT_THAT(viewing.host.notes().errors, ElementsAre(FAILED_TO_LOAD));
    EXPECT_EQ(viewing.host.notes().kickOffs + viewing.host.notes().ends, 0);
}

/// A copy of the assets, made of links, under `folder`. It lacks one picture.
std::string assetsWithout(const std::string& picture, const std::string& folder) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(folder) / "assets";
    // The iterator reports a folder before its contents, so the folder exists by the time links
    // are put into it. An existing link would make create_symlink throw, so the target has to be
    // fresh.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(ASSET_ROOT)) {
        const fs::path copy = root / fs::relative(entry.path(), ASSET_ROOT);
        if (entry.is_directory())
            fs::create_directories(copy);
        else if (entry.path().filename() != picture)
            fs::create_symlink(entry.path(), copy);
    }
    return root;
}

TEST(PitchScene, FailsToLoadWithoutAnyOneOfItsPictures) {
    // From the first steps of the building to the last.
    for (const char* picture : {"pitch_goal_2.png", "player_eyes_left_white.png", "stamina40.png",
                                "offside_flag_left_up.png", "bar.png", "statusbar.png", "soccerball_006.png"}) {
        SCOPED_TRACE(picture);
        Viewing viewing;
        ASSERT_TRUE(viewing.launch());
        // The first launch prepares the host and the match; it is ended before the engine starts
        // again on the incomplete assets.
        viewing.end();
        const std::string assets = assetsWithout(picture, viewing.host.getCachePath());
        ASSERT_TRUE(engine::start(assets, Viewing::WIDTH, Viewing::HEIGHT));
        MatchSettings::closePMV = true;
        Viewing::run(40);
        EXPECT_THAT(viewing.host.notes().errors, ElementsAre(FAILED_TO_LOAD));
        EXPECT_EQ(viewing.host.notes().kickOffs + viewing.host.notes().ends, 0);
    }
}

TEST(Shake, StaysAroundItsStartAndReturnsThereEvenWhenCutShort) {
    const Seams seams;
    const auto node = std::make_shared<Node>();
    node->setPosition({10, 20});
    node->run(Shake::actionWithDuration(10, 2, 0));

    Scheduler scheduler;
    std::vector<float> xs;
    // 200 frames of 0.01 make 2 seconds of a 10-second shake, so the action is still running when
    // it is stopped below.
    for (int frame = 0; frame < 200; ++frame) {
        scheduler.advance(*node, 0.01f);
        xs.push_back(node->position().x);
        EXPECT_EQ(node->position().y, 20);
    }
    const auto [least, most] = std::ranges::minmax(xs);
    // With a strength of 2 around x = 10 the tolerance reaches to 8 and 12, so the shake must come
    // close to its full width on both sides.
    EXPECT_NEAR(least, 8.1, 0.1);
    EXPECT_NEAR(most, 11.9, 0.1);
    node->stopAllActions();
    EXPECT_EQ(node->position(), (Point{10, 20}));
}

} // namespace
