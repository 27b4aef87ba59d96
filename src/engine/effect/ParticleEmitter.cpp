/*
 * Steps one system's particles through time and writes them out as quads. A step first moves those
 * already alive, then adds the one-time burst and the births due from the rate, and last removes
 * the ones whose life has run out. A newborn is moved through the rest of its step at birth, which
 * brings it level with the older ones. Drawing changes no particle; size and colour follow from
 * how far each is through its life.
 */
#include "engine/effect/ParticleEmitter.h"

#include "engine/base/Time.h"
#include "engine/render/QuadWriter.h"

#include <cmath>

namespace vz {

namespace {

double mix(double from, double to, double fraction) {
    return from + (to - from) * fraction;
}

// The factor must stay within 0 to 1 for the product to fit a byte: a tint of 255 at 0.5 gives
// 127.5, which rounds to 128.
std::uint8_t channel(std::uint8_t tint, double factor) {
    return static_cast<std::uint8_t>(std::lround(tint * factor));
}

// A direction carried by the transform, without its translation.
Vec2 turned(const Affine& transform, Vec2 direction) {
    return {transform.a * direction.x + transform.c * direction.y,
            transform.b * direction.x + transform.d * direction.y};
}

} // namespace

ParticleEmitter::ParticleEmitter(std::shared_ptr<const ParticleDefinition> definition)
    : definition_(std::move(definition)) {}

bool ParticleEmitter::isEmitting() const {
    if (stopped_) return false;
    // Before the first advance the burst is still due, so even a system with a rate of zero is not
    // yet done.
    if (!burstDone_) return true;
    return definition_->rate > 0 && (definition_->duration < 0 || elapsed_ < definition_->duration - TIME_SLACK);
}

void ParticleEmitter::advance(double seconds, Random& random, const Affine& birth) {
    // The present `birth` turns the pull on old particles too, so turning a trailing system also
    // bends the paths of those it has left behind.
    const Vec2 gravity = turned(birth, definition_->gravity);
    for (Particle& particle : particles_) move(particle, seconds, gravity);
    const double from = elapsed_;
    elapsed_ += seconds;
    if (!stopped_ && !burstDone_) {
        burstDone_ = true;
        emit(static_cast<std::size_t>(definition_->burst), from, from, random, birth);
    }
    // Tests the start of the step, so the one that crosses the end still emits: with a duration of
    // 1, a step from 0.9 to 1.1 owes births for 0.1 seconds.
    if (!stopped_ && definition_->rate > 0 && (definition_->duration < 0 || from < definition_->duration)) {
        const double until = definition_->duration < 0 ? elapsed_ : std::min(elapsed_, definition_->duration);
        owed_ += definition_->rate * (until - from);
        // At a rate of 10, steps of 0.05 owe 0.5 each, so every second one emits. The slack counts
        // a sum that rounding left just short of a whole birth, after which `owed_` may dip
        // slightly below zero.
        const auto count = static_cast<std::size_t>(owed_ + TIME_SLACK);
        owed_ -= static_cast<double>(count);
        emit(count, from, until, random, birth);
    }
    // Those born late in a long step may not outlive it.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life - TIME_SLACK; });
}

void ParticleEmitter::emit(std::size_t count, double from, double to, Random& random, const Affine& birth) {
    const ParticleDefinition& definition = *definition_;
    // One even scale for both sides of the picture, taken from the change in area: 2 across and 8
    // up give 4.
    const double scale = std::sqrt(std::abs(birth.a * birth.d - birth.b * birth.c));
    const double turn = toDegrees(std::atan2(-birth.b, birth.a));
    const Vec2 gravity = turned(birth, definition.gravity);
    // Rate births skipped at the limit are lost, not postponed, since `advance` has already taken
    // them off `owed_`.
    for (std::size_t index = 0; index < count && particles_.size() < MOST_ALIVE; ++index) {
        // Births spread evenly over their part of the step, the last one at its end.
        const double born = from + (to - from) * static_cast<double>(index + 1) / static_cast<double>(count);
        const Vec2 offset{random.real(-definition.spread.x, definition.spread.x),
                          random.real(-definition.spread.y, definition.spread.y)};
        const double heading = toRadians(definition.angle.pick(random));
        const double speed = definition.speed.pick(random);
        Particle particle;
        particle.position = birth.apply(offset);
        particle.velocity = turned(birth, {std::sin(heading) * speed, std::cos(heading) * speed});
        particle.life = definition.life.pick(random);
        particle.rotation = definition.rotation.pick(random) + turn;
        particle.spin = definition.spin.pick(random);
        particle.startSize = definition.startSize.pick(random) * scale;
        particle.endSize = definition.endSize.pick(random) * scale;
        // Relies on `elapsed_` standing at the step's end. Of 3 births in a step from 0 to 0.3,
        // the first is born at 0.1 and moved by 0.2. A burst has `from` equal to `to`, so it moves
        // through the whole step.
        move(particle, elapsed_ - born, gravity);
        particles_.push_back(particle);
    }
}

void ParticleEmitter::move(Particle& particle, double seconds, Vec2 gravity) {
    // Velocity changes before position, so the path depends a little on step length: from rest
    // under a pull of 10, one step of 1 covers 10, two of 0.5 cover 7.5.
    particle.velocity += gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
}

double ParticleEmitter::sizeOf(const Particle& particle) const {
    return mix(particle.startSize, particle.endSize, particle.progress());
}

ParticleColor ParticleEmitter::colorOf(const Particle& particle) const {
    const ParticleColor& from = definition_->startColor;
    const ParticleColor& to = definition_->endColor;
    const double t = particle.progress();
    return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
}

void ParticleEmitter::draw(DrawList& list, const Affine& toDesign, const ParticleLook& look) const {
    // How far a particle's corner can reach from its centre, per point of its size.
    const double reach =
        std::sqrt(0.5) * std::max(std::hypot(toDesign.a, toDesign.b), std::hypot(toDesign.c, toDesign.d));
    const Rect& visible = list.visible();
    for (const Particle& particle : particles_) {
        const double size = sizeOf(particle);
        const Vec2 center = toDesign.apply(particle.position);
        // Holds at whatever angle the particle is turned, so one out of view is skipped before its
        // sine and cosine are worked out. Size 10 at double scale gives about 14.1.
        const double margin = size * reach;
        if (center.x + margin < visible.x || center.x - margin > visible.right() || center.y + margin < visible.y ||
            center.y - margin > visible.top()) {
            continue;
        }
        const ParticleColor color = colorOf(particle);
        const std::uint32_t packed = packPremultiplied(
            {channel(look.tint.r, color.r), channel(look.tint.g, color.g), channel(look.tint.b, color.b)},
            color.a * look.opacity);
        const double angle = toRadians(particle.rotation);
        const double cosine = std::cos(angle);
        const double sine = std::sin(angle);
        // Turned clockwise about its centre, then carried to design points.
        const Affine placed = toDesign * Affine{cosine, -sine, sine, cosine, particle.position.x, particle.position.y};
        writeQuad(list, look.state, placed, {-size / 2, -size / 2, size, size}, look.picture, packed, look.mirrorX,
                  look.mirrorY);
    }
}

} // namespace vz
