#pragma once

#include "standins/server/net/Connection.h"

#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace standin {

/// A free loopback port that serves each connection on a thread of its own. Destruction ends and awaits them all.
class Listener {
public:
    using Service = std::function<void(Connection&)>;

    /// Throws `std::system_error` when no port is to be had.
    explicit Listener(Service service);
    ~Listener();

    int port() const { return _port; }
    int accepted() const;
    /// Oldest first.
    std::vector<std::shared_ptr<Connection>> openConnections() const;
    void endConnections(Ending ending) const;
    void stopListening();

private:
    struct Client {
        std::shared_ptr<Connection> connection;
        std::jthread thread;
    };

    void acceptClients();

    Service _service;
    int _socket;
    int _port = 0;
    mutable std::mutex _mutex;
    std::vector<Client> _clients;
    std::jthread _acceptor;
};

} // namespace standin
