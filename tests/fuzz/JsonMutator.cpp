// Most mutations of a JSON text only break its syntax. These change its values, and so get past the parser.

#include "standins/server/Status.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

namespace {

using Dice = std::minstd_rand;

constexpr const char* EDGES[] = {"-2147483648", "2147483647", "4294967296", "-1",  "0",  "11",
                                 "18",          "36",         "55",         "100", "998"};

void changeANumber(std::string& json, Dice& dice) {
    // Some keys have a digit in them, so a number is sought only right after its colon.
    const std::string number = dice() % 2 ? EDGES[dice() % std::size(EDGES)] : std::to_string(dice() % 57);
    const std::size_t colon = json.find(':', dice() % json.size());
    // With no colon after the random start, `begin` and `end` are both npos; before a value that
    // is not a number, they are equal. Either way the text stays as it is.
    const std::size_t begin = json.find_first_not_of(": ", colon), end = json.find_first_not_of("-0123456789", begin);
    if (end != std::string::npos && end > begin)
        json.replace(begin, end - begin, number);
}

void changeAStatus(std::string& json, Dice& dice) {
    static const std::vector<standin::Status> statuses = standin::allStatuses();
    // The key "curr" stands here twice, so half the draws pick it.
    constexpr const char* KEYS[] = {R"("curr":")", R"("curr":")", R"("prev":")", R"("next":")"};
    const std::string_view key = KEYS[dice() % std::size(KEYS)];
    const std::size_t at = json.find(key, dice() % json.size());
    if (at == std::string::npos)
        return;
    const std::size_t begin = at + key.size();
    // Without a closing quote the count exceeds what is left, and `replace` then takes everything
    // to the end of the text.
    json.replace(begin, json.find('"', begin) - begin, standin::nameOf(statuses[dice() % statuses.size()]));
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity,
                                               unsigned seed) {
    Dice dice(seed);
    // The size is tested first because an empty input has no `data[0]`. An input that does not
    // begin with a brace, and about one in four of the others, gets libFuzzer's own mutation.
    if (size == 0 || data[0] != '{' || dice() % 4 == 0)
        return LLVMFuzzerMutate(data, size, capacity);

    std::string json(data, data + size);
    for (auto changes = 1 + dice() % 12; changes > 0; --changes)
        (dice() % 3 ? changeANumber : changeAStatus)(json, dice);
    // A text that has grown beyond the capacity is cut off there, and so may end in the middle of
    // a value.
    const std::size_t length = std::min(json.size(), capacity);
    std::memcpy(data, json.data(), length);
    return length;
}
