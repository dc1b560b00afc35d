/*
 * Draws a small scene into a pixel buffer and lets tests ask what colour appears at a point.
 * Pictures go through real files in the asset folder, then into sprites, and draw presents the
 * scene into frame. Changing the zoom replaces the display and the buffer together, as their sizes
 * must agree.
 */
#pragma once

#include "AssetFolder.h"

#include "platform/Display.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>

/// A scene of 200 x 100 points, drawn through real GL.
class Canvas : public testing::Test {
protected:
    static constexpr platform::Size POINTS{200, 100};
    static constexpr platform::Color RED{255, 0, 0}, GREEN{0, 255, 0}, BLUE{0, 0, 255};

    Canvas() { useZoom(1); }

    void useZoom(int pixelsPerPoint) {
        platform::View view("canvas", {{}, POINTS}, static_cast<float>(pixelsPerPoint));
        view.setDesignResolution(POINTS, platform::ResolutionPolicy::FIXED_HEIGHT);
        display = std::make_unique<platform::Display>(view, platform::ContextAttributes{});
        _zoom = pixelsPerPoint;
        // present gets only a bare pointer, so the buffer must already have its full size: at zoom
        // 3 that is 600 x 300 pixels.
        frame.assign(static_cast<std::size_t>(POINTS.width * POINTS.height) * _zoom * _zoom, 0);
    }

    /// Adds a sprite of a picture of its own to the scene, or to `parent`.
    platform::Ref<platform::Sprite> addPicture(const platform::Image& image, platform::Point centre,
                                               platform::Node* parent = nullptr) {
        // A new file name for every picture keeps them apart even when their pixels are the same.
        auto sprite = platform::Sprite::create(folder.write(std::to_string(++_pictures) + ".png", pngOf(image)));
        sprite->setPosition(centre);
        (parent ? parent : scene.get())->addChild(sprite);
        return sprite;
    }

    platform::Ref<platform::Sprite> addSquare(platform::Color color, int side, platform::Point centre,
                                              platform::Node* parent = nullptr) {
        return addPicture({side, side, {color.r, color.g, color.b, 255}}, centre, parent);
    }

    void draw() { display->present(*scene, frame.data()); }

    /// Whether the frame shows this opaque colour at a point, give or take rounding.
    testing::AssertionResult shows(platform::Color color, int x, int y) const {
        // Points count upwards and rows downwards. At zoom 3, y = 88 gives row 12 * 3 - 1 = 35,
        // the lowest pixel row of that point. Valid y runs from 0 to 99; an x of 200 or more would
        // silently read from a later row.
        const int row = (static_cast<int>(POINTS.height) - y) * _zoom - 1;
        const std::uint32_t argb = frame.at((row * static_cast<int>(POINTS.width) + x) * _zoom);
        const auto isNear = [argb](int shift, int part) { return std::abs(int(argb >> shift & 0xFF) - part) <= 2; };
        if (argb >> 24 == 0xFF && isNear(16, color.r) && isNear(8, color.g) && isNear(0, color.b))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it shows " << (testing::Message() << std::hex << argb);
    }

    // Unlike shows, this allows no rounding.
    long count(std::uint32_t argb) const { return std::ranges::count(frame, argb); }

    AssetFolder folder;
    platform::Ref<platform::Scene> scene = std::make_shared<platform::Scene>();
    std::unique_ptr<platform::Display> display;
    std::vector<std::uint32_t> frame;

private:
    int _zoom = 1, _pictures = 0;
};
