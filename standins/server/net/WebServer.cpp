/*
 * Serves HTTP over raw connections, using httplib for routing and formatting but not for the
 * socket. A connection's request is read up to its blank line, its target decides which step is
 * counted for faults, and the saboteur then has the router compose the reply, or not, and sends
 * it. Replies come from an override if one is set, else from the shared match, while pictures are
 * read from a folder.
 */
#include "standins/server/net/WebServer.h"

#include "standins/server/Servers.h"

#include <httplib.h>

#include <fstream>
#include <sstream>

namespace standin {
namespace {

constexpr std::string_view BLANK_LINE = "\r\n\r\n";
constexpr std::size_t LONGEST_REQUEST = 16384;
constexpr std::size_t PICTURE_CODE_LENGTH = 12;
constexpr int NOT_FOUND = 404;

unsigned hashOf(std::string_view pictureCode) {
    // The remainder keeps the hash below 65521, so the next product fits in 32 bits. For "AB" it
    // is 65, then 65 * 31 + 66 = 2081.
    unsigned hash = 0;
    for (const unsigned char letter : pictureCode)
        hash = (hash * 31 + letter) % 65521;
    return hash;
}

std::optional<std::string> receiveRequest(Connection& connection) {
    std::string request;
    // Reading single bytes stops right behind the headers. A connection that ends early, or a
    // request that outgrows the limit, gives nothing.
    while (!request.ends_with(BLANK_LINE)) {
        const std::optional<std::string> byte = connection.receive(1);
        if (!byte || request.size() > LONGEST_REQUEST)
            return std::nullopt;
        request += *byte;
    }
    return request;
}

std::string targetOf(const std::string& request) {
    std::string method;
    std::string target;
    std::istringstream(request) >> method >> target;
    return target;
}

Step stepOf(std::string_view target) {
    // This has to come before the general "/services/" test, which matches it too. Whatever lies
    // outside "/services/", even an empty target, counts as a picture request.
    if (target.starts_with("/services/replay/getTics"))
        return Step::ReplayTicsRequest;
    return target.starts_with("/services/") ? Step::SetupRequest : Step::PictureRequest;
}

} // namespace

std::string builtFacesFolder() {
    return FACES_FOLDER;
}

bool hasPhoto(std::string_view pictureCode) {
    return pictureCode.size() == PICTURE_CODE_LENGTH && hashOf(pictureCode) % 6 != 0;
}

/// Speaks HTTP from memory to memory, which leaves the socket to us and lets an answer go wrong on its way out.
class WebServer::Router : public httplib::Server {
public:
    void route(const char* path, const char* contentType, const std::function<Reply(const httplib::Request&)>& serve) {
        // The handler outlives this call, so it holds its own copy of serve. It copies contentType
        // as a bare pointer, which suits the string literals that makeRouter passes.
        Get(path, [=](const httplib::Request& request, httplib::Response& response) {
            const Reply reply = serve(request);
            response.status = reply.status;
            response.set_content(reply.body, contentType);
        });
    }

    Answer answer(const std::string& request) {
        httplib::detail::BufferStream stream;
        stream.write(request.data(), request.size());
        bool closed = false;
        process_request(stream, true, closed, nullptr);
        // The stream has one buffer for both directions, and the reply is appended behind the
        // request, which is cut off here. The blank line stays with the head, so that garbling the
        // body leaves the headers readable.
        const std::string response = stream.get_buffer().substr(request.size());
        const std::size_t body = std::min(response.find(BLANK_LINE) + BLANK_LINE.size(), response.size());
        return {response.substr(0, body), response.substr(body)};
    }
};

WebServer::WebServer(LiveMatch& match, Saboteur& saboteur, int gamePort, std::string facesFolder)
    : _match(match), _saboteur(saboteur), _gamePort(gamePort), _facesFolder(std::move(facesFolder)),
      _router(makeRouter()), _listener([this](Connection& connection) { converse(connection); }) {}

WebServer::~WebServer() = default;

std::unique_ptr<WebServer::Router> WebServer::makeRouter() {
    auto router = std::make_unique<Router>();
    // The optional group lets getServer, getServerForPvp and getServerForMyTournament share a
    // route that starts the match afresh. The replay's getServer below leaves the match as it
    // stands.
    router->route("/services/play/getServer(ForPvp|ForMyTournament)?", "application/json", [this](const auto&) {
        _match.restart();
        return setup();
    });
    router->route("/services/replay/getServer", "application/json", [this](const auto&) { return setup(); });
    router->route("/services/replay/getTics", "application/octet-stream", [this](const auto&) { return replayTics(); });
    router->route(R"(/images/player/face/\d{3}/(\w+)\.png)", "image/png",
                  [this](const httplib::Request& request) { return picture(request.matches[1]); });
    return router;
}

void WebServer::converse(Connection& connection) {
    const std::optional<std::string> request = receiveRequest(connection);
    if (!request)
        return;
    const std::string target = targetOf(*request);
    const std::optional<Fault> fault = _saboteur.faultAt(stepOf(target));
    // The target is noted even when the fault keeps the request from being answered.
    _requests.append(target);
    _saboteur.answer(connection, fault, [&] { return _router->answer(*request); });
    // Returning would end the conversation, so a silent one goes on reading, and dropping what it
    // reads, until receive yields nothing.
    if (fault && fault->mishap == Mishap::Silence)
        while (connection.receive(1)) {
        }
}

WebServer::Reply WebServer::setup() const {
    const std::optional<Reply> reply = _setupOverride.copy();
    return reply ? *reply : Reply{setupReply(_match.current(), {.port = _gamePort})};
}

WebServer::Reply WebServer::replayTics() const {
    const std::optional<Reply> reply = _replayTicsOverride.copy();
    // An override of the whole reply goes out as it is, while a packet overridden in the match is
    // still deflated.
    return reply ? *reply : Reply{deflated(_match.packet())};
}

/// A face has to match the neck that the viewer draws under it, and each neck has four.
WebServer::Reply WebServer::picture(const std::string& code) const {
    if (!hasPhoto(code))
        return {"", NOT_FOUND};
    // The code has twelve characters here, so substr cannot throw. Dividing by 6 drops the
    // remainder that hasPhoto tested: a hash of 2081 leaves 5, so there is a photo, and 2081 / 6 =
    // 346 leaves 2 when divided by 4, which picks the file ending in "_2.png".
    const std::string name = "/face_" + code.substr(8, 2) + "_" + std::to_string(hashOf(code) / 6 % 4) + ".png";
    std::ifstream file(_facesFolder + name, std::ios::binary);
    if (!file)
        return {"", NOT_FOUND};
    std::ostringstream photo;
    photo << file.rdbuf();
    return {photo.str()};
}

} // namespace standin
