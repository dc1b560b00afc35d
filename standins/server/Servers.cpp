/*
 * Runs the game server and the web server of one match behind a single handle, and passes each
 * call on to the part that does the work. Both servers are built on the same LiveMatch and the
 * same Saboteur, which are also what the calls for the match, its packet and the faults go to.
 */
#include "standins/server/Servers.h"

#include "standins/server/net/GameServer.h"
#include "standins/server/net/WebServer.h"

namespace standin {

// Members are built in the order of their declaration, not of the initialiser list. The match and
// the saboteur must stay ahead of the servers that take them, and the game server ahead of the web
// server, which is given its port. Destruction runs the other way round.
struct Servers::Parts {
    Parts(const Match& served, const ServerOptions& options)
        : match(served, options.margin), game(match, saboteur),
          web(match, saboteur, game.listener().port(), options.facesFolder) {}

    LiveMatch match;
    Saboteur saboteur;
    GameServer game;
    WebServer web;
};

Servers::Servers(const MatchOptions& match, const ServerOptions& options) : Servers(generateMatch(match), options) {}

Servers::Servers(const Match& match, const ServerOptions& options) : _parts(std::make_unique<Parts>(match, options)) {}

// Defaulted here and not in the header, because unique_ptr can only delete Parts where the type is
// complete.
Servers::~Servers() = default;

std::string Servers::webAddress() const {
    return "127.0.0.1:" + std::to_string(_parts->web.port());
}

int Servers::gamePort() const {
    return _parts->game.listener().port();
}

Match Servers::match() const {
    return _parts->match.current();
}

std::vector<std::string> Servers::requests() const {
    return _parts->web.requests();
}

std::vector<std::string> Servers::commands() const {
    return _parts->game.commands();
}

int Servers::connections() const {
    return _parts->game.listener().accepted();
}

int Servers::openConnections() const {
    return static_cast<int>(_parts->game.listener().openConnections().size());
}

void Servers::overrideSetup(std::string body, int httpStatus) {
    _parts->web.overrideSetup({std::move(body), httpStatus});
}

void Servers::overrideReplayTics(std::string body) {
    _parts->web.overrideReplayTics({std::move(body)});
}

void Servers::overridePacket(std::string text) {
    _parts->match.overridePacket(std::move(text));
}

bool Servers::pushFrame(std::string_view text) {
    return pushBytes(framed(text));
}

bool Servers::pushBytes(std::string_view bytes) {
    const auto open = _parts->game.listener().openConnections();
    // With several connections open, only the last in the list gets the bytes. A send that fails
    // gives false too.
    return !open.empty() && open.back()->send(bytes);
}

void Servers::hangUp() {
    _parts->game.listener().endConnections(Ending::HangUp);
}

void Servers::reset() {
    _parts->game.listener().endConnections(Ending::Reset);
}

void Servers::refuseConnections() {
    _parts->game.listener().stopListening();
}

void Servers::misbehave(const Fault& fault) {
    _parts->saboteur.plan(fault);
}

void Servers::release() {
    _parts->saboteur.release();
}

} // namespace standin
