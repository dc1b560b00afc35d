/*
 * Declares the web server that shares its match and saboteur with its owner, who must keep both
 * alive longer than the server. Overrides and the request log are guarded, so a test can use them
 * while connections are being served.
 */
#pragma once

#include "standins/server/net/Listener.h"
#include "standins/server/net/LiveMatch.h"
#include "standins/server/net/Saboteur.h"

namespace standin {

/// Answers the set-up, replay and picture requests, one to a connection.
class WebServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
    };

    WebServer(LiveMatch& match, Saboteur& saboteur, int gamePort, std::string facesFolder);
    ~WebServer();

    int port() const { return _listener.port(); }
    std::vector<std::string> requests() const { return _requests.copy(); }
    void overrideSetup(Reply reply) { _setupOverride.set(std::move(reply)); }
    void overrideReplayTics(Reply reply) { _replayTicsOverride.set(std::move(reply)); }

private:
    // An incomplete type here, which is why the destructor is defined in the source file, where
    // unique_ptr can delete it.
    class Router;

    std::unique_ptr<Router> makeRouter();
    void converse(Connection& connection);
    Reply setup() const;
    Reply replayTics() const;
    Reply picture(const std::string& code) const;

    LiveMatch& _match;
    Saboteur& _saboteur;
    const int _gamePort;
    const std::string _facesFolder;
    Guarded<std::vector<std::string>> _requests;
    Guarded<std::optional<Reply>> _setupOverride;
    Guarded<std::optional<Reply>> _replayTicsOverride;
    std::unique_ptr<Router> _router;
    // Last on purpose: its threads use the members above, so it must start after them and be
    // destroyed before them.
    Listener _listener;
};

} // namespace standin
