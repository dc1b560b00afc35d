/*
 * Converts colours to premultiplied pixels and samples or shrinks images, rounding each part to
 * the nearest byte. Reads past an edge go through `nearest`, which lets `halved` treat odd sides
 * like even ones.
 */
#include "platform/Image.h"

#include <algorithm>

namespace platform {
namespace {

/// Written so that a NaN gives 0.
std::uint8_t toByte(float part) {
    return part > 0 ? static_cast<std::uint8_t>(std::lround(std::min(part, 1.f) * 255)) : 0;
}

Pixel mean(Pixel a, Pixel b, Pixel c, Pixel d) {
    const auto of = [&](std::uint8_t Pixel::*part) {
        // The parts add up as ints, so four of 255 do not overflow: (1020 + 2) / 4 is 255.
        return static_cast<std::uint8_t>((a.*part + b.*part + c.*part + d.*part + 2) / 4);
    };
    return {of(&Pixel::r), of(&Pixel::g), of(&Pixel::b), of(&Pixel::a)};
}

} // namespace

Pixel premultiplied(Color color, std::uint8_t opacity) {
    // Adding 127 rounds to nearest: 200 at opacity 128 gives 25727 / 255, so 100. At opacity 255 a
    // part stays as it is.
    const auto scaled = [opacity](int part) { return static_cast<std::uint8_t>((part * opacity + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), opacity};
}

Pixel premultiplied(ColorF color) {
    return premultiplied({toByte(color.r), toByte(color.g), toByte(color.b)}, toByte(color.a));
}

Pixel Image::nearest(int x, int y) const {
    return _pixels[std::clamp(y, 0, _height - 1) * _width + std::clamp(x, 0, _width - 1)];
}

Image Image::halved() const {
    // A side of 5 gives 3: the last column, x = 4, is averaged with itself, as `nearest` clamps 5
    // to 4.
    Image half((_width + 1) / 2, (_height + 1) / 2);
    for (int y = 0; y < _height; y += 2) {
        for (int x = 0; x < _width; x += 2)
            half.at(x / 2, y / 2) = mean(nearest(x, y), nearest(x + 1, y), nearest(x, y + 1), nearest(x + 1, y + 1));
    }
    return half;
}

} // namespace platform
