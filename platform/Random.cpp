/*
 * Turns 32-bit draws from a replaceable source into bounded choices. The source is fetched anew
 * for each draw, so a replacement takes effect from the next one.
 */
#include "platform/Random.h"

#include "platform/Forever.h"
#include "platform/Seam.h"

#include <cstdlib>

namespace platform {
namespace {

class SystemRandom final : public RandomSource {
public:
    std::uint32_t draw() override { return arc4random(); }
};

Seam<RandomSource, SystemRandom>& seam = Forever();

} // namespace

int randomBelow(int count) {
    return static_cast<int>(seam.get()->draw() % static_cast<std::uint32_t>(count));
}

void setRandomSource(std::shared_ptr<RandomSource> source) {
    seam.set(std::move(source));
}

} // namespace platform
