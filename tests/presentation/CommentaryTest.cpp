/*
 * Checks the commentary at two scales. Whole matches are played to the end and the tokens of each
 * line are compared with the names sent along with it. The Commentator tests stage a few tics and
 * use a made-up language in which the text of a line is its key, so the chosen line can be read
 * back. The choice also depends on globals such as lastStatusNo, pDistance and the match counters,
 * which must be set beforehand.
 */
#include "platform/Files.h"
#include "presentation/LiveSpeech.h"
#include "presentation/Narration.h"
#include "presentation/Speech.h"
#include "presentation/StagedPlay.h"

#include <rapidjson/document.h>

#include <fstream>
#include <regex>
#include <set>

using enum TicStatus;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

namespace {

using Names = std::map<std::string, std::string>;

// Empty parameters are allowed and give no names. Broken JSON fails the test but returns an empty
// map, so the caller can go on to its other checks. The values must be strings, as GetString
// requires.
Names namesIn(const std::string& parameters) {
    Names names;
    rapidjson::Document object;
    if (parameters.empty())
        return names;
    if (object.Parse(parameters.c_str()).HasParseError()) {
        ADD_FAILURE() << "no JSON: " << parameters;
        return names;
    }
    for (const auto& member : object.GetObject())
        names[member.name.GetString()] = member.value.GetString();
    return names;
}

// The token names in braces and the member names must be the same set, so a token without a name
// fails, and so does a name that no token uses. Sets let a line use one token twice.
void expectWellFormed(const SpokenLine& line) {
    static const std::regex token(R"(\{(\w+)\})");
    SCOPED_TRACE(line.text + ' ' + line.parameters);
    EXPECT_NE(line.text, "");
    // Team 2 is neither side and gives -1; otherwise 0 is the viewer's team and 1 the other.
    EXPECT_EQ(line.side, line.team == 2 ? -1 : !MatchSettings::isMyTeam(static_cast<TeamType>(line.team)));

    std::set<std::string> tokens, members;
    for (std::sregex_iterator it(line.text.begin(), line.text.end(), token), end; it != end; ++it)
        tokens.insert((*it)[1]);
    for (const auto& [member, name] : namesIn(line.parameters)) {
        members.insert(member);
        EXPECT_NE(name, "");
        EXPECT_THAT(member, testing::HasSubstr(line.side == 0 ? "My" : "Other"));
    }
    EXPECT_EQ(tokens, members);
}

class WholeCommentary : public testing::TestWithParam<standin::MatchOptions> {};

TEST_P(WholeCommentary, HasNoEmptyLineAndANameForEveryToken) {
    Viewing viewing(GetParam());
    viewing.information.language = GetParam().koreanNames ? "ko" : "en";
    viewing.information.speed = 8;
    ASSERT_TRUE(viewing.kickOff() && viewing.playToTheEnd());
    const std::vector<SpokenLine> lines = viewing.host.noted(&HostNotes::lines);
    // Without a lower limit a silent match would pass, as the loop would have nothing to check.
    EXPECT_GT(lines.size(), 150u);
    for (const SpokenLine& line : lines)
        expectWellFormed(line);
}

constexpr standin::MatchOptions KOREAN_CUP_TIE{standin::CUP_TIE.seed, true, standin::Side::Away, true};

// The suffix is made from koreanNames alone and must be unique, so a third set of options would
// need another generator.
INSTANTIATE_TEST_SUITE_P(In, WholeCommentary, testing::Values(standin::DERBY, KOREAN_CUP_TIE),
                         [](const auto& info) { return info.param.koreanNames ? "Korean" : "English"; });

TEST(Templates, AreFilledSafelyWhateverTheyHold) {
    // Values are put in without being scanned again, so a name of %s survives. Missing values
    // become nothing, and unknown or cut-off conversions stay as written.
    EXPECT_EQ(fillTemplate("%s has %d%%", {"%s", "60"}), "%s has 60%");
    EXPECT_EQ(fillTemplate("%s, %s%s!", {"one"}), "one, !");
    EXPECT_EQ(fillTemplate("%n %999999x %", {"one"}), "%n %999999x %");
}

TEST(Variants, NeverRepeatTheOneRecordedLast) {
    Seams seams;
    lastStatusNo = 1;
    // The first call passes over 1 and 4 and takes 2 but leaves 1 on record, so the second passes
    // over 1 again. That one records its 2, and the third must pass over 2 to reach 7.
    seams.random.script({1, 4, 2, 1, 2, 2, 7});
    EXPECT_EQ(drawVariant(3, Draw::UNRECORDED), 2);
    EXPECT_EQ(drawVariant(3, Draw::RECORDED), 2);
    EXPECT_EQ(drawVariant(8, Draw::RECORDED), 7);
}

/// In a language whose every line is its own key.
class Commentator : public StagedPlay {
protected:
    void SetUp() override {
        // The kick-off comes first, and the language changes last, when the search path already
        // leads to the file. The stream closes as SetUp returns, so the file is complete before a
        // test body speaks.
        StagedPlay::SetUp();
        std::ofstream file(host.getCachePath() + "/keys_new.plist");
        file << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>";
        // Keys go in unescaped, so a key with an ampersand or an angle bracket would spoil the
        // XML.
        for (const Family& family : script())
            for (const Line& line : family.lines)
                file << "<key>" << line.key << "</key><string>" << line.key << "</string>";
        file << "</dict></plist>";
        platform::files::setSearchPaths({host.getCachePath()});
        MatchSettings::languageSetting = "keys";
    }

    /// What is said of this tic, as "key/team" for each line.
    std::string said(int index) {
        host.forget();
        Commentary::statusString(index);
        std::string keys;
        for (const SpokenLine& line : host.noted(&HostNotes::lines))
            keys += (keys.empty() ? "" : " ") + line.text + '/' + std::to_string(line.team);
        return keys;
    }
};

TEST_F(Commentator, PicksTheLineAndTheSideThatFitThePlay) {
    // The last step is the tic asked about and those before it are its past. A pattern must match
    // the whole answer, and a class such as [012] leaves the drawn variant open. The side told is
    // not always the tic's own: the ball against the post is staged for AWAY and told for 0.
    const struct {
        std::vector<Step> steps;
        const char* keys;
        float distance = 0;
    } cases[] = {
        {{{END_FIRST_HALF}}, "end_first_half/2"},
        {{{STOP_PENALTY_KICK, AWAY}}, "penalty_kick_[012]/1 penalty_kick_3/1"},
        {{{STOP_CORNER_KICK}, {CONNECT_DEFENCE_TOUCH_OUT}, {STOP_CORNER_KICK}}, "cornerkick_3/0"},
        {{{ATTACT_DRIBBLE}, {.status = ATTACT_SHORT_PASS, .bi = 4}, {ATTACT_SHORT_PASS}}, "pass_short_3/0", 10},
        {{{ATTACT_DRIBBLE, AWAY}, {DEFENCE_TACKLE}, {ATTACT_SHORT_PASS}}, "pass_short_[01245]/0", 10},
        {{{STOP_GOAL_KICK}, {ATTACT_LONG_PASS}}, "goalkick_1/0", 10.5f},
        {{{ATTACT_LONG_PASS, HOME, {46, 7}}}, "pass_long_2/0", 11},
        {{{BREAK_CROSS, HOME, {8, 27}}}, "pass_cross_2/0"},
        {{{BREAK_CROSS, HOME, {8, 6}}}, "pass_cross_[01]/0"},
        {{{COMPETE_LOOSE_BALL}, {ATTACT_DRIBBLE, AWAY}}, "def_block_[2-5]/0"},
        {{{ATTACT_DRIBBLE}, {ATTACT_SHORT_PASS}, {ATTACT_DRIBBLE}}, "pass_dribble_[012]/0"},
        {{{STOP_THROW_IN}, {ATTACT_SHORT_PASS}, {ATTACT_DRIBBLE}}, ""},
        {{{SHOOT_SPEED}, {CONNECT_GK_PUNCHING}}, "shoot_save_[0-5]/1"},
        {{{SHOOT_SPEED}, {CONNECT_GOAL_POST, AWAY}}, "shoot_post/0"},
    };
    MatchCounters::clearCounters();
    dribbleStatus = false;
    for (const auto& row : cases) {
        pDistance = row.distance;
        EXPECT_THAT(said(stage(row.steps) + sizeOf(row.steps) - 1), MatchesRegex(row.keys));
    }
}

TEST_F(Commentator, WeighsTheScoreAgainstThePossessionOnOddTics) {
    // Of two neighbouring numbers this picks the odd one: 200 gives 201, and 201 stays. Both tics
    // have the same status, so only the number can explain the silence on the even one.
    const int first = stage({{CONNECT_TOUCH_LINE_OUT}, {CONNECT_TOUCH_LINE_OUT}}), odd = first | 1;
    MatchCounters::_homePosPercent = 60;
    MatchCounters::_awayPosPercent = 40;
    MatchCounters::_awayScore = 1;
    lastStatusNo = 9;
    // Home has more of the ball while the away side has the goal. Draw 0 then speaks for side 1,
    // draw 1 for side 0, and draw 2 says nothing; once home leads, the last draw picks from the
    // other family. The even tic must use up no draw, or the answers would shift.
    random.script({0, 1, 2, 1});
    EXPECT_EQ(said(odd == first ? first + 1 : first), "");
    EXPECT_EQ(said(odd), "posScore_diff_0/1");
    EXPECT_EQ(said(odd), "posScore_diff_1/0");
    EXPECT_EQ(said(odd), "");
    MatchCounters::_homeScore = 2;
    EXPECT_EQ(said(odd), "posScore_same_1/1");
}

TEST_F(Commentator, TellsTheStoryOfTheGoals) {
    // The rows build on each other, as each adds a goal. After the away penalty the home goals
    // make it 1-1, 2-1, 3-1, 4-1 and 5-1, which gives gab0, gab1, gab2 and then gab3 twice.
    const struct {
        TeamType side;
        TicStatus buildUp, shot;
        const char* keys;
    } goals[] = {
        {AWAY, STOP_PENALTY_KICK, CONNECT_PENALTY_KICK_NEXT1, "goal_penalty_0/1"},
        {HOME, BREAK_CROSS, SHOOT_HEADING, "goal_default_./0 goal_head_./0 goal_gab0_./0"},
        {HOME, STOP_FREE_KICK, SHOOT_HEADING, "goal_default_./0 goal_mid_./0 goal_multi2_./0 goal_gab1_1/0"},
        {HOME, BREAK_TACKLE, SHOOT_PUSH, "goal_default_./0 goal_multi3_./0 goal_gab2_./0"},
        {HOME, BREAK_TACKLE, SHOOT_PUSH, "goal_default_./0 goal_multi4_0/0 goal_gab3_./0"},
        {HOME, BREAK_TACKLE, SHOOT_MID_RANGE, "goal_default_./0 goal_mid_./0 goal_gab3_1/0"},
    };
    for (const auto& [side, buildUp, shot, keys] : goals) {
        const int goal = stage({{buildUp, side}, {shot, side}, {CONNECT_GOAL_IN, side}}) + 2;
        // The tics are staged and not played, so the end of the list and the score are moved by
        // hand before the commentary is asked.
        TicList::ticCount = goal + 1;
        ++MatchCounters::countersOf(side).score;
        EXPECT_THAT(said(goal), MatchesRegex(keys));
    }
    EXPECT_EQ(lastStatusNo, 1);
}

TEST_F(Commentator, CountsTheGoalsOfTheManAndNotOfHisPlace) {
    // Each side's number 9 scores and is replaced; his substitute then scores twice. The other side's change of its
    // own number 9 is none of theirs.
    for (const TeamType side : {HOME, AWAY}) {
        SCOPED_TRACE(side == HOME ? "home" : "away");
        const auto score = [&] {
            const int goal = stage({{SHOOT_PUSH, side}, {CONNECT_GOAL_IN, side}}) + 1;
            TicList::ticCount = goal + 1;
            ++MatchCounters::countersOf(side).score;
            return said(goal);
        };
        const auto replaceNine = [](TeamType team) {
            const int echo = stage({{INTERRUPT_PLAY, team}});
            editTic(echo, [team](tic& change) { change.icp = {{.team = team, .in = 13, .out = 9}}; });
            TicList::ticCount = echo + 1;
        };
        // The counts run 1 for the first man, 1 for his substitute and then 2, so multi2 is due on
        // the third goal. Counting by place would bring it on the second.
        EXPECT_THAT(score(), Not(HasSubstr("goal_multi")));
        replaceNine(side);
        EXPECT_THAT(score(), Not(HasSubstr("goal_multi")));
        replaceNine(opponentOf(side));
        EXPECT_THAT(score(), HasSubstr("goal_multi2_"));
    }
}

TEST_F(Commentator, CreditsTheDuelToTheBallPlayerOfTheSideThatWinsIt) {
    const struct {
        // Called directly, so the draw alone decides the line. Number 7 of the away side wins the
        // ball, and his opponent, number 3, must not be named.
        void (*narration)(const tic&);
        std::uint32_t drawn;
        const char* key;
        bool named;
    } lines[] = {
        // clang-format off
        {narrate::tackle, 0, "def_tackle_0", true},
        {narrate::tackle, 1, "def_tackle_1", false},
        {narrate::tackle, 2, "def_tackle_2", false},
        {narrate::tackle, 3, "def_tackle_3", true},
        {narrate::tackle, 4, "def_tackle_4", true},
        {narrate::block,  0, "def_block_0",  true},
        {narrate::block,  1, "def_block_1",  true},
        // clang-format on
    };
    // The away side wins the ball, and the viewer's team is at home.
    const TicCopy duel = TicList::nearestTic(stage({{DEFENCE_TACKLE, AWAY, {30, 10}, 7, 3}}));
    const std::string winner = R"({"OtherPlayerName":")" + Squads::squadOf(AWAY).name(7) + "\"}";
    for (const auto& [narration, drawn, key, named] : lines) {
        SCOPED_TRACE(key);
        host.forget();
        lastStatusNo = 9;
        random.script({drawn});
        narration(*duel);
        EXPECT_THAT(host.notes().lines, ElementsAre(SpokenLine{key, 1, 1, named ? winner : ""}));
        EXPECT_EQ(lastStatusNo, static_cast<int>(drawn));
    }
}

TEST_F(Commentator, SendsAnEmptyLineWhenItHasNoWords) {
    EXPECT_EQ(liveSpeech::createLiveMent("no_such_key"), std::nullopt);
    // The fixture wrote no lines for this language, yet the side and the name are still sent with
    // the empty text.
    MatchSettings::languageSetting = "xx";
    say({Cue::SHOT, AWAY, "Kim"});
    EXPECT_THAT(host.notes().lines, ElementsAre(SpokenLine{"", 1, 1, R"({"OtherPlayerName":"Kim"})"}));
}

TEST_F(Commentator, KeepsAnyNameInsideItsParameterObject) {
    // Quotes, a backslash and a line break would break the JSON if put in raw, and %s could be
    // taken for a template's gap. Parsing the parameters must give the same name back.
    const std::string odd = "\"Tiny\" O\\Neil\n%s 손";
    MatchSettings::homeClubName = odd;
    // Without a player, the club's name and the word player take his place.
    say({Cue::SHOT, HOME, ""});
    narrate::substitution(HOME, odd, "Lee");
    lastStatusNo = 0;
    random.script({3});
    say({.cue = Cue::SHORT_PASS, .side = AWAY, .player = odd, .passer = "Lee"});

    std::vector<Names> objects;
    for (const SpokenLine& line : host.notes().lines)
        objects.push_back(namesIn(line.parameters));
    EXPECT_THAT(objects, ElementsAre(Names{{"MyPlayerName", odd + " player"}},
                                     Names{{"MyTeamName", odd}, {"InMyPlayerName", odd}, {"OutMyPlayerName", "Lee"}},
                                     Names{{"InOtherPlayerName", "Lee"}, {"OutOtherPlayerName", odd}}));
}

} // namespace
