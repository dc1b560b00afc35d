// Writes the inputs that the fuzz targets start from, each into the folder of its name under the one given.

#include "fuzz/FuzzedViewer.h"

#include <filesystem>
#include <fstream>

using namespace standin;

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    const auto write = [&](const char* target, const std::string& name, const std::string& bytes) {
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / target;
        std::filesystem::create_directories(folder);
        std::ofstream(folder / name, std::ios::binary) << bytes;
    };

    write("setup", "english", setupReply(generateMatch()));
    write("setup", "korean", setupReply(generateMatch({.seed = 5, .koreanNames = true})));
    {
        using namespace management_way;
        // The way byte comes last.
        const std::string swaps = "\x05\x17\x09\x1e\x07\x0f\x02\x0c\x14\x08\x03\xff";
        for (const auto& [way, name] :
             {std::pair{0, "swaps"},
              {FROM_THE_CALL_BACK, "swaps-echoed-and-sent-from-the-call-back"},
              {HOST_SENDS, "swaps-sent"},
              {HOST_SENDS | FROM_THE_CALL_BACK, "swaps-sent-also-from-the-call-back"},
              {HOST_SENDS | ANSWER_LACKS_ECHO, "swaps-sent-and-answered-without-echo"},
              {HOST_SENDS | NO_ANSWER, "swaps-sent-and-never-answered"},
              {HOST_SENDS | BAD_FRAME, "swaps-sent-then-a-bad-frame-after-the-answer"},
              {HOST_SENDS | NO_ANSWER | BAD_FRAME, "swaps-sent-then-a-bad-frame-unanswered"},
              {HOST_SENDS | SILENT_SERVER, "swaps-sent-and-answered-as-the-watchdog-reconnects"},
              {HOST_SENDS | SILENT_SERVER | SENT_AGAIN_BEFORE_THE_ECHO,
               "swaps-sent-and-answered-as-the-watchdog-reconnects-and-sent-again-before-the-echo"},
              {HOST_SENDS | SILENT_SERVER | NO_ANSWER, "swaps-sent-to-a-server-that-falls-silent"},
              {HOST_SENDS | ANSWER_PAST_THE_END, "swaps-sent-early-and-answered-past-the-end"},
              {HOST_SENDS | ANSWER_PAST_THE_END | ANSWER_LACKS_ECHO,
               "swaps-sent-early-and-answered-past-the-end-without-echo"}})
            write("management", name, swaps + static_cast<char>(way));
        // Nobody sent off and no edits; then one edit that cuts the formation short.
        write("management", "nothing-new-sent", std::string("\xff") + static_cast<char>(HOST_SENDS));
        write("management", "a-short-formation-sent",
              std::string("\x03\x00\x01\xff", 4) + static_cast<char>(HOST_SENDS));
    }

    using namespace packet_way;
    write("packet", "frame", static_cast<char>(REPLAY) + deflated(R"({"command": 999})"));
    for (const Status status : allStatuses()) {
        const Match match = matchWith(status);
        const std::span around = std::span(match.tics).subspan(std::max(match.find(status) - 3, 0));
        const std::string tics = ticObjects(around.first(std::min<std::size_t>(around.size(), 7)));
        // Some are replays, the others are joined near the kick-off.
        write("packet", std::string(nameOf(status)),
              static_cast<char>(tics.size() % 2 ? NEAR_THE_KICK_OFF : REPLAY) + tics);
    }
    const Match match = generateMatch();
    const std::string opening = ticObjects(std::span(match.tics).first(12));
    for (const auto& [way, name] : {std::pair{LONG_AFTER_THE_END, "opened-after-the-end"},
                                    {LONG_AFTER_THE_END | SKIPS, "skipped-after-the-end"},
                                    {NEAR_THE_KICK_OFF | SKIPS, "skipped-under-way"},
                                    {ON_TIME | COMES_AGAIN | TICS_ON, "sent-again-three-tics-on"},
                                    {ON_TIME | COMES_AGAIN | PAST_THE_END, "sent-again-past-the-end"}})
        write("packet", name, static_cast<char>(way) + opening);

    // A shoot-out from the end of extra time, whose board the books put up for a viewer who opens it long after the
    // end, or who skips it when it is under way. The padding makes him join seven and a half seconds late.
    const Match final = matchWith(Status::PENALTY_SHOOT_OUT_START);
    const int extraTimeEnds = final.find(Status::END_EXTRA_SECOND_HALF), whistle = final.find(Status::GAME_END);
    std::string shootOut = ticObjects(std::span(final.tics).subspan(extraTimeEnds, whistle - extraTimeEnds));
    write("packet", "shoot-out-opened-after-the-end", static_cast<char>(LONG_AFTER_THE_END) + shootOut);
    shootOut.append(15 - shootOut.size() % 16, ' ');
    write("packet", "shoot-out-skipped-under-way", static_cast<char>(NEAR_THE_KICK_OFF | SKIPS) + shootOut);
}
