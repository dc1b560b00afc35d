/*
 * Keeps at most one client for the game server and steers its life: `setSocket` clears away the
 * old one and stores the address, `Connect` creates the next and starts its thread, and the login
 * goes out when that client signals its connection. Commands pass through `Send`, which works on
 * its own reference to the client, so a match that ends meanwhile cannot destroy it in mid-call.
 * `_conSocket` is raised before the thread starts and lowered on closing or failure.
 */
#include "net/SocketCreate.h"

#include "model/JsonText.h"
#include "model/MatchSettings.h"
#include "net/ASyncSocketClient.h"
#include "net/GameServerLink.h"
#include "net/PacketQueue.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

SocketCreate& g_cSocketCreate = platform::Forever();

void SocketCreate::setSocket() {
    EndSession();
    m_strServerIp = GameServerLink::getServerIp;
    m_nServerPort = GameServerLink::getServerPort;
}

bool SocketCreate::Connect() {
    if (Client())
        return false;
    const std::shared_ptr<ASyncSocketClient> client = CreateClient();
    // Before the thread starts, which may be refused at once and have the last word.
    GameServerLink::_conSocket = true;
    if (client->CreateConnThread())
        return true;
    GameServerLink::_conSocket = false;
    return false;
}

void SocketCreate::EndSession() {
    if (const std::shared_ptr<ASyncSocketClient> client = Client()) {
        client->Retire();
        const std::lock_guard lock(m_mutexClient);
        // The local `client` still holds a reference, so this reset cannot run the deleter, which
        // would lock `m_mutexClient` a second time and hang.
        GameServerLink::socket.reset();
    }
    dropQueuedPackets();
}

bool SocketCreate::ReqInterrupt(const std::string& json) {
    return Send(json);
}

bool SocketCreate::ReconnectAndAwaitMatch() {
    const std::shared_ptr<ASyncSocketClient> client = Client();
    return client && client->ReconnectAndAwaitMatch();
}

void SocketCreate::Close() {
    if (const std::shared_ptr<ASyncSocketClient> client = Client())
        client->Close();
}

std::string SocketCreate::string_format(const char* format, ...) {
    std::va_list arguments, again;
    va_start(arguments, format);
    va_copy(again, arguments);
    // The first pass only measures, and uses up `arguments`, hence the copy. "%d-%d" with 7 and 12
    // gives 4 characters; the second pass then writes 5 bytes, the last onto the string's own
    // terminator. A formatting error, being negative, gives an empty text.
    std::string text(std::max(std::vsnprintf(nullptr, 0, format, arguments), 0), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    va_end(arguments);
    return text;
}

void SocketCreate::SessionConnected() {
    std::printf("====> notify signaled.... : SessionConnected\n");
    ReqLogin(MatchSettings::loginKey, MatchSettings::matchNo, MatchSettings::leagueType);
}

void SocketCreate::SessionClosed() {
    std::printf("====> notify signaled.... : SessionClosed\n");
    GameServerLink::_conSocket = false;
}

void SocketCreate::ReqLogin(const std::string& authKey, int gameno, int leagueType) {
    constexpr int LOGIN = 1;
    Send(string_format(R"({"command": %d, "authKey": "%s", "gameno": %d, "leagueType": %d})", LOGIN,
                       jsonEscaped(authKey).c_str(), gameno, leagueType));
}

bool SocketCreate::Send(const std::string& json) {
    const std::shared_ptr<ASyncSocketClient> client = Client();
    if (!client || !client->IsConnected()) {
        GameServerLink::_conSocket = false;
        return false;
    }
    if (client->SendPacket(json))
        return true;
    client->GiveUp();
    return false;
}

// Returns a counted reference taken under the lock; callers work with it after the lock is
// released.
std::shared_ptr<ASyncSocketClient> SocketCreate::Client() {
    const std::lock_guard lock(m_mutexClient);
    return GameServerLink::socket;
}

std::shared_ptr<ASyncSocketClient> SocketCreate::CreateClient() {
    // The last thread to let go of a client may be any, and the notifications take no lock themselves.
    const auto destroy = [this](ASyncSocketClient* client) {
        const std::lock_guard lock(m_mutexClient);
        delete client;
    };
    // Built before the lock is taken, since a failure in here would already call the deleter,
    // which takes it.
    std::shared_ptr<ASyncSocketClient> client(new ASyncSocketClient(m_strServerIp, m_nServerPort), destroy);

    const std::lock_guard lock(m_mutexClient);
    client->m_sigConnected.connect(this, &SocketCreate::SessionConnected);
    client->m_sigClosed.connect(this, &SocketCreate::SessionClosed);
    // The slot has to be empty by now, as `Connect` checks: overwriting a last reference would run
    // the deleter under its own lock.
    GameServerLink::socket = client;
    return client;
}
