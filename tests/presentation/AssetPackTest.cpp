// The pack holds whatever the viewer can ask for.

#include "platform/Files.h"
#include "presentation/LiveSpeech.h"
#include "presentation/Script.h"
#include "presentation/StagedPlay.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

using namespace platform;

namespace {

using AssetPack = StagedPlay;

/// Whole file names only, not the endings from which others are put together.
std::set<std::string> filesNamedInTheSources() {
    // Both quotes belong to the match and two word characters must come first, so a bare ".png" or
    // a "bhair_0" is passed over. Group 1 is the name without its quotes.
    const std::regex literal(R"re("(\w\w[\w@]*\.(png|jpg|mp3|wav)|[a-z]\w*\.plist)")re");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TESTS_ROOT "/../Classes")) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream source(entry.path());
        for (std::string line; std::getline(source, line);)
            if (line.find('"') != std::string::npos)
                for (std::sregex_iterator it(line.begin(), line.end(), literal), end; it != end; ++it)
                    names.insert((*it)[1]);
    }
    return names;
}

// Names that are put together at run time and so never stand whole in the sources. The ranges must
// be kept in step with the pictures that can be asked for.
std::set<std::string> numberedFiles() {
    std::set<std::string> names;
    for (int level = 0; level <= 6; ++level)
        names.insert("pitch_" + std::to_string(level) + ".jpg");
    for (int frame = 1; frame <= 6; ++frame)
        names.insert("soccerball_00" + std::to_string(frame) + ".png");
    for (int style = 1; style <= 23; ++style)
        names.insert((style < 10 ? "bhair_0" : "bhair_") + std::to_string(style) + ".png");
    // Characters 8 and 9 of a code pick the neck: 111111110711 asks for neck_07.png.
    for (const Squad* squad : {&Squads::mySquad(), &Squads::otherSquad()})
        for (const std::string& code : squad->pictures)
            if (code.size() == 12 && code != "000000000000")
                names.insert("neck_" + code.substr(8, 2) + ".png");
    return names;
}

bool loads(const std::string& name) {
    if (name.ends_with(".plist"))
        return ParticleSystem::create(name) != nullptr;
    if (name.ends_with(".png") || name.ends_with(".jpg"))
        return textures::load(name) != nullptr;
    // A missing file reads as empty and fails the checks below.
    const std::string sound = files::read(name).value_or("");
    if (name.ends_with(".wav"))
        return sound.starts_with("RIFF") && sound.size() > 1000;
    // An mp3 opens with an ID3 tag or with the 0xFF of its first frame. The size rules out a mere
    // header.
    return (sound.starts_with("ID3") || sound.starts_with('\xff')) && sound.size() > 1000;
}

/// The letter after each percent sign but a doubled one.
std::string conversionsIn(const std::string& wording) {
    std::string letters;
    // Going on by two steps over the character after the sign, so the second half of a doubled
    // sign is not taken for a new one: "%s %d%%" gives "sd".
    for (auto at = wording.find('%'); at != std::string::npos; at = wording.find('%', at + 2))
        if (wording[at + 1] != '%')
            letters += wording[at + 1];
    return letters;
}

std::string conversionsOf(Form form) {
    switch (form) {
    case Form::PLAYER:
    case Form::CLUB:
    case Form::MATCH_NAME: return "s";
    case Form::PASSER_AND_RECEIVER:
    case Form::MATCH_TYPE_AND_NAME: return "ss";
    case Form::CLUB_IN_AND_OUT: return "sss";
    case Form::MINUTES: return "d";
    // A form without a case is expected to take no arguments, so a new one that takes some must be
    // added above.
    default: return "";
    }
}

TEST_F(AssetPack, HasEveryPictureAndSound) {
    std::set<std::string> names = filesNamedInTheSources();
    // Shows that the search found the sources. With no names the loop below would pass without
    // loading anything.
    ASSERT_THAT(names, testing::IsSupersetOf({"player_error@2x.png", "2ndhalf.png", "post.mp3", "ring.plist"}));
    names.merge(numberedFiles());
    for (const std::string& name : names)
        EXPECT_TRUE(loads(name)) << name;
}

TEST_F(AssetPack, WordsEveryLineInBothLanguagesWithTheConversionsOfItsForm) {
    std::set<std::string> keys;
    for (const char* language : {"en", "ko"}) {
        MatchSettings::languageSetting = language;
        for (const Family& family : script())
            for (const Line& line : family.lines) {
                // A set, so a line met in both languages counts once.
                keys.insert(line.key);
                const std::string wording = liveSpeech::createLiveMent(line.key).value_or("");
                EXPECT_NE(wording, "") << language << ' ' << line.key;
                EXPECT_EQ(conversionsIn(wording), conversionsOf(line.form)) << language << ' ' << line.key;
            }
    }
    // Changes with the script: a key added or dropped there has to be counted here.
    EXPECT_EQ(keys.size(), 151u);
}

} // namespace
