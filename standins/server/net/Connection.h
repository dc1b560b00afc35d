#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace standin {

enum class Ending { HangUp, Reset };

/// An accepted socket. One thread reads it and finally closes it; any thread may send on it or end it.
class Connection {
public:
    explicit Connection(int socket);
    ~Connection() { close(); }

    /// Exactly this many bytes, or nothing once the connection has ended.
    std::optional<std::string> receive(std::size_t count);
    /// False unless all of it went out.
    bool send(std::string_view bytes);
    /// Waits this long, unless either side ends the connection first.
    bool staysOpenFor(std::chrono::milliseconds time);

    /// Wakes the reading thread, and sees to it that the client learns of the end in this way.
    void end(Ending ending);
    void close();
    bool isOpen() const { return _open; }

private:
    /// Keeps senders from interleaving. It is not the lock on the socket, so that a blocked sender can be woken.
    std::mutex _sending;
    std::mutex _closing;
    int _socket;
    std::atomic<bool> _open = true;
};

} // namespace standin
