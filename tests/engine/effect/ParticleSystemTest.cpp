/*
 * Runs particle systems as nodes of a scene, with the director stepping and drawing them frame by
 * frame. The definitions are built in code, without a file, and the results are read from the draw
 * list, which holds the latest frame only. A system that removes itself leaves its reference
 * dangling, so a handle taken beforehand tells whether it still exists.
 */
#include "engine/scene/Stage.h"

#include "engine/base/Time.h"

#include "engine/effect/ParticleSystem.h"
#include "engine/scene/Handle.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

// The four texture edges all differ, so a mixed-up corner shows in the u and v checks.
constexpr Picture SPARK{7, 0.25F, 0.5F, 0.75F, 1, {4, 4}, {0, 0, 4, 4}};

std::shared_ptr<const ParticleDefinition> fountain(double rate, double life, bool trail = true) {
    auto definition = std::make_shared<ParticleDefinition>();
    definition->texture = "spark.png";
    definition->blend = Blend::additive;
    definition->rate = rate;
    definition->life = {life, life};
    definition->speed = {30, 30};
    definition->startSize = definition->endSize = {4, 4};
    definition->trail = trail;
    return definition;
}

struct Particles : Stage {
    Random random{11};

    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) director.frame(FRAME_SECONDS, list);
    }
};

TEST_F(Particles, ASystemRunsOnStageFreezesWhileCoveredAndRemovesItselfWhenDone) {
    Scene& world = show();
    auto& system = world.add<ParticleSystem>(fountain(60, 0.5), SPARK, random);
    system.setRemovedWhenDone(true);
    const Handle<ParticleSystem> handle(system);
    // At 60 a second one particle is born per frame. The 60 covered frames add none, and the first
    // one after the pop brings the 21st.
    frames(20);
    EXPECT_EQ(system.particleCount(), 20U);
    ASSERT_EQ(list.batches().size(), 1U);
    EXPECT_EQ(list.batches()[0].state, (DrawState{7, 0, Blend::additive}));

    director.push(std::make_unique<Scene>());
    frames(60);
    EXPECT_EQ(system.particleCount(), 20U);
    director.pop();
    frames(1);
    EXPECT_EQ(system.particleCount(), 21U);

    system.stop();
    // A life of 0.5 seconds is 30 frames, so the last-born particle keeps the system alive through
    // 29 more and no longer.
    frames(29);
    EXPECT_TRUE(handle);
    frames(1);
    EXPECT_FALSE(handle);
}

TEST_F(Particles, ATrailStaysWhereItWasBornWhileAnAttachedStreamMovesWithItsSystem) {
    Scene& world = show();
    auto& trail = world.add<ParticleSystem>(fountain(60, 9, true), SPARK, random);
    auto& stream = world.add<ParticleSystem>(fountain(60, 9, false), SPARK, random);
    frames(1);
    trail.setPosition({300, 0});
    stream.setPosition({300, 0});
    frames(1);
    // Each draws two particles: one born before the move, one after; the middle of each quad tells where it stands.
    ASSERT_EQ(list.vertices().size(), 16U);
    const auto middleX = [&](std::size_t quad) {
        // Corners 0 and 2 of a quad lie opposite each other, so their mean is its middle.
        return (list.vertices()[4 * quad].x + list.vertices()[4 * quad + 2].x) / 2;
    };
    EXPECT_NEAR(middleX(0), 0, 1e-3);
    EXPECT_NEAR(middleX(1), 300, 1e-3);
    EXPECT_NEAR(middleX(2), 300, 1e-3);
    EXPECT_NEAR(middleX(3), 300, 1e-3);
    EXPECT_FLOAT_EQ(list.vertices()[0].u, SPARK.left);
    EXPECT_FLOAT_EQ(list.vertices()[0].v, SPARK.bottom);

    // Shrunk to nothing, the system births nothing that can be seen, but its trail still shows where it was left.
    trail.setScale(0);
    // A step of zero seconds redraws without births or ageing. The old particle is still 4 wide,
    // so its left edge is at -2 and adding 2 gives its middle.
    director.frame(0, list);
    EXPECT_NEAR(list.vertices()[0].x + 2, 0, 1e-3);
}

TEST_F(Particles, WithoutItsFileASystemShowsNothingAndIsDoneAtOnce) {
    Scene& world = show();
    auto& system = world.add<ParticleSystem>(nullptr, SPARK, random);
    EXPECT_TRUE(system.isDone());
    system.setRemovedWhenDone(true);
    const Handle<ParticleSystem> handle(system);
    frames(1);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(list.vertices().empty());
}

} // namespace
} // namespace vz::test
