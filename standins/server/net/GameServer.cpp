#include "standins/server/net/GameServer.h"

namespace standin {
namespace {

constexpr std::size_t LONGEST_COMMAND = 65536;
/// A message that a viewer passes over.
constexpr std::string_view SHRUG = R"({"command":999})";

/// The text of the next frame; nothing when the connection ends or what comes is not a frame.
std::optional<std::string> receiveFrame(Connection& connection) {
    const std::optional<std::string> header = connection.receive(4);
    if (!header)
        return std::nullopt;
    std::size_t length = 0;
    for (const unsigned char byte : *header)
        length = length << 8 | byte;
    const std::optional<std::string> body = length <= LONGEST_COMMAND ? connection.receive(length) : std::nullopt;
    return body ? inflated(*body) : std::nullopt;
}

} // namespace

GameServer::GameServer(LiveMatch& match, Saboteur& saboteur)
    : _match(match), _saboteur(saboteur), _listener([this](Connection& connection) { converse(connection); }) {}

void GameServer::converse(Connection& connection) {
    const std::optional<Fault> fault = _saboteur.faultAt(Step::Accept);
    const bool deaf = fault && fault->mishap == Mishap::Silence;
    if (!_saboteur.answer(connection, fault, [] { return Answer{}; }))
        return;
    while (const std::optional<std::string> text = receiveFrame(connection)) {
        if (deaf)
            _commands.append(*text);
        else if (!obey(connection, *text))
            return;
    }
}

bool GameServer::obey(Connection& connection, const std::string& text) {
    const std::optional<Command> command = parseCommand(text);
    if (!command) {
        _commands.append(text);
        return connection.send(framed(SHRUG));
    }
    const bool manages = command->kind == Command::Kind::Management;
    // Its fate is settled before it shows in the log, so that a test which saw it may plan for the next one.
    const std::optional<Fault> fault = _saboteur.faultAt(manages ? Step::Management : Step::Login);
    _commands.append(text);
    return _saboteur.answer(connection, fault, [&] {
        if (manages)
            _match.manage(*command);
        const std::string body = deflated(_match.packet());
        return Answer{frameHeader(body.size()), body};
    });
}

} // namespace standin
