/*
 * Passes reads and swaps of the wall clock through one seam, with the standard library's system
 * clock and thread sleep as the default behind it. Breaking a time into local fields works on the
 * number given and does not ask that clock.
 */
#include "platform/Clock.h"

#include "platform/Forever.h"
#include "platform/Seam.h"

#include <chrono>
#include <thread>

namespace platform {
namespace {

class SystemClock final : public WallClock {
public:
    std::int64_t nowMs() override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }

    void sleepMs(std::int64_t ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

Seam<WallClock, SystemClock>& seam = Forever();

} // namespace

std::shared_ptr<WallClock> wallClock() {
    return seam.get();
}

void setWallClock(std::shared_ptr<WallClock> clock) {
    seam.set(std::move(clock));
}

std::tm localTime(std::int64_t ms) {
    const std::time_t seconds = ms / 1000;
    std::tm local{};
    // The _r form writes into our own struct, so threads do not share a static buffer.
    localtime_r(&seconds, &local);
    return local;
}

} // namespace platform
