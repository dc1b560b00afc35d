#pragma once

// What the goal banner and the substitution board are both made of.

#include "platform/Label.h"
#include "platform/Sprite.h"

namespace banner {

/// Of pictures and bars on the game layer; of a bar's text and icon; of its face card.
inline constexpr int Z = 2, TEXT_Z = 3, FACE_Z = 10;

/// A banner's time at the present speed.
float scaled(float seconds);

/// Puts the picture up in the middle of the layer. Null when it cannot be loaded.
platform::Ref<platform::Sprite> addPicture(platform::Node& layer, const char* image);
/// Hangs a black bar across the layer from the height `top`. Null when its picture cannot be loaded.
platform::Ref<platform::Sprite> addBar(platform::Node& layer, float top, int tag);
/// Writes a name on a bar. The label is anchored at its right end, and has yet to be placed.
platform::Label& addName(platform::Node& bar, const std::string& name, platform::Color color);

/// The last step for a node that has done its work; only that node may run it.
platform::Action removal(platform::Node& node);

} // namespace banner
