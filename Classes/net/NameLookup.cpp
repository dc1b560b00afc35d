/*
 * Turns a server name into an IPv4 address without tying the caller to a slow name server. A
 * dotted address is converted on the spot. Any other name goes to a detached thread, while the
 * caller checks every 10 ms for the answer and for `wanted`.
 */
#include "net/NameLookup.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <cstdio>
#include <future>
#include <thread>

using namespace std::chrono_literals;

namespace {

// `error` is a `getaddrinfo` code, not an errno; the address counts only when it is 0.
struct Answer {
    int error = 0;
    in_addr address{};
};

Answer askNameServer(const std::string& name) {
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(name.c_str(), nullptr, &hints, &found))
        return {.error = error};
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);
    // The hints ask for AF_INET alone, which makes this cast valid. The first address found is
    // taken.
    return {.address = reinterpret_cast<const sockaddr_in*>(addresses->ai_addr)->sin_addr};
}

std::string dotted(in_addr address) {
    char text[INET_ADDRSTRLEN];
    return inet_ntop(AF_INET, &address, text, sizeof text);
}

} // namespace

std::optional<in_addr> addressOf(const std::string& server, const std::atomic<bool>& wanted) {
    if (in_addr address{}; inet_pton(AF_INET, server.c_str(), &address) == 1)
        return address;

    // A look-up cannot be called off, so it gets a thread that can be left behind.
    std::packaged_task lookUp([server] { return askNameServer(server); });
    std::future<Answer> pending = lookUp.get_future();
    // The thread may outlive this call, so the task owns a copy of the name.
    std::thread(std::move(lookUp)).detach();
    while (pending.wait_for(10ms) != std::future_status::ready)
        if (!wanted)
            return std::nullopt;

    const Answer answer = pending.get();
    if (answer.error != 0) {
        std::fprintf(stderr, "gethostbyname: %s\n", gai_strerror(answer.error));
        std::printf("Failedz to resolve hostname\n");
        return std::nullopt;
    }
    std::printf("%s resolved to %s\n", server.c_str(), dotted(answer.address).c_str());
    return answer.address;
}
