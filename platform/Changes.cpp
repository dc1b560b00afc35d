// The actions that change a node where it stands.

#include "platform/Actions.h"
#include "platform/Sprite.h"

#include <algorithm>

namespace platform {
namespace {

/// Notes `read(node)` at the start, and hands it to `write(node, noted, progress)` at every step.
template <class Read, class Write>
class Change final : public Motion {
public:
    Change(Read read, Write write) : _read(read), _write(write) {}

    // Going through std::invoke lets `read` be a member function such as &Node::rotation as well
    // as a free function or a lambda.
    void start(Node& node) override { _noted = std::invoke(_read, node); }
    void step(Node& node, float progress) override { _write(node, _noted, progress); }

private:
    Read _read;
    Write _write;
    // Holds an empty value until start has run, so start must come before the first step.
    std::invoke_result_t<Read, Node&> _noted{};
};

/// An action that needs no memory of its start.
template <class Step>
class Stepped final : public Motion {
public:
    explicit Stepped(Step step) : _step(std::move(step)) {}

    void step(Node& node, float progress) override { _step(node, progress); }

private:
    Step _step;
};

// Flickers the node, and gives back on stop the visibility it had at the start.
class Blink final : public Motion {
public:
    explicit Blink(int blinks) : _blinks(static_cast<float>(blinks)) {}

    void start(Node& node) override { _wasVisible = node.isVisible(); }
    // Each blink is hidden for its first half and visible for its second. With 2 blinks, progress
    // 0.2 gives 0.4 and hides the node, while 0.3 gives 0.6 and shows it. Progress 1 lands on a
    // remainder of 0, which hides it, so stop has to restore the earlier state.
    void step(Node& node, float progress) override { node.setVisible(std::fmod(progress * _blinks, 1.f) > 0.5f); }
    void stop(Node& node) override { node.setVisible(_wasVisible); }

private:
    float _blinks;
    bool _wasVisible = true;
};

Point scaleOf(Node& node) {
    return {node.scaleX(), node.scaleY()};
}

void scaleBetween(Node& node, Point from, Point to, float t) {
    node.setScaleX(std::lerp(from.x, to.x, t));
    node.setScaleY(std::lerp(from.y, to.y, t));
}

} // namespace

Action rotateTo(float duration, float degrees) {
    // The remainder lies between -180 and 180, so the node turns the short way round. From 350 to
    // 10 the difference is -340, which becomes 20.
    const auto turnLeft = [=](Node& node) { return std::remainder(degrees - node.rotation(), 360.f); };
    // Counts back from the target, so the turn ends on exactly `degrees`. In the example above it
    // runs from -10, the same heading as 350, up to 10.
    const auto turn = [=](Node& node, float whole, float t) { node.setRotation(degrees - whole * (1 - t)); };
    return {duration, Change(turnLeft, turn)};
}

Action rotateBy(float duration, float degrees) {
    // The angle is not shortened here, so 720 makes two whole turns.
    const auto turn = [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); };
    return {duration, Change(&Node::rotation, turn)};
}

Action scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action scaleTo(float duration, float scaleX, float scaleY) {
    const auto grow = [=](Node& node, Point from, float t) { scaleBetween(node, from, {scaleX, scaleY}, t); };
    return {duration, Change(scaleOf, grow)};
}

Action scaleBy(float duration, float factor) {
    // The target is worked out from the scale noted at the start, not from the present one, which
    // would compound the factor at each step.
    const auto grow = [=](Node& node, Point from, float t) { scaleBetween(node, from, from * factor, t); };
    return {duration, Change(scaleOf, grow)};
}

Action fadeOut(float duration) {
    const auto fade = [](Node& node, float from, float t) {
        // The fade runs from the opacity at the start, not from full. The cast drops the fraction,
        // so 255 at halfway becomes 127.
        node.setOpacity(static_cast<std::uint8_t>(from * (1 - t)));
    };
    return {duration, Change(&Node::opacity, fade)};
}

Action blink(float duration, int blinks) {
    return {duration, Blink(blinks)};
}

Action animate(std::vector<SpriteFrame> frames, float frameDelay) {
    const auto count = static_cast<float>(frames.size());
    // Copies of the closure share this one list, so copying the action does not copy the frames.
    const auto film = std::make_shared<const std::vector<SpriteFrame>>(std::move(frames));
    const auto showFrame = [film, count](Node&, Sprite* sprite, float t) {
        // The sprite is null when the action runs on another kind of node. The cap keeps the last
        // frame at t = 1: four frames give index 2 at t = 0.5, and index 3, not 4, at the end.
        if (sprite && count > 0)
            sprite->setFrame((*film)[static_cast<std::size_t>(std::min(t * count, count - 1))]);
    };
    return {count * frameDelay, Change([](Node& node) { return dynamic_cast<Sprite*>(&node); }, showFrame)};
}

Action delay(float duration) {
    return {duration, Stepped([](Node&, float) {})};
}

Action show() {
    return {0, Stepped([](Node& node, float) { node.setVisible(true); })};
}

Action hide() {
    return {0, Stepped([](Node& node, float) { node.setVisible(false); })};
}

Action toggleVisibility() {
    // This relies on being stepped once, as a second step would flip the node back. A part of no
    // length in a sequence or spawn gets a single step at progress 1 and is then over.
    return {0, Stepped([](Node& node, float) { node.setVisible(!node.isVisible()); })};
}

Action place(Point position) {
    return {0, Stepped([=](Node& node, float) { node.setPosition(position); })};
}

Action call(std::function<void()> callback) {
    return {0, Stepped([callback = std::move(callback)](Node&, float) { callback(); })};
}

} // namespace platform
