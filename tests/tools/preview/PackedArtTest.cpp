/*
 * Packs a small art folder, loads the result as the game's resources, shows one symbol and
 * compares single pixels of a screenshot with expected colours. The scene text, the SVG and the
 * particle effect are written first, then packed, and only then read back through the library.
 * Positions in the scene and in the probes belong together, so moving a part means moving its
 * probes.
 */
#include "preview/PackedArt.h"

#include "../packer/PackerFixture.h"
#include "engine/display/Display.h"
#include "packer/art/Art.h"
#include "packer/particles/Particles.h"
#include "preview/Exhibits.h"
#include "support/RuntimeTest.h"
#include "toolkit/Lookups.h"

namespace rollgrave::test {
namespace {

// Parts are placed by their centre unless aligned, so the 200x100 frame spans x from 0 to 200. Its
// outline is 10 wide inside a slice of 12: x = 7 is border and x = 13 is already the middle, while
// plain stretching would make the outline 50 wide.
constexpr const char* SCENE = R"(pack p p 512x512
set s s 256x256
font f/Riffic-Bold.fnt /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf 32 spread=8 > letters 49
colour ink #00f
colour red #f00
pic frame 40x40 slice=12 res=2 > rect 40x40 red o=20
pic stripes 20x20 > rect 5,0 10x20 #0ff o=0

pic pair
  chip
  chip 20,0 red=#0f0

symbol scene
  pair 300,100
  frame 100,50 200x100 red=#0f0
  stripes 200,0 80x40 left top tile
  title: text 50,160 100x120 100 #ff0 edge=#f0f "I"
  figure: anim slider 150,150

armature slider
  box: circle 12 red o=0
  particle_portal_out: circle 150,150 14 #fff o=0
  play go 1 > box x 0 100 linear
)";

class PackedArtTest : public RuntimeTest, protected PackerFixture {};

int countLitPixels(const Bitmap& picture, const Rect& area) {
    int count = 0;
    for (int y = int(area.y); y < area.bottom(); ++y) {
        // The right and bottom edges are left out, so an area of 160 x 160 covers exactly 25600
        // pixels.
        for (int x = int(area.x); x < area.right(); ++x) {
            count += picture.colorAt(x, y) != BLACK;
        }
    }
    return count;
}

TEST_F(PackedArtTest, ASymbolWithTextAnArmatureAndParticlesReachesTheScreen) {
    source("art/setup.art", SCENE);
    source("art/chip.svg",
           R"svg(<svg><defs><rect id="plate" x="-9" y="-9" width="18" height="18" fill="url(#red)"/></defs>
                                 <g id="chip"><use href="#plate"/></g></svg>)svg");
    source("particles/sparks.particles",
           "effect particle_portal_out rate=40 limit=40\n  speed 100 spread=50\n  startSize 30");
    ASSERT_THAT(pack({{"art", packer::planArt}, {"particles", packer::planParticles}}).errors, testing::IsEmpty());
    const packer::Folders folders{contentPath(""), outputPath(""), {}};
    packer::Job job(folders, "");
    const packer::ArtLibrary library(job);
    preview::loadPackedArt(library, folders.output);
    Display::current().resize(400, 400);
    // A black stage makes every other colour count as drawn, both for the probes of empty places
    // and for `countLitPixels`.
    Display::current().stage().setColor(BLACK);
    Display::current().stage().addChild(preview::Exhibits(library, folders, 1).collect({"scene"}).at(0).frames.at(0));
    // Half a second takes the bone halfway from 0 to 100, so with the slider at 150 it stands at x
    // = 200.
    WorldClock::get().advanceTime(0.5);
    host.run(0.5);
    const Bitmap screen = host.screenshot();

    // The tiles run from 200 to 280 in steps of 20 with the stripe in the right half, so in the
    // fourth tile 265 is gap and 275 is stripe.
    const std::tuple<const char*, int, int, Color> probes[] = {
        {"the slice's border", 7, 50, 0x0000FF},    {"its stretched middle", 13, 50, 0x00FF00},
        {"its far corner", 197, 97, 0x0000FF},      {"a late tile's gap", 265, 30, BLACK},
        {"that tile's stripe", 275, 30, 0x00FFFF},  {"beyond the tiles", 295, 30, BLACK},
        {"a picture from SVG", 300, 100, 0xFF0000}, {"its recoloured twin", 320, 100, 0x00FF00},
        {"the letter", 50, 160, 0xFFFF00},          {"its outline", 60, 160, 0xFF00FF},
        {"where the bone was", 150, 150, BLACK},    {"where the bone is", 200, 150, 0xFF0000},
    };
    for (const auto& [what, x, y, expected] : probes) {
        EXPECT_EQ(screen.colorAt(x, y), expected) << what;
    }
    // The area is centred on the emitter at 150 + 150 = 300. Its circle covers about 616 pixels
    // even if 14 is its radius, so 800 needs particles as well.
    EXPECT_GT(countLitPixels(screen, {220, 220, 160, 160}), 800) << "more than the emitter's own picture";
}

} // namespace
} // namespace rollgrave::test
