/*
 * Makes the pieces from which banners are put together: a centred picture, a hanging bar, a name
 * on it and the closing step that takes a node away.
 */
#include "presentation/BannerParts.h"

#include "model/MatchSettings.h"
#include "platform/Actions.h"
#include "playback/PitchScene.h"

using namespace platform;

// With s_var at 2, a banner time of 1.5 seconds becomes 0.75.
float banner::scaled(float seconds) {
    return seconds / MatchSettings::s_var;
}

Ref<Sprite> banner::addPicture(Node& layer, const char* image) {
    Ref<Sprite> picture = Sprite::create(image);
    if (!picture)
        return nullptr;
    picture->setPosition(layer.contentSize().centre());
    layer.addChild(picture, Z);
    return picture;
}

Ref<Sprite> banner::addBar(Node& layer, float top, int tag) {
    Ref<Sprite> bar = Sprite::create("bar.png");
    if (!bar)
        return nullptr;
    bar->setColor(BLACK);
    // Anchored at its top edge, the bar extends downwards from `top`.
    bar->setAnchor({0.5f, 1});
    bar->setPosition({layer.contentSize().centre().x, top});
    layer.addChild(bar, Z, tag);
    return bar;
}

Label& banner::addName(Node& bar, const std::string& name, Color color) {
    const Ref<Label> label = Label::create(name, fontPath, 30);
    label->setColor(color);
    label->setAnchor({1, 0.5f});
    bar.addChild(label, TEXT_Z);
    // The bar keeps the label as its child, so the reference holds while the label stays there.
    return *label;
}

Action banner::removal(Node& node) {
    return call([&node] { node.removeFromParent(); });
}
