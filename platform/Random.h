#pragma once

#include <cstdint>
#include <memory>

namespace platform {

/// Where random choices come from. Any thread may call it.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::uint32_t draw() = 0;
};

/// One 32-bit draw modulo `count`, which must be positive.
int randomBelow(int count);
/// +1 for an odd draw, -1 for an even one.
inline float randomSign() {
    return randomBelow(2) == 1 ? 1.f : -1.f;
}

/// For tests. Null brings back the machine's own source.
void setRandomSource(std::shared_ptr<RandomSource> source);

} // namespace platform
