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
    write("management", "swaps", "\x05\x17\x09\x1e\x07\x0f\x02\x0c\x14\x08\x03\xff");
    write("packet", "frame", deflated(R"({"command": 999})"));
    for (const Status status : allStatuses()) {
        const Match match = matchWith(status);
        const std::span around = std::span(match.tics).subspan(std::max(match.find(status) - 3, 0));
        write("packet", std::string(nameOf(status)), ticObjects(around.first(std::min<std::size_t>(around.size(), 7))));
    }
}
