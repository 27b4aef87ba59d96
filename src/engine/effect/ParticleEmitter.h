#pragma once

#include "engine/base/Affine.h"
#include "engine/base/Color.h"
#include "engine/effect/ParticleDefinition.h"
#include "engine/render/Picture.h"

#include <memory>
#include <span>
#include <vector>

namespace vz {

struct Particle {
    Vec2 position;
    Vec2 velocity;
    double age = 0;
    double life = 1;
    /// Degrees clockwise.
    double rotation = 0;
    double spin = 0;
    double startSize = 0;
    double endSize = 0;

    [[nodiscard]] double progress() const { return age / life; }
};

/// How particles are drawn: each as the picture, tinted by the node that shows them.
struct ParticleLook {
    DrawState state;
    Picture picture;
    Color3 tint = WHITE;
    double opacity = 1;
    bool mirrorX = false;
    bool mirrorY = false;
};

/// Births, moves and retires the particles of one system. Runs on the time and the chance that it is handed.
class ParticleEmitter {
public:
    /// No more than this many particles live in one system at once; births beyond it are skipped.
    static constexpr std::size_t MOST_ALIVE = 4096;

    explicit ParticleEmitter(std::shared_ptr<const ParticleDefinition> definition);

    /// Runs the system on by `seconds`. `birth` carries the system's own space into the one that the particles
    /// live in: the system's place among its siblings for a trail, else the identity.
    void advance(double seconds, Random& random, const Affine& birth = {});

    /// Ends emitting; the particles alive play out their lives.
    void stop() { stopped_ = true; }

    [[nodiscard]] bool isEmitting() const;
    /// Whether it emits no more and every particle has died.
    [[nodiscard]] bool isDone() const { return !isEmitting() && particles_.empty(); }

    [[nodiscard]] std::span<const Particle> particles() const { return particles_; }
    [[nodiscard]] const ParticleDefinition& definition() const { return *definition_; }

    /// The size and the colour of a particle at its present age.
    [[nodiscard]] double sizeOf(const Particle& particle) const;
    [[nodiscard]] ParticleColor colorOf(const Particle& particle) const;

    /// Writes a quad for each particle that can be seen; `toDesign` carries particle space to design points.
    void draw(DrawList& list, const Affine& toDesign, const ParticleLook& look) const;

private:
    void emit(std::size_t count, double from, double to, Random& random, const Affine& birth);
    static void move(Particle& particle, double seconds, Vec2 gravity);

    std::shared_ptr<const ParticleDefinition> definition_;
    std::vector<Particle> particles_;
    double elapsed_ = 0;
    /// Births due but not yet whole, carried from frame to frame so that a low rate still emits.
    double owed_ = 0;
    bool burstDone_ = false;
    bool stopped_ = false;
};

} // namespace vz
