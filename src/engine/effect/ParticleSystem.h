#pragma once

#include "engine/effect/ParticleEmitter.h"
#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

#include <memory>
#include <optional>

namespace vz {

/// A node that emits particles from its origin and draws each as its picture, turned, sized and tinted by its age.
/// It runs while on stage, so it freezes with a covered scene.
class ParticleSystem : public Node {
public:
    /// Without a definition, as when its file is missing or damaged, the system shows nothing and is done at once;
    /// without a picture it runs but shows nothing.
    ParticleSystem(std::shared_ptr<const ParticleDefinition> definition, std::optional<Picture> picture,
                   Random& random);

    /// Ends emitting; the particles alive play out their lives.
    void stop();
    /// Once done, the system takes itself off the stage.
    void setRemovedWhenDone(bool removed) { removedWhenDone_ = removed; }

    [[nodiscard]] bool isDone() const { return !emitter_ || emitter_->isDone(); }
    [[nodiscard]] std::size_t particleCount() const { return emitter_ ? emitter_->particles().size() : 0; }

protected:
    void update(double seconds) override;
    void draw(DrawList& list, const Affine& world, double opacity) override;

private:
    std::optional<ParticleEmitter> emitter_;
    std::optional<Picture> picture_;
    Random& random_;
    bool removedWhenDone_ = false;
};

} // namespace vz
