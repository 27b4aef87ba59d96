#include "view/world/AmbientSounds.h"

#include "engine/Engine.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Node.h"

#include <fmt/format.h>

#include <array>

namespace vz::AmbientSounds {
namespace {

/// One row of the ambient table: every `interval` seconds, one of `count` numbered files at random.
struct Row {
    double interval;
    const char* files;
    int count;
};

constexpr std::array ROWS{
    Row{5, "sound/effect_wave{:02}.mp3", 5},
    Row{12, "sound/effect_seagull{:02}.mp3", 7},
};

} // namespace

void start(Node& owner, Engine& engine) {
    for (const Row& row : ROWS) {
        owner.every(row.interval, [&engine, row] {
            engine.audio().playEffect(fmt::format(fmt::runtime(row.files), engine.random().between(1, row.count)));
        });
    }
}

} // namespace vz::AmbientSounds
