/*
 * Caches pictures by file name, and gives each one a chain of halved copies that grows only as
 * small scales ask for them.
 */
#include "platform/Texture.h"

#include "platform/Files.h"
#include "platform/Forever.h"

#include <unordered_map>

namespace platform {
namespace {

/// Bilinear filtering blends two pixels each way, so from half size down it starts to skip some.
constexpr float SMALLEST_SMOOTH_SCALE = 0.5f;
constexpr std::size_t MAX_HALVINGS = 4;

std::unordered_map<std::string, Ref<Texture>>& loaded = Forever();

} // namespace

Texture::Texture(std::string name, Image image)
    : _name(std::move(name)), _levels{std::make_shared<const Image>(std::move(image))} {}

const Ref<const Image>& Texture::imageAt(float scale) {
    std::size_t level = 0;
    // A scale of 0.2 becomes 0.4 and then 0.8, which picks level 2. The limit also ends the loop
    // for a scale of zero.
    for (; scale < SMALLEST_SMOOTH_SCALE && level < MAX_HALVINGS; scale *= 2) {
        if (++level == _levels.size())
            _levels.push_back(std::make_shared<const Image>(_levels.back()->halved()));
    }
    // This refers into the vector, so copy the Ref to keep it: a later call may add a level and
    // move the elements.
    return _levels[level];
}

Ref<Texture> textures::load(const std::string& file) {
    if (const auto found = loaded.find(file); found != loaded.end())
        return found->second;
    const auto contents = files::read(file);
    auto image = contents ? Image::decode(*contents) : std::nullopt;
    if (!image)
        return nullptr;
    return loaded[file] = std::make_shared<Texture>(file, std::move(*image));
}

void textures::purge() {
    loaded.clear();
}

} // namespace platform
