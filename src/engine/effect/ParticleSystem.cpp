#include "engine/effect/ParticleSystem.h"

namespace vz {

ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleDefinition> definition, std::optional<Picture> picture,
                               Random& random)
    : picture_(picture), random_(random) {
    if (definition) emitter_.emplace(std::move(definition));
    scheduleUpdate();
}

void ParticleSystem::stop() {
    if (emitter_) emitter_->stop();
}

void ParticleSystem::update(double seconds) {
    if (emitter_) {
        // A trail is born where the system stands among its siblings; otherwise particles live in its own space.
        emitter_->advance(seconds, random_, emitter_->definition().trail ? localTransform() : Affine{});
    }
    if (removedWhenDone_ && isDone()) removeFromParent();
}

void ParticleSystem::draw(DrawList& list, const Affine& world, double opacity) {
    if (!emitter_ || !picture_ || emitter_->particles().empty()) return;
    const ParticleLook look{
        {picture_->texture, 0, emitter_->definition().blend}, *picture_, color(), opacity, flippedX(), flippedY()};
    // A trail lives among the system's siblings, so it is drawn as they are, even while the system is scaled to
    // nothing.
    const Affine space = emitter_->definition().trail ? (parent() ? parent()->worldTransform() : Affine{}) : world;
    emitter_->draw(list, space, look);
}

} // namespace vz
