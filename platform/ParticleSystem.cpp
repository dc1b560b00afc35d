/*
 * Plays a particle effect described by a dictionary. The constructor draws the random properties
 * of all particles at once, each with its time of birth, and nothing changes them afterwards.
 * update() only adds up the time, and draw() works out from it where each living particle is and
 * how it looks. A particle lives once, so the effect is over at the latest death, when the node
 * can remove itself.
 */
#include "platform/ParticleSystem.h"

#include "platform/Dictionary.h"
#include "platform/Renderer.h"
#include "platform/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <numbers>
#include <random>

namespace platform {
namespace {

constexpr float MAX_PARTICLES = 10000;
constexpr double LARGEST_VALUE = 1e6;
constexpr float RADIANS_PER_DEGREE = std::numbers::pi_v<float> / 180;

/// A value that is missing or makes no sense counts as 0.
float number(const Dictionary& list, const std::string& key) {
    const double value = list.number(key).value_or(0);
    // NaN fails this comparison too and so becomes 0, before it can reach the clamps and sums that
    // follow.
    return std::abs(value) <= LARGEST_VALUE ? static_cast<float>(value) : 0;
}

ColorF colorOf(const Dictionary& list, const std::string& key) {
    return {number(list, key + "Red"), number(list, key + "Green"), number(list, key + "Blue"),
            number(list, key + "Alpha")};
}

/// A list names GL's factors for straight alpha. Ours is multiplied in already, so the source factor is always one,
/// and what is left to choose is whether the particles add light or cover.
BlendFunc blendOf(const Dictionary& list) {
    // A missing factor is unequal to GL_ONE, so the particles then cover.
    const bool additive = list.number("blendFuncDestination") == GL_ONE;
    return {BlendFactor::ONE, additive ? BlendFactor::ONE : BlendFactor::ONE_MINUS_SRC_ALPHA};
}

struct Spread {
    float mean, variance;

    float draw(std::minstd_rand& chance) const {
        // A mean of 10 with a variance of 4 gives values from 6 to 14, evenly spread; the variance
        // is a greatest deviation, not a statistical one.
        return mean + variance * std::uniform_real_distribution(-1.f, 1.f)(chance);
    }
};

Spread spreadOf(const Dictionary& list, const std::string& key) {
    return {number(list, key), number(list, key + "Variance")};
}

ColorF mix(ColorF from, ColorF to, float share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
            std::lerp(from.a, to.a, share)};
}

} // namespace

Ref<ParticleSystem> ParticleSystem::create(const std::string& file) {
    const auto list = Dictionary::load(file);
    const auto picture = list ? list->text("textureFileName") : std::nullopt;
    Ref<Texture> texture = picture ? textures::load(*picture) : nullptr;
    // Null when the list, its texture name or the texture itself is missing, so the constructor
    // can count on a texture.
    return texture ? std::make_shared<ParticleSystem>(*list, std::move(texture)) : nullptr;
}

ParticleSystem::ParticleSystem(const Dictionary& list, Ref<Texture> texture)
    : _texture(std::move(texture)), _blend(blendOf(list)), _gravity{number(list, "gravityx"), number(list, "gravityy")},
      _startColor(colorOf(list, "startColor")), _finishColor(colorOf(list, "finishColor")) {
    // Clamped while still a float, so the conversion to int is in range; a negative count becomes
    // 0.
    const int count = static_cast<int>(std::clamp(number(list, "maxParticles"), 0.f, MAX_PARTICLES));
    const float duration = std::max(number(list, "duration"), 0.f);
    const Spread lifespan = spreadOf(list, "particleLifespan");
    const Spread x{0, number(list, "sourcePositionVariancex")}, y{0, number(list, "sourcePositionVariancey")};
    const Spread speed = spreadOf(list, "speed"), angle = spreadOf(list, "angle");
    const Spread startSize = spreadOf(list, "startParticleSize"), finishSize = spreadOf(list, "finishParticleSize");

    // A generator of its own, so that an ornament has no say in the random choices of the program.
    std::minstd_rand chance;
    // The generator starts from its default seed, so a list gives the same particles each time.
    // Adding a draw or changing their order alters the look of every effect.
    for (int i = 0; i < count; ++i) {
        const float direction = angle.draw(chance) * RADIANS_PER_DEGREE;
        // Births are spread evenly: 4 particles over 2 seconds appear at 0, 0.5, 1 and 1.5. A
        // duration of 0 releases them all together.
        const Particle particle{.birth = duration * i / count,
                                .lifespan = lifespan.draw(chance),
                                .origin = {x.draw(chance), y.draw(chance)},
                                .velocity = Point{speed.draw(chance), 0}.turned(direction),
                                .startSize = std::max(startSize.draw(chance), 0.f),
                                .finishSize = std::max(finishSize.draw(chance), 0.f)};
        _particles.push_back(particle);
        // With varying lifespans the last particle born need not be the last to die, so the
        // maximum is kept.
        _lastDeath = std::max(_lastDeath, particle.birth + particle.lifespan);
    }
    scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
    _elapsed += seconds;
    if (_autoRemove && _elapsed >= _lastDeath)
        removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toWorld) {
    // Turns a particle's size into a scale of the texture. At 2 pixels per unit and a texture
    // width of 64 this is 1/32, so a size of 16 asks for the image at half scale.
    const float scalePerSize = renderer.pixelsPerUnit(toWorld) / _texture->size().width;
    for (const Particle& particle : _particles) {
        const float age = _elapsed - particle.birth;
        // Skips the unborn and the dead. A lifespan drawn as 0 or less never gets past this, so
        // the division below has a positive divisor.
        if (age < 0 || age >= particle.lifespan)
            continue;
        const float spent = age / particle.lifespan;
        const float side = std::lerp(particle.startSize, particle.finishSize, spent);
        const Size size{side, side};
        // Position under constant acceleration, taken from the age alone, so the path does not
        // depend on the frame rate.
        const Point centre = particle.origin + particle.velocity * age + _gravity * (age * age / 2);
        renderer.drawImage(_texture->imageAt(side * scalePerSize), {centre - size.centre(), size}, toWorld,
                           premultiplied(mix(_startColor, _finishColor, spent)), _blend);
    }
}

} // namespace platform
