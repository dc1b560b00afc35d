/*
 * Reads, writes and ends one TCP socket that several threads share. The reader blocks in receive
 * without a lock, and end wakes it by shutting the socket down while the descriptor stays valid.
 * Only close gives the descriptor back.
 */
#include "standins/server/net/Connection.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace standin {

Connection::Connection(int socket) : _socket(socket) {
    // An answer that is split on purpose must not be put together again on its way out.
    const int on = 1;
    setsockopt(_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

std::optional<std::string> Connection::receive(std::size_t count) {
    std::string bytes(count, '\0');
    for (std::size_t have = 0; have < count;) {
        const ssize_t got = recv(_socket, bytes.data() + have, count - have, 0);
        if (got < 0 && errno == EINTR)
            continue;
        // Zero means that the other side has finished sending. Bytes that came before it are
        // dropped, since a part is of no use to the caller.
        if (got <= 0 || !_open)
            return std::nullopt;
        have += got;
    }
    return bytes;
}

bool Connection::send(std::string_view bytes) {
    const std::scoped_lock lock(_sending);
    while (_open && !bytes.empty()) {
        // May take only a part, hence the loop. The flag turns a lost client into an error instead
        // of a signal that would end the process.
        const ssize_t sent = ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent >= 0)
            bytes.remove_prefix(sent);
        else if (errno != EINTR)
            break;
    }
    return bytes.empty();
}

bool Connection::staysOpenFor(std::chrono::milliseconds time) {
    pollfd watch{_socket, POLLRDHUP, 0};
    // Data that arrives does not cut the wait short, as only a hang-up or an error is watched for.
    return poll(&watch, 1, static_cast<int>(time.count())) <= 0 && _open;
}

void Connection::end(Ending ending) {
    const std::scoped_lock lock(_closing);
    _open = false;
    if (_socket < 0)
        return;
    if (ending == Ending::Reset) {
        // Closing without lingering sends the reset; until then the client must not see an orderly end.
        const linger abruptly{1, 0};
        setsockopt(_socket, SOL_SOCKET, SO_LINGER, &abruptly, sizeof abruptly);
    }
    shutdown(_socket, ending == Ending::Reset ? SHUT_RD : SHUT_RDWR);
}

void Connection::close() {
    // Waits for a sender to finish and keeps end away, so neither can use a descriptor number that
    // the system has given to another socket. A second call finds -1 and does nothing.
    const std::scoped_lock lock(_sending, _closing);
    _open = false;
    if (_socket >= 0)
        ::close(std::exchange(_socket, -1));
}

} // namespace standin
