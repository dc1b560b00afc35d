/*
 * Accepts clients on the loopback interface and runs the service for each in a thread of its own.
 * The acceptor thread adds to the list of clients under the mutex, and the other methods read that
 * list to count the connections or end them.
 */
#include "standins/server/net/Listener.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

namespace standin {

Listener::Listener(Service service)
    : _service(std::move(service)), _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // No port is set, so the system picks a free one, and getsockname reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(_socket, generic, size) != 0 || listen(_socket, SOMAXCONN) != 0 ||
        getsockname(_socket, generic, &size) != 0) {
        // Saved first because close may change errno. The socket is closed by hand, as the
        // destructor does not run when the constructor throws.
        const int error = errno;
        close(_socket);
        throw std::system_error(error, std::generic_category(), "cannot listen on the loopback interface");
    }
    _port = ntohs(address.sin_port);
    _acceptor = std::jthread([this] { acceptClients(); });
}

Listener::~Listener() {
    // The order matters: the acceptor has to be woken before it can be joined, and after that the
    // list no longer grows and needs no lock. Ending the connections wakes their threads, which
    // are joined when the list is destroyed.
    stopListening();
    _acceptor.join();
    close(_socket);
    for (const Client& client : _clients)
        client.connection->end(Ending::HangUp);
}

void Listener::acceptClients() {
    while (true) {
        const int socket = accept4(_socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0 && (errno == EINTR || errno == ECONNABORTED))
            continue;
        if (socket < 0)
            return;
        const auto connection = std::make_shared<Connection>(socket);
        const std::scoped_lock lock(_mutex);
        // The thread holds a share of the connection, so it stays valid while the service runs.
        _clients.push_back({connection, std::jthread([this, connection] {
                                _service(*connection);
                                connection->close();
                            })});
    }
}

int Listener::accepted() const {
    const std::scoped_lock lock(_mutex);
    // Clients stay in the list after they leave, so this counts all that ever came.
    return static_cast<int>(_clients.size());
}

std::vector<std::shared_ptr<Connection>> Listener::openConnections() const {
    const std::scoped_lock lock(_mutex);
    std::vector<std::shared_ptr<Connection>> open;
    for (const Client& client : _clients)
        if (client.connection->isOpen())
            open.push_back(client.connection);
    return open;
}

void Listener::endConnections(Ending ending) const {
    // Works on a copy of the list, so the mutex is free again while the connections are ended.
    for (const auto& connection : openConnections())
        connection->end(ending);
}

void Listener::stopListening() {
    // Makes the waiting accept4 fail, which ends the acceptor. The descriptor is closed only after
    // that thread is joined.
    shutdown(_socket, SHUT_RDWR);
}

} // namespace standin
