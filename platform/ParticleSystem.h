#pragma once

#include "platform/Blend.h"
#include "platform/Node.h"

#include <string>
#include <vector>

namespace platform {

class Dictionary;
class Texture;

/// An emitter described by a property list. Its particles live in its own coordinates, so they travel with it.
class ParticleSystem : public Node {
public:
    /// Null when the list or its picture cannot be loaded.
    static Ref<ParticleSystem> create(const std::string& file);

    /// Emits the list's "maxParticles" evenly over its "duration".
    ParticleSystem(const Dictionary& list, Ref<Texture> texture);

    /// Has the system remove itself once its last particle has died.
    void setAutoRemoveOnFinish(bool remove) { _autoRemove = remove; }
    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    /// All that chance decides is drawn at the start; from there a particle's state follows from the time alone.
    struct Particle {
        float birth, lifespan;
        Point origin, velocity;
        float startSize, finishSize;
    };

    Ref<Texture> _texture;
    BlendFunc _blend;
    Point _gravity;
    ColorF _startColor, _finishColor;
    std::vector<Particle> _particles;
    float _elapsed = 0, _lastDeath = 0;
    bool _autoRemove = false;
};

} // namespace platform
