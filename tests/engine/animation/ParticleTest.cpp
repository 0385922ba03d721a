/*
 * Runs particle emitters defined in short XML texts and checks how many particles live, how they
 * move and which definitions are refused. The helper steps an emitter placed at (100, 0) with a
 * fixed seed, so results repeat and expected positions are offsets from that point.
 */
#include "engine/animation/particles/ParticleEmitter.h"

#include <gtest/gtest.h>

namespace rollgrave::test {
namespace {

ParticleEmitter emitterAfter(double seconds, std::string_view xml) {
    ParticleEmitter emitter(ParticleDefinition::parse(parseXml(xml)));
    Random random(1);
    emitter.setPosition({100, 0});
    emitter.start();
    for (int tick = 0; tick < seconds * 60; ++tick) {
        emitter.advance(1.0 / 60, random);
    }
    return emitter;
}

TEST(ParticleTest, RateLifeAndLimitSetThePopulation) {
    EXPECT_NEAR(emitterAfter(0.5, R"(<particles rate="10" limit="99"/>)").particles().size(), 5, 1);
    // Ten a second for five seconds still leaves about ten, so without a life element a particle
    // lasts about one second.
    EXPECT_NEAR(emitterAfter(5, R"(<particles rate="10" limit="99"/>)").particles().size(), 10, 1);
    EXPECT_EQ(emitterAfter(0.5, R"(<particles rate="900" limit="20"/>)").particles().size(), 20);
}

TEST(ParticleTest, ParticlesFlyFallAndCircle) {
    // The limit of 1 makes the first particle the one examined, halfway through its life. It has
    // moved 60 to the left, fallen 100 / 2 = 50 and shrunk from 40 to 20.
    const Particle thrown = emitterAfter(1, R"(<particles rate="60" limit="1"> <life value="2"/>
        <direction value="180"/> <speed value="60"/> <gravity y="100"/> <startSize value="40"/> </particles>)")
                                .particles()[0];
    EXPECT_NEAR(thrown.position().x, 40, 2);
    EXPECT_NEAR(thrown.position().y, 50, 2);
    EXPECT_NEAR(thrown.size(), 20, 1);

    // Halfway through its life the radius has shrunk from 80 to 40, and a quarter turn puts the
    // particle straight below the emitter.
    const Particle drawnIn = emitterAfter(1, R"(<particles rate="60" limit="1"> <life value="2"/>
        <startRadius value="80"/> <orbit value="90"/> </particles>)")
                                 .particles()[0];
    EXPECT_NEAR(drawnIn.position().x, 100, 2);
    EXPECT_NEAR(drawnIn.position().y, 40, 2);
}

TEST(ParticleTest, FaultyDefinitionsAreRefused) {
    // In turn: a wrong root element, no rate, an excessive limit, a life that is no number, and a
    // colour in short form.
    for (const char* xml :
         {R"(<smoke rate="1" limit="1"/>)", R"(<particles limit="1"/>)", R"(<particles rate="1" limit="1e9"/>)",
          R"(<particles rate="1" limit="1"><life value="long"/></particles>)",
          R"(<particles rate="1" limit="1"><color start="#fff"/></particles>)"}) {
        EXPECT_THROW(ParticleDefinition::parse(parseXml(xml)), FormatError) << xml;
    }
}

} // namespace
} // namespace rollgrave::test
