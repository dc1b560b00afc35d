/*
 * Checks which pictures a face card is made of and how long banners stay on the match layer. The
 * card tests look for player codes by what the test server holds, wait for the downloads and
 * compare the server's request log before and after. The banner tests call the layer directly and
 * move its clock with run, looking just before and just after a change is due.
 */
#include "presentation/FaceCard.h"
#include "presentation/StagedPlay.h"

using namespace platform;
using testing::ElementsAre;

namespace {

class FaceCards : public StagedPlay {
protected:
    /// A picture code with this ending, of a player of whom the server has a photo or has none.
    static std::string codeEnding(const std::string& ending, bool photographed = true) {
        // Starting at 100 gives three digits, so with a nine-character ending the code has twelve
        // characters, and its first three are the folder in the request path.
        int club = 100;
        while (standin::hasPhoto(std::to_string(club) + ending) != photographed)
            ++club;
        return std::to_string(club) + ending;
    }

    /// The portrait's picture, then its layers from the back.
    static std::vector<std::string> picturesOn(const std::string& code) {
        // The Ref keeps the portrait alive, since nothing here holds on to the card.
        const Ref<Node> portrait = faceCard(code, {})->children().back();
        std::vector<std::string> pictures{pictureOf(portrait.get())};
        for (const Ref<Node>& layer : portrait->children())
            pictures.push_back(pictureOf(layer.get()));
        return pictures;
    }

    /// On a busy machine a download may run out of time, and the next card tries again.
    static bool fetched(const std::string& code) {
        return eventually([&] { return picturesOn(code).size() > 1; });
    }
};

TEST_F(FaceCards, AreLayeredOnAPhotoThatIsFetchedOnce) {
    const std::string keeper = codeEnding("g01kr0223"), stranger = codeEnding("f01zz0124");
    ASSERT_TRUE(fetched(keeper) && fetched(stranger));
    // Taken once both photos are in, so equal logs at the end mean that the later cards were built
    // without asking again.
    const std::vector<std::string> requests = servers.requests();
    EXPECT_THAT(requests, testing::Contains("/images/player/face/" + keeper.substr(0, 3) + '/' + keeper + ".png"));

    const std::string cache = host.getCachePath() + '/';
    EXPECT_THAT(picturesOn(keeper), ElementsAre("neck_02.png", "bhair_23.png", "kr2.png", cache + keeper + ".png"));
    EXPECT_THAT(picturesOn(stranger), ElementsAre("neck_01.png", "notyet.png", cache + stranger + ".png"));
    EXPECT_EQ(servers.requests(), requests);
}

TEST_F(FaceCards, FallBackOnAStockPicture) {
    const std::vector<std::string> requests = servers.requests();
    EXPECT_THAT(picturesOn("youth"), ElementsAre("player_youth@2x.png"));
    for (const char* code : {"noData", "", "000000000000", "101f01kr010"})
        EXPECT_THAT(picturesOn(code), ElementsAre("player_error@2x.png")) << code;
    EXPECT_EQ(servers.requests(), requests);

    // Used after the logs are compared, as these codes may reach the server. The second has a
    // photo there and still ends in the error picture.
    const std::string noPhoto = codeEnding("f01kr0101", false), noNeck = codeEnding("f01kr9901");
    for (const std::string& code : {noPhoto, noNeck})
        EXPECT_THAT(picturesOn(code), ElementsAre("player_error@2x.png")) << code;
}

using Banners = StagedPlay;

TEST_F(Banners, ABookingShowsTheNameInYellowForTwoTics) {
    TicList::currTicInt = stage({{TicStatus::DEFENCE_YELLOW_CARD}});
    const Node& bar = *layer()._statusBar;
    layer().setTransitionEffect("no_such_banner.png", BannerKind::TEXT_BAR, "Lee");
    run(0.1f);
    EXPECT_FALSE(bar.isVisible());

    layer().setTransitionEffect("card_y.png", BannerKind::TEXT_BAR, "Kim");
    // The bar is still up at 1.5 and gone at 1.7, with the face card taken off and the base left
    // beyond the right edge.
    run(1.5f);
    EXPECT_TRUE(bar.isVisible() && bar.childByTag(tags::FACE_CARD));
    EXPECT_EQ(bar.childByTag(tags::TEXT_BAR_LABEL)->color(), (Color{255, 212, 0}));
    run(0.2f);
    EXPECT_FALSE(bar.isVisible() || bar.childByTag(tags::FACE_CARD));
    EXPECT_GT(layer()._bannerBase->position().x, WIDTH);
}

TEST_F(Banners, GiveWayToTheSubstitutionBoardAndLeaveNothingBehind) {
    const std::size_t nodes = layer().children().size();
    for (int row = 0; row < 3; ++row) {
        layer().setSubstituteEffect("subs.png", "In", "youth", "Out", "noData");
        EXPECT_EQ(layer().childByTag(tags::substitutionRow(row))->position().y, HEIGHT / 2 - 60 - 80 * row);
    }
    // At 4 the board still holds the screen and the goal banner is turned down; at 4.2 the same
    // call is accepted. The node count from the start shows that both clean up.
    run(4);
    layer().setTransitionEffect("goal_sample.png", BannerKind::GOAL, "Kim");
    EXPECT_EQ(layer().childByTag(tags::GOAL_BAR), nullptr);

    run(0.2f);
    layer().setTransitionEffect("goal_sample.png", BannerKind::GOAL, "Kim");
    run(3);
    ASSERT_NE(layer().childByTag(tags::GOAL_BAR), nullptr);
    EXPECT_FLOAT_EQ(layer().childByTag(tags::GOAL_BAR)->position().y, 80);
    run(0.4f);
    EXPECT_EQ(layer().children().size(), nodes);
}

} // namespace
