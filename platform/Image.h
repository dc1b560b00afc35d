#pragma once

#include "platform/Geometry.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

/// A colour with its alpha multiplied in, laid out as GL takes it.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

Pixel premultiplied(Color color, std::uint8_t opacity);
/// Parts beyond 0 and 1 are clamped.
Pixel premultiplied(ColorF color);

/// Pixels in memory, top row first.
class Image {
public:
    /// The largest texture that every phone's GL takes.
    static constexpr int MAX_SIDE = 2048;

    /// From the contents of a PNG or JPEG file. None when it is corrupt, or its header claims a side above `MAX_SIDE`.
    static std::optional<Image> decode(std::string_view contents);

    Image(int width, int height, Pixel fill = {})
        : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, fill) {}

    int width() const { return _width; }
    int height() const { return _height; }
    Size size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    const std::vector<Pixel>& pixels() const { return _pixels; }
    Pixel& at(int x, int y) { return _pixels[y * _width + x]; }
    /// Beyond the edges, the nearest pixel.
    Pixel nearest(int x, int y) const;
    /// Half as large, rounded up; each pixel is the mean of four.
    Image halved() const;

private:
    int _width, _height;
    std::vector<Pixel> _pixels;
};

} // namespace platform
