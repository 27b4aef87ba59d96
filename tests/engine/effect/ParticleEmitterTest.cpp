/*
 * Checks that particle files parse into definitions and that emitters turn these into moving,
 * fading quads. An emitter case builds file text from a few pairs, parses it into a shared
 * constant definition, steps an emitter by hand and then looks at its particles or the quads it
 * drew. Time passes only through those steps and the test supplies the random source, so counts
 * and positions can be worked out beforehand.
 */
#include "engine/effect/ParticleEmitter.h"

#include "engine/base/Time.h"

#include <gmock/gmock.h>

namespace vz {
namespace {

using testing::HasSubstr;

// A particle file of the given <key>/<string> pairs.
std::string particleFile(std::initializer_list<std::pair<std::string_view, std::string_view>> entries) {
    // The picture's name always goes in first, so a damaged entry added by a caller is the only
    // reason for its file to be refused.
    std::string text = "<plist version=\"1.0\"><dict><key>texture</key><string>spark.png</string>";
    for (const auto& [key, value] : entries) text += fmt::format("<key>{}</key><string>{}</string>", key, value);
    return text + "</dict></plist>";
}

// The log's handler holds this recorder's address, so a recorder must stay where it was made.
// lines comes before log, so it exists first.
struct Recorder {
    std::vector<std::string> lines;
    Log log{[this](Log::Level, std::string_view line) { lines.emplace_back(line); }};
};

std::shared_ptr<const ParticleDefinition>
definition(std::initializer_list<std::pair<std::string_view, std::string_view>> entries) {
    Recorder recorder;
    auto parsed = ParticleDefinition::parse(particleFile(entries), "effect/test.plist", recorder.log);
    EXPECT_TRUE(parsed) << testing::PrintToString(recorder.lines);
    return std::make_shared<const ParticleDefinition>(parsed.value_or(ParticleDefinition{}));
}

void run(ParticleEmitter& emitter, Random& random, int frames, const Affine& birth = {}) {
    for (int frame = 0; frame < frames; ++frame) emitter.advance(FRAME_SECONDS, random, birth);
}

TEST(ParticleDefinition, ReadsEveryKeyAndFindsThePictureBesideTheFile) {
    const auto read = definition({{"additive", "1"},
                                  {"duration", "0.5"},
                                  {"rate", "40"},
                                  {"burst", "8"},
                                  {"life", "0.5 1.5"},
                                  {"spread", "10 4"},
                                  {"angle", "-30 30"},
                                  {"speed", "100"},
                                  {"gravity", "0 -98"},
                                  {"spin", "90 180"},
                                  {"endSize", "2"},
                                  {"endColor", "1 0.5 0 0"},
                                  {"trail", "0"}});
    EXPECT_EQ(read->texture, "effect/spark.png");
    EXPECT_EQ(read->blend, Blend::additive);
    EXPECT_EQ(read->burst, 8);
    EXPECT_EQ(read->life.least, 0.5);
    EXPECT_EQ(read->life.most, 1.5);
    // One number fills both ends of a range: "100" gives 100 for least and most, where "0.5 1.5"
    // above gives two ends.
    EXPECT_EQ(read->speed.least, 100);
    EXPECT_EQ(read->speed.most, 100);
    EXPECT_EQ(read->gravity, (Vec2{0, -98}));
    EXPECT_EQ(read->startSize.least, 16);
    EXPECT_EQ(read->endColor.g, 0.5);
    EXPECT_FALSE(read->trail);
}

TEST(ParticleDefinition, ADamagedFileIsOneLineThatNamesIt) {
    // In order: text that breaks off, a root that is no dictionary, no texture, an unknown key, a
    // word for a number, a rate too large, a range that runs backwards, a life of zero, three
    // numbers for a range, a colour part above 1, and a texture that is no string.
    const std::string damaged[] = {
        "<plist><dict><key>rate</key>",
        "<plist><array/></plist>",
        "<plist><dict><key>rate</key><string>5</string></dict></plist>",
        particleFile({{"colour", "1 1 1 1"}}),
        particleFile({{"rate", "lots"}}),
        particleFile({{"rate", "1e9"}}),
        particleFile({{"life", "2 1"}}),
        particleFile({{"life", "0"}}),
        particleFile({{"speed", "1 2 3"}}),
        particleFile({{"startColor", "1 1 2 1"}}),
        "<plist><dict><key>texture</key><real>1</real></dict></plist>",
    };
    for (const std::string& text : damaged) {
        Recorder recorder;
        EXPECT_FALSE(ParticleDefinition::parse(text, "effect/broken.plist", recorder.log)) << text;
        ASSERT_EQ(recorder.lines.size(), 1U) << text;
        EXPECT_THAT(recorder.lines[0], HasSubstr("effect/broken.plist")) << text;
    }
}

TEST(ParticleEmitter, ABurstGivesThatManyParticlesWhichDieAfterTheirLife) {
    ParticleEmitter emitter(definition({{"burst", "12"}, {"life", "1"}, {"duration", "0"}}));
    Random random(7);
    // The birth frame counts towards the life: 1 + 58 frames make an age of 59/60 of a second, and
    // the 60th frame ends it. Even a duration of 0 lets the burst out.
    run(emitter, random, 1);
    EXPECT_EQ(emitter.particles().size(), 12U);
    EXPECT_FALSE(emitter.isEmitting());
    run(emitter, random, 58);
    EXPECT_EQ(emitter.particles().size(), 12U);
    EXPECT_FALSE(emitter.isDone());
    run(emitter, random, 1);
    EXPECT_TRUE(emitter.particles().empty());
    EXPECT_TRUE(emitter.isDone());
}

TEST(ParticleEmitter, GravityBendsThePathOfEveryParticle) {
    ParticleEmitter emitter(definition({{"burst", "3"}, {"life", "5"}, {"speed", "30"}, {"gravity", "0 -100"}}));
    Random random(1);
    run(emitter, random, 60);
    for (const Particle& particle : emitter.particles()) {
        // Straight up at 30 a second, pulled down by 100 a second squared: 30 - 50 after one second.
        EXPECT_NEAR(particle.position.x, 0, 1e-9);
        // Moving in 60 steps misses the exact 30 - 50 = -20 by up to about 0.83, hence the margin
        // of 1. The velocity has no such error: 30 - 100 = -70.
        EXPECT_NEAR(particle.position.y, -20, 1);
        EXPECT_NEAR(particle.velocity.y, -70, 1e-6);
    }
}

TEST(ParticleEmitter, ARateEmitsEvenlyForItsDurationAndThenStops) {
    ParticleEmitter emitter(definition({{"rate", "10"}, {"duration", "1"}, {"life", "9"}}));
    Random random(3);
    // Half a second at 10 a second makes 5. The next 90 frames reach two seconds, but births end
    // after one, at 10; a life of 9 keeps them all alive.
    run(emitter, random, 30);
    EXPECT_EQ(emitter.particles().size(), 5U);
    EXPECT_TRUE(emitter.isEmitting());
    run(emitter, random, 90);
    EXPECT_EQ(emitter.particles().size(), 10U);
    EXPECT_FALSE(emitter.isEmitting());
    EXPECT_FALSE(emitter.isDone());
}

TEST(ParticleEmitter, StoppingEndsBirthsButLetsTheLivingPlayOut) {
    ParticleEmitter emitter(definition({{"rate", "60"}, {"life", "0.5"}}));
    Random random(3);
    // Forty frames outlast the life of 0.5 seconds, which is 30 frames, so particles are already
    // dying. Without new births, the very next frame must lower the count.
    run(emitter, random, 40);
    emitter.stop();
    const std::size_t alive = emitter.particles().size();
    EXPECT_GT(alive, 0U);
    run(emitter, random, 1);
    EXPECT_LT(emitter.particles().size(), alive);
    run(emitter, random, 30);
    EXPECT_TRUE(emitter.isDone());
}

TEST(ParticleEmitter, TheSameSeedGivesTheSameParticles) {
    const auto spray = definition({{"rate", "100"}, {"spread", "20 20"}, {"angle", "-90 90"}, {"speed", "10 50"}});
    // The two share a definition but not a random source; drawing from one source, the second
    // would get later numbers.
    ParticleEmitter first(spray), second(spray);
    Random one(42), other(42);
    run(first, one, 30);
    run(second, other, 30);
    ASSERT_EQ(first.particles().size(), second.particles().size());
    for (std::size_t index = 0; index < first.particles().size(); ++index) {
        EXPECT_EQ(first.particles()[index].position, second.particles()[index].position);
    }
}

TEST(ParticleEmitter, ATrailIsBornTurnedAndScaledByTheSystemAndStaysBehindIt) {
    ParticleEmitter emitter(
        definition({{"burst", "1"}, {"speed", "10"}, {"life", "9"}, {"startSize", "4"}, {"endSize", "4"}}));
    Random random(5);
    // Turned a quarter clockwise and doubled, at (100, 50): "up" in the system is rightward among its siblings.
    const Affine placed{0, -2, 2, 0, 100, 50};
    // The particle is born at the start of the step and moves through all of it: at 10 doubled, x
    // goes from 100 to 120.
    emitter.advance(1, random, placed);
    const Particle& particle = emitter.particles()[0];
    EXPECT_NEAR(particle.velocity.x, 20, 1e-9);
    EXPECT_NEAR(particle.velocity.y, 0, 1e-9);
    EXPECT_NEAR(particle.position.x, 120, 1e-9);
    EXPECT_NEAR(particle.position.y, 50, 1e-9);
    EXPECT_NEAR(emitter.sizeOf(particle), 8, 1e-9);
    EXPECT_NEAR(particle.rotation, 90, 1e-9);
    // The system moving on does not carry what it has emitted.
    emitter.advance(1, random, Affine::translation({-500, 0}));
    EXPECT_NEAR(emitter.particles()[0].position.x, 140, 1e-9);
}

TEST(ParticleEmitter, DrawsAQuadForEachVisibleParticleInItsColourOfTheMoment) {
    ParticleEmitter emitter(definition({{"burst", "2"},
                                        {"life", "2"},
                                        {"startSize", "4"},
                                        {"endSize", "8"},
                                        {"startColor", "1 1 1 1"},
                                        {"endColor", "1 0 0 0"}}));
    Random random(9);
    // One second is half the life, so the size is 6, halfway from 4 to 8, and each quad reaches 3
    // either way from 50: 47 to 53. The colour is halfway as well, with alpha 0.5.
    emitter.advance(1, random);
    DrawList list;
    list.begin({0, 0, 100, 100});
    emitter.draw(list, Affine::translation({50, 50}), {});
    ASSERT_EQ(list.vertices().size(), 8U);
    const Vertex& lowerLeft = list.vertices()[0];
    const Vertex& upperRight = list.vertices()[2];
    EXPECT_FLOAT_EQ(lowerLeft.x, 47);
    EXPECT_FLOAT_EQ(upperRight.y, 53);
    EXPECT_EQ(lowerLeft.color, packPremultiplied({255, 128, 128}, 0.5));

    list.begin({0, 0, 100, 100});
    // The quads now span x from -13 to -7, outside the 0 to 100 view, so none is written.
    emitter.draw(list, Affine::translation({-10, 50}), {});
    EXPECT_TRUE(list.vertices().empty());
}

} // namespace
} // namespace vz
