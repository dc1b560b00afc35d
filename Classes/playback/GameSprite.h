#pragma once

#include "platform/Sprite.h"

/// The viewer's sprites, and its cache of player pictures.
class GameSprite : public platform::Sprite {
public:
    /// Null when the picture cannot be loaded.
    static platform::Ref<GameSprite> gameSpriteWithFile(const std::string& file);

    /// Makes sure that the picture of this code is in the host's cache folder, downloading it from `url` if need be,
    /// which may block for a second. True when `cachedPicturePath(code)` can be loaded.
    static bool gameSpriteWithData(const std::string& url, const std::string& code);
    /// Empty when the host names no folder, or the code holds anything but letters, digits, `-` and `_`.
    static std::string cachedPicturePath(const std::string& code);
};
