/*
 * Ties a listener to the match: each connection is served by converse, which passes its messages
 * to obey, and their texts are kept for commands() to copy.
 */
#pragma once

#include "standins/server/net/Listener.h"
#include "standins/server/net/LiveMatch.h"
#include "standins/server/net/Saboteur.h"

namespace standin {

/// Answers logins and management commands with the whole match.
class GameServer {
public:
    GameServer(LiveMatch& match, Saboteur& saboteur);

    Listener& listener() { return _listener; }
    std::vector<std::string> commands() const { return _commands.copy(); }

private:
    void converse(Connection& connection);
    bool obey(Connection& connection, const std::string& text);

    LiveMatch& _match;
    Saboteur& _saboteur;
    Guarded<std::vector<std::string>> _commands;
    // Stays last, so that its threads start after the members they use and are gone before those
    // are destroyed.
    Listener _listener;
};

} // namespace standin
