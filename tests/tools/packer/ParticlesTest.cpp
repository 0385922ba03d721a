/*
 * Tests the packer of particle effects from source text to the definition that the game parses.
 * The first test packs two files into one XML document and reads it back with the engine's own
 * ParticleDefinition, so writer and reader must agree. The second checks that a fault stops the
 * output, then gives many faulty texts straight to compileParticleEffects, without any folder.
 */
#include "packer/particles/Particles.h"

#include "PackerFixture.h"
#include "engine/animation/particles/ParticleDefinition.h"

namespace rollgrave::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ParticlesTest : public testing::Test, protected PackerFixture {
protected:
    packer::PackReport run() const { return pack({{"particles", packer::planParticles}}); }
};

TEST_F(ParticlesTest, EveryFileIsPackedIntoOneDocumentThatTheGameReads) {
    // Written before a.particles on purpose: the document is expected in the order of the file
    // names, not of writing. Fields left out, such as the value of life, must take the engine's
    // defaults.
    source("particles/b.particles", R"(# Sparks.
effect particle_sparks rate=40 limit=60 add
  life spread=.25
  area 20,10
  direction -90 spread=30
  gravity 0,600
  startSize 30 spread=8
  fadeIn .2
  color #fff6c8ff #ffb02e80
)");
    source("particles/a.particles", "effect particle_dust rate=5 limit=9");
    ASSERT_THAT(run().errors, testing::IsEmpty());

    // value() throws if no document was written.
    const XmlElement effects = parseXml(output("animations/particles.xml").value());
    ASSERT_EQ(effects.children.size(), 2u);
    EXPECT_EQ(effects.children[0].attributes["name"], "particle_dust");
    const XmlElement& sparks = effects.children[1];
    EXPECT_EQ(sparks.attributes["name"], "particle_sparks");
    const ParticleDefinition definition = ParticleDefinition::parse(sparks);
    EXPECT_EQ(definition.rate, 40);
    EXPECT_EQ(definition.limit, 60u);
    // The bare word "add" in the heading sets this flag; the dust effect leaves it out and must
    // read as false.
    EXPECT_TRUE(definition.additive);
    EXPECT_EQ(definition.life.value, 1) << "a life left out is the game's own second";
    EXPECT_EQ(definition.life.spread, 0.25);
    EXPECT_EQ(definition.area, Point(20, 10));
    EXPECT_EQ(definition.direction.value, -90);
    EXPECT_EQ(definition.gravity, Point(0, 600));
    EXPECT_EQ(definition.startSize.spread, 8);
    EXPECT_EQ(definition.fadeIn, 0.2);
    // The colour line gives the start and then the end, each with its alpha as the last two
    // digits. 80 is 128 of 255, about 0.502, so the alpha is compared with a tolerance.
    EXPECT_EQ(definition.endColor.rgb, 0xFFB02E);
    EXPECT_NEAR(definition.endColor.alpha, 0.5, 0.01);
    EXPECT_FALSE(ParticleDefinition::parse(effects.children[0]).additive);
}

TEST_F(ParticlesTest, ABrokenDefinitionFailsThePackWithItsFileAndLine) {
    source("particles/a.particles", "# Rain.\neffect particle_rain rate=10 limit=5\n  speed 100\n  life 1 spread=2\n");
    EXPECT_THAT(run().errors, ElementsAre("particles/a.particles:4: 'life' must never come below 0.016"));
    // One faulty definition keeps the whole document from being written, not just its own effect.
    EXPECT_EQ(output("animations/particles.xml"), std::nullopt);

    // The whole spread is taken off the value: endSize 4 with spread 5 could reach -1 and is
    // refused. A limit that is absent, broken or too large gives the same complaint, so 2.5 and
    // 20000 share a message. Some cases expect a place such as "p:3" to prove that the fault is
    // pinned to the field's own line and not to the heading.
    const std::pair<const char*, const char*> cases[] = {
        {"sound particle_a", "p:1: expected 'effect'"},
        {"effect spark rate=1 limit=1", "'spark' is no name of an effect"},
        {"effect particle_spark_2 rate=1 limit=1", "no name of an effect"},
        {"effect particle_a rate=1 limit=1\neffect particle_a rate=1 limit=1", "p:2: there is another effect"},
        {"effect particle_a limit=5", "needs a 'rate='"},
        {"effect particle_a rate=1 limit=2.5", "needs a 'limit='"},
        {"effect particle_a rate=1 limit=20000", "needs a 'limit='"},
        {"effect particle_a rate=1 limit=1 glow", "'glow' is unknown or given twice"},
        {"effect particle_a rate=1 limit=1\n  lifetime 1", "p:2: 'lifetime' is no field of an effect"},
        {"effect particle_a rate=1 limit=1\n  life 1\n  life 2", "p:3: 'life' is given twice"},
        {"effect particle_a rate=1 limit=1\n  speed fast", "'fast' is not a number"},
        {"effect particle_a rate=1 limit=1\n  speed 1 2", "a number and a 'spread='"},
        {"effect particle_a rate=1 limit=1\n  spin spread=-1", "a spread is 0 or more"},
        {"effect particle_a rate=1 limit=1\n  endSize 4 spread=5", "'endSize' must never come below 0"},
        {"effect particle_a rate=1 limit=1\n  fadeIn 2", "'fadeIn' must stay between 0 and 1"},
        {"effect particle_a rate=1 limit=1\n  gravity 600", "'gravity' takes a point"},
        {"effect particle_a rate=1 limit=1\n  area 10,-1", "'area' must never come below 0"},
        {"effect particle_a rate=1 limit=1\n  color #fff #000000ff", "'#fff' is no colour written as #rrggbbaa"},
        {"effect particle_a rate=1 limit=1\n  color #ffffffff", "'color' takes 2 values"},
        {"effect particle_a rate=1 limit=1\n  drag 1\n    2", "p:3: nothing is indented under 'drag'"},
    };
    for (const auto& [text, message] : cases) {
        // The outline is parsed inside the lambda as well, so an error from either step would
        // reach the matcher.
        EXPECT_THAT([&] { packer::compileParticleEffects(packer::readOutline("p", text)); },
                    testing::ThrowsMessage<packer::SourceError>(HasSubstr(message)))
            << text;
    }
}

} // namespace
} // namespace rollgrave::test
