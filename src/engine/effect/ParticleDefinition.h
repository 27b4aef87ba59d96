#pragma once

#include "core/Geometry.h"
#include "core/Log.h"
#include "core/Random.h"
#include "engine/render/DrawList.h"

#include <optional>
#include <string>
#include <string_view>

namespace vz {

/// A value picked anew for each particle, evenly from `least` to `most`.
struct ParticleRange {
    double least = 0;
    double most = 0;

    [[nodiscard]] double pick(Random& random) const { return least == most ? least : random.real(least, most); }
};

/// Colour and opacity on the 0 to 1 scale.
struct ParticleColor {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;
};

/// How a particle system looks and behaves, as read from its file. Angles are degrees clockwise, 0 straight up.
struct ParticleDefinition {
    /// The picture's path below the resource folder.
    std::string texture;
    Blend blend = Blend::normal;
    /// Seconds of emitting; negative for ever.
    double duration = -1;
    double rate = 0;
    int burst = 0;
    ParticleRange life{1, 1};
    /// Half the size of the box, centred on the system, in which particles are born.
    Vec2 spread;
    ParticleRange angle;
    ParticleRange speed;
    Vec2 gravity;
    ParticleRange rotation;
    ParticleRange spin;
    ParticleRange startSize{16, 16};
    ParticleRange endSize{16, 16};
    ParticleColor startColor;
    ParticleColor endColor;
    /// Particles stay where they were born when the system moves, leaving a trail, instead of moving with it.
    bool trail = true;

    /// Reads the text of a particle file found at `path`. A damaged one is one log line that names it.
    [[nodiscard]] static std::optional<ParticleDefinition> parse(std::string_view text, const std::string& path,
                                                                 Log& log);
};

} // namespace vz
