#pragma once

#include "standins/server/Fault.h"
#include "standins/server/Match.h"

#include <memory>
#include <string>
#include <string_view>

namespace standin {

/// Where the build puts the face photos.
std::string builtFacesFolder();

/// Whether the picture server has a photo for this picture code. It answers 404 for about one code in six.
bool hasPhoto(std::string_view pictureCode);

struct ServerOptions {
    /// How many tics after a command's "lastTic" stay as they were, since the viewer plays on while it waits.
    int margin = 12;
    std::string facesFolder = builtFacesFolder();
};

/// The web, picture and game servers of one match, on free loopback ports. They listen from construction, and
/// destruction ends every connection at once. Every member may be called from any thread.
class Servers {
public:
    explicit Servers(const MatchOptions& match = LEAGUE_MATCH, const ServerOptions& options = {});
    /// Serves these squads and tics, which a test may have edited. A management change plays the match again from
    /// its options, without the edits to the tics.
    explicit Servers(const Match& match, const ServerOptions& options = {});
    ~Servers();

    /// "127.0.0.1:port", for the web requests and the pictures alike.
    std::string webAddress() const;
    int gamePort() const;

    /// The match with the changes made so far. Each set-up request of a live match starts it afresh.
    Match match() const;
    /// The path and query of every web and picture request, in order.
    std::vector<std::string> requests() const;
    /// The text of every frame that the game server received, in order.
    std::vector<std::string> commands() const;
    /// How many connections the game server has taken, and how many of them are still open.
    int connections() const;
    int openConnections() const;

    /// From now on every set-up request gets this.
    void overrideSetup(std::string body, int httpStatus = 200);
    /// From now on a replay's tics request gets these bytes as they are.
    void overrideReplayTics(std::string body);
    /// From now on this text stands for the whole-match packet, live and in a replay.
    void overridePacket(std::string text);

    /// Sends to the game server's newest open connection; false when there is none.
    bool pushFrame(std::string_view text);
    bool pushBytes(std::string_view bytes);
    /// Ends the game server's connections now, in good order or with a reset.
    void hangUp();
    void reset();
    /// Closes the game server's port for good. The set-up reply still names it.
    void refuseConnections();

    void misbehave(const Fault& fault);
    /// Lets the held answers go, and forgets every fault.
    void release();

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace standin
