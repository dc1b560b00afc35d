/*
 * Draws short labels on a test canvas and judges them by their pixels and measured widths. write()
 * empties the scene first, so the frame that follows holds that one text and its pixels can be
 * counted without other drawings interfering. widthOf() only builds a label and measures it,
 * leaving the scene alone.
 */
#include "Canvas.h"

#include "platform/Label.h"
#include "platform/SystemFonts.h"

#include <set>

using namespace platform;

namespace {

constexpr const char *REGULAR = "fonts/Helvetica.otf", *BOLD = "fonts/Helvetica-Bold.otf";
constexpr std::uint32_t INK = 0xFFFFD400, BLANK = 0xFF000000;

class Text : public Canvas {
protected:
    /// Draws the text alone, in the middle.
    Ref<Label> write(const std::string& text, const std::string& font = REGULAR) {
        auto label = Label::create(text, font, 30);
        label->setPosition(POINTS.centre());
        label->setColor({0xFF, 0xD4, 0});
        scene->removeAllChildren();
        scene->addChild(label);
        draw();
        return label;
    }

    static float widthOf(const std::string& text, const std::string& font = REGULAR) {
        return Label::create(text, font, 30)->contentSize().width;
    }
};

TEST_F(Text, StandsUprightInItsColourInsideItsBox) {
    const Ref<Label> label = write("T", BOLD);
    EXPECT_TRUE(shows({0xFF, 0xD4, 0}, 94, 58)) << "the bar";
    EXPECT_TRUE(shows({0xFF, 0xD4, 0}, 100, 42)) << "the stem";
    EXPECT_TRUE(shows(BLACK, 94, 42));

    label->setText("Jürgen");
    draw();
    const Size size = label->contentSize();
    EXPECT_NEAR(size.width, 99, 5);
    EXPECT_GT(count(INK), 200);
    // A black square stretched to the label's size must hide every inked pixel; any glyph reaching
    // outside its box would leave fewer than 20000 blank ones.
    const auto cover = addSquare(BLACK, 1, POINTS.centre());
    cover->setScaleX(size.width);
    cover->setScaleY(size.height);
    draw();
    EXPECT_EQ(count(BLANK), 200 * 100);
}

TEST_F(Text, HangulIsDrawnWithItsOwnGlyphs) {
    // The set drops equal frames, so four entries mean that two syllables, an unassigned character
    // and no text at all look different from each other.
    std::set<std::vector<std::uint32_t>> pictures;
    for (const char* text : {"손", "흥", "\U0010FFFF", ""}) {
        write(text);
        pictures.insert(frame);
    }
    EXPECT_EQ(pictures.size(), 4u);
}

TEST_F(Text, StaysSharpOnALargerScreen) {
    const auto blurredShare = [this](int zoom) {
        useZoom(zoom);
        write("Goal", BOLD);
        // Pixels neither blank nor fully inked are blended edges. Merely enlarging the small
        // picture would widen those edges along with the letters and keep their share.
        const auto inked = static_cast<long>(frame.size()) - count(BLANK);
        return 1 - static_cast<double>(count(INK)) / inked;
    };
    EXPECT_LT(blurredShare(4), blurredShare(1) * 0.7);
}

TEST_F(Text, AFontFileIsUsedWhenItCanBeAndItsNameChoosesTheStandIn) {
    std::filesystem::copy_file(systemFonts("monospace", false).at(0).path, folder.write("fonts/Own.ttf", ""),
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(widthOf("iii", "fonts/Own.ttf"), widthOf("WWW", "fonts/Own.ttf"));
    EXPECT_LT(widthOf("iii"), widthOf("WWW"));
    EXPECT_LT(widthOf("Goal"), widthOf("Goal", BOLD));

    // Unreadable content falls back by file name, hence the same width as REGULAR.
    folder.write("broken/Helvetica.otf", "no font");
    EXPECT_EQ(widthOf("Goal", "broken/Helvetica.otf"), widthOf("Goal"));
}

TEST_F(Text, OddTextsStayOnOneLine) {
    EXPECT_EQ(write("")->contentSize(), Size{});
    EXPECT_EQ(write("a\nb")->contentSize(), write("a b")->contentSize());
    EXPECT_GT(write("손\xED\x9D")->contentSize().width, widthOf("손"));
}

} // namespace
