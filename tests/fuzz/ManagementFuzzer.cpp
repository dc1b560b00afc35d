// The input is a run of edits to the manager's three lists. What is accepted must make a command that the server can
// read, and is then echoed back as it stands, however little sense it makes.

#include "fuzz/FuzzedViewer.h"
#include "management/ChangeCommand.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

void edit(std::vector<int>& list, FuzzedDataProvider& input) {
    const auto anyEntry = [&]() -> int& { return list[input.ConsumeIntegralInRange<std::size_t>(0, list.size() - 1)]; };
    for (int edits = input.ConsumeIntegralInRange(0, 8); edits > 0 && !list.empty(); --edits) {
        switch (input.ConsumeIntegralInRange(0, 15)) {
        case 0: list.resize(input.ConsumeIntegralInRange(0, 40), NOBODY); break;
        case 1: anyEntry() = input.ConsumeIntegral<int>(); break;
        case 2:
        case 3: anyEntry() = Squads::mySquad().id(input.ConsumeIntegralInRange(0, MATCH_SQUAD)).value_or(NOBODY); break;
        default: std::swap(anyEntry(), anyEntry());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedViewer& viewer = FuzzedViewer::instance();
    require(viewer.setUp(viewer.goodReply), "the squads are read");
    FuzzedDataProvider input(data, size);
    const Squad& squad = Squads::mySquad();
    if (const auto sentOff = squad.id(input.ConsumeIntegral<std::uint8_t>()))
        squad.redCards[*sentOff] = 1;

    TeamSheet current{LineUps::getFormationVector(), LineUps::getTacticsVector(), LineUps::getKickerVector()};
    TeamSheet wanted = current;
    for (std::vector<int>* list : {&wanted.formation, &wanted.tactics, &wanted.roles})
        edit(*list, input);
    const auto changes =
        isWellFormed(wanted, squad) ? takeChanges(current, wanted, squad, TeamType::HOME) : std::nullopt;
    if (!changes)
        return 0;

    const auto command = standin::parseCommand(commandHead(input.ConsumeRemainingBytesAsString(), 1) + *changes);
    require(command.has_value(), "the command is JSON");
    std::vector<standin::Tic> tics(viewer.match.tics.begin(), viewer.match.tics.begin() + 4);
    tics[2].curr = standin::Status::INTERRUPT_PLAY;
    tics[2].change = command->change;
    require(GameLayer::parsingJSONDataRapid(viewer.packetOf(ticObjects(tics)).c_str()), "the echo is read");
    viewer.playOut();
    return 0;
}
