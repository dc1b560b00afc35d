/*
 * Checks how files, dictionaries, textures, sprites and particle systems are loaded from an asset
 * folder made anew for each test. Files are written first and then loaded by name, and some tests
 * rewrite the same name to see whether a stale result comes back. Missing or damaged input must
 * give an empty result, not an exception or a half-loaded object.
 */
#include "AssetFolder.h"

#include "platform/Dictionary.h"
#include "platform/Files.h"
#include "platform/ParticleSystem.h"
#include "platform/Sprite.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class Assets : public testing::Test {
protected:
    AssetFolder folder;
};

TEST_F(Assets, TheFirstSearchPathThatHasTheFileWins) {
    // This makes folder.txt a directory in the first search path, so the search has to pass over
    // it and go on to the real file in the second.
    folder.write("first/folder.txt/inside", "");
    folder.write("second/folder.txt", "a file");
    folder.write("first/both.txt", "first");
    const std::string second = folder.write("second/both.txt", "second");
    EXPECT_EQ(files::find("both.txt"), std::nullopt);

    files::setSearchPaths({"absent", "first", "second"});
    EXPECT_EQ(files::read("both.txt"), "first");
    // An absolute path is read as it is, though the first search path holds a file of the same
    // name.
    EXPECT_EQ(files::read(second), "second");
    EXPECT_EQ(files::read("folder.txt"), "a file");
    EXPECT_EQ(files::find(""), std::nullopt);
}

TEST_F(Assets, ADictionaryGivesEachValueOnlyAsItsOwnType) {
    // An empty string element counts as present with the value "", unlike a missing key. Both real
    // and integer are read as numbers.
    folder.writeDictionary("d.plist", "<key>goal</key><string>골 &amp; goal</string><key>empty</key><string/>"
                                      "<key>half</key><real>0.5</real><key>minus</key><integer>-3</integer>"
                                      "<key>list</key><array><string>x</string></array>");
    const Dictionary dictionary = Dictionary::load("d.plist").value();
    EXPECT_EQ(dictionary.text("goal"), "골 & goal");
    EXPECT_EQ(dictionary.text("empty"), "");
    EXPECT_EQ(dictionary.number("half"), 0.5);
    EXPECT_EQ(dictionary.number("minus"), -3);
    EXPECT_FALSE(dictionary.number("goal") || dictionary.text("half") || dictionary.text("list") ||
                 dictionary.text("absent"));
}

TEST_F(Assets, ADictionaryFollowsItsFileEvenWithinOneClockTick) {
    // The values have the same length, so neither the file's size nor a coarse modification time
    // tells one version from the next.
    for (const std::string value : {"one", "two", "one"}) {
        folder.writeDictionary("d.plist", "<key>k</key><string>" + value + "</string>");
        EXPECT_EQ(Dictionary::load("d.plist").value().text("k"), value);
    }
    // A valid dictionary was loaded under this name just before, so falling back on it would show
    // up here.
    for (const char* broken : {"", "junk", "<plist><dict><key>k</key><string>cut", "<plist><array/></plist>",
                               "bplist00 is all that is right about this one"}) {
        folder.write("d.plist", broken);
        EXPECT_FALSE(Dictionary::load("d.plist")) << broken;
    }
    EXPECT_FALSE(Dictionary::load("absent.plist"));
}

TEST_F(Assets, PicturesAreKnownByTheirContentsAndDecodedOnce) {
    // The file holds a JPEG under a PNG name, so the format has to come from the bytes. JPEG is
    // lossy, hence the tolerance of 3 below.
    folder.write("photo.png", jpegOf(Image(24, 8, {200, 100, 50, 255})));
    const Ref<Texture> texture = textures::load("photo.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->size(), (Size{24, 8}));
    EXPECT_NEAR(texture->imageAt(1)->nearest(5, 5).r, 200, 3);
    EXPECT_EQ(Sprite::create("photo.png")->frame().texture, texture);
    textures::purge();
    // The old texture is still held here, so the new one cannot reuse its address and the
    // comparison is reliable.
    EXPECT_NE(textures::load("photo.png"), texture);
}

TEST_F(Assets, ABadPictureGivesNoneAndIsTriedAgainNextTime) {
    // One pixel over the limit in one direction is enough to be refused, however few pixels there
    // are in all.
    const Image good(64, 64, {1, 2, 3, 255}), tooWide(Image::MAX_SIDE + 1, 1), tooTall(1, Image::MAX_SIDE + 1);
    const std::string png = pngOf(good), jpeg = jpegOf(good);
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"an error page", "<html>404</html>"},
        {"a PNG's signature", png.substr(0, 8)},
        {"a PNG cut short", png.substr(0, png.size() - 30)},
        {"a JPEG's signature", jpeg.substr(0, 3)},
        {"a JPEG cut short", jpeg.substr(0, jpeg.size() - 30)},
        {"a PNG too wide", pngOf(tooWide)},
        {"a JPEG too tall", jpegOf(tooTall)},
    };
    EXPECT_FALSE(Sprite::create("picture"));
    // The cases share one file name with the good picture written afterwards, so a remembered
    // failure would make that one fail too.
    for (const auto& [what, contents] : cases) {
        folder.write("picture", contents);
        EXPECT_FALSE(Sprite::create("picture")) << what;
    }

    folder.write("picture", png);
    const Ref<Sprite> sprite = Sprite::create("picture");
    ASSERT_TRUE(sprite);
    EXPECT_FALSE(sprite->setPicture("absent"));
    // The failed change of picture leaves the sprite with its old one, 64 x 64.
    EXPECT_EQ(sprite->contentSize(), (Size{64, 64}));
}

TEST_F(Assets, AParticleSystemNeedsItsListAndPictureButNoSensibleNumbers) {
    EXPECT_FALSE(ParticleSystem::create("p.plist"));
    // The list is readable but p.png does not exist yet, so creation fails until the picture is
    // written. A count of 1e30 fits no 64-bit integer and a duration may be no number at all, yet
    // neither prevents creation.
    folder.writeDictionary("p.plist", "<key>textureFileName</key><string>p.png</string>"
                                      "<key>maxParticles</key><real>1e30</real><key>duration</key><real>nan</real>");
    EXPECT_FALSE(ParticleSystem::create("p.plist"));
    folder.write("p.png", pngOf(Image(2, 2)));
    EXPECT_TRUE(ParticleSystem::create("p.plist"));
}

} // namespace
