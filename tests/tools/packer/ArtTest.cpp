/*
 * Tests the art packer at two depths. The language test runs only the Expander and compares the
 * resulting statements as text. The ArtTest cases write sources into a temporary content folder,
 * run planArt, and read back either the errors or the packed atlas and skeleton. Every call of
 * packArt replaces art/a.art in the same folder, so later calls in a test see the other sources
 * that are already there.
 */
#include "packer/art/Art.h"

#include "PackerFixture.h"
#include "engine/animation/armature/SkeletonData.h"
#include "engine/base/Amf3.h"
#include "engine/base/Json.h"
#include "packer/art/language/Expander.h"

#include <fmt/ranges.h>

namespace rollgrave::test {
namespace {

// Writes a statement tree on one line as name:keyword words[children], with "; " between siblings.
// It calls itself for the children, so a nested expectation such as "a[b; c[d]]" shows the whole
// shape.
std::string spell(const std::vector<packer::Statement>& statements) {
    std::vector<std::string> parts;
    for (const packer::Statement& each : statements) {
        std::string text = (each.name.empty() ? "" : each.name + ":") + each.keyword;
        text += each.words.empty() ? "" : fmt::format(" {}", fmt::join(each.words, " "));
        parts.push_back(text + (each.children.empty() ? "" : "[" + spell(each.children) + "]"));
    }
    return fmt::format("{}", fmt::join(parts, "; "));
}

TEST(ArtLanguageTest, ExpandsTemplatesLoopsAndShorthands) {
    // In the first loop, i=1 gives 1*10-5 = 5 and -1, and a bare point becomes a "g" at that
    // place. Braces also end a variable's name, as in {c}_a, and "$$" stands for one dollar sign.
    // In the "head" case the circle keeps the child before the first named one, while "eye" and
    // what follows it go into the group around the circle.
    const std::pair<const char*, const char*> cases[] = {
        {"a > b ; c\n  d", "a[b; c[d]]"},
        {"for i 1..2 > p_$i: {i*10-5},{-i}", "p_1:g 5,-1; p_2:g 15,-2"},
        {"for x,c 1,red 2,blue > dot $x {c}_a", "dot 1 red_a; dot 2 blue_a"},
        {"for i 1..3\n  if {i%2==0} > even\n  else > odd $i", "odd 1; even; odd 3"},
        {"let k b\nif $k is a b > yes \"$k$$\"", "yes \"b$\""},
        {"def t c=go w=1 h=2 > r $c $w $h\nt\nt gold 30x40\nt 5,6 h=9", "r go 1 2; r gold 30 40; g 5,6[r go 1 9]"},
        {"def t > text 9 $*\nn: t 1,2 12 wrap", "n:g 1,2[text 9 12 wrap]"},
        {"def t c=go > bar $c $*\nt left", "bar go left"},
        {"def t > a ; ... ; z\nt > m", "a; m; z"},
        {"head: circle 1,2 40 moss\n  spot\n  eye: 3,4\n  hat", "head:g 1,2[circle 40 moss[spot]; eye:g 3,4; hat]"},
        {"arm: 5,0 mirror", "arm:g 5,0; g flip[arm:g 5,0]"},
        {"def glow > x\nplay > glow a 0 1", "play[glow a 0 1]"},
    };
    for (const auto& [source, expected] : cases) {
        // A new expander for each case keeps the templates of one from reaching the next.
        packer::Expander expander;
        expander.addFile(packer::readOutline("f", source));
        EXPECT_EQ(spell(expander.expand()), expected) << source;
    }
}

class ArtTest : public testing::Test, protected PackerFixture {
protected:
    // Every case shares one atlas "p" of 256x256, one set "s" and two colours. The small atlas is
    // what lets the tests below fill it.
    ArtTest() { source("art/setup.art", "pack p p 256x256\nset s s 256x256\ncolour ink #000\ncolour red #f00"); }

    std::vector<std::string> packArt(std::string_view text) {
        source("art/a.art", text);
        return pack({{"art", packer::planArt}}).errors;
    }

    // value() throws when the file was not packed, so a missing output fails the test here and not
    // later on.
    Value amf(const std::string& file) const {
        const std::string bytes = output(file).value();
        return decodeAmf3(Bytes(bytes.begin(), bytes.end()));
    }
    Value regions() const { return parseJson(output("s/s_tex.json").value())["regions"]; }
};

TEST_F(ArtTest, RefusesWhatIsBrokenAndNamesThePlace) {
    // A fault inside a template names the line that uses it first and then the line of the
    // template. The last case blames setup.art, where the atlas is declared: a 300x300 picture
    // with a slice is refused, not shrunk to fit.
    const std::pair<const char*, const char*> cases[] = {
        {"symbol a\n  nothing", "art/a.art:2: there is no shape, picture, template or symbol 'nothing'"},
        {"symbol a\n  circle 5 /teal", "art/a.art:2: there is no colour 'teal'"},
        {"def t > circle 5 teal\nsymbol a\n  t", "art/a.art:3: in art/a.art:1: there is no colour 'teal'"},
        {"symbol a > circle 5 5x5", "art/a.art:1: 'circle' has no use for '5x5'"},
        {"symbol a > path \"M0 0q1 2 3z\"", "art/a.art:1: the path is faulty at 'q1 2 3'"},
        {"symbol a > anim b", "art/a.art:1: there is no armature 'b'"},
        {"armature b\narmature a > anim_b:run:", "art/a.art:2: the armature 'b' has no label 'run'"},
        {"armature a\n  play idle\n    leg r 0 1", "art/a.art:3: there is no part 'leg'"},
        {"symbol a > b\nsymbol b > a", "art/a.art:2: 'a' contains itself"},
        {"pic x > x", "art/a.art:1: 'x' contains itself"},
        {"def t > t\nt", "uses itself without end"},
        {"symbol a\nsymbol a", "art/a.art:2: 'a' is already declared at art/a.art:1"},
        {"symbol a > circle {2*nope}", "art/a.art:1: there is no variable 'nope'"},
        {"pic x 300x300 slice=9\nsymbol a > x", "art/setup.art:1: the pictures of 'p' do not fit"},
    };
    for (const auto& [text, message] : cases) {
        // ElementsAre with one matcher also demands that a single fault gives a single error.
        EXPECT_THAT(packArt(text), testing::ElementsAre(testing::HasSubstr(message))) << text;
    }
}

TEST_F(ArtTest, APictureIsPackedOnceAtItsLargestUseAndShrinksWhenTheAtlasIsFull) {
    source("art/other/b.art", "pic dot 20x20 > circle 9 red");
    // The dot is used at sizes 1 and 2 and once recoloured. The plain uses share one picture made
    // for size 2, and the recoloured one is a second picture at size 1, hence two regions, the
    // first twice as wide.
    ASSERT_THAT(packArt("armature a > dot ; dot s=2 ; dot red=ink\narmature b > dot 5,5"), testing::IsEmpty());
    ASSERT_EQ(regions().size(), 2u);
    EXPECT_EQ(regions()[0]["width"].toInt(), 2 * regions()[1]["width"].toInt());

    // Two squares of 240 cannot both lie in an atlas of 256, so their pictures have to shrink.
    ASSERT_THAT(packArt("armature a > g > rect 240x240 red\narmature b > rect 240x240 ink"), testing::IsEmpty());
    const SlotData slot = SkeletonData::read(amf("s/s_ske.amf")).armatures.at(1).slots.at(0);
    const double pixels = regions()[1]["width"].toNumber();
    EXPECT_LT(pixels, 170);
    // The slot's scale makes up for the lost pixels: a picture 160 wide would need a scale of
    // about 1.5 to cover 244, which is the 240 of the square and a narrow border. The offset of
    // -122 is half of that, which keeps it centred.
    EXPECT_NEAR(pixels * slot.matrix.a, 244, 4) << "it must still cover its size";
    EXPECT_NEAR(slot.matrix.tx, -122, 3);
}

TEST_F(ArtTest, MotionLinesBecomeTracks) {
    ASSERT_THAT(packArt("armature a\n"
                        "  for i 1..2 > leg_$i:\n"
                        "  play open .5 > leg_* xy 0,0 .5:10,20 30,0 linear t=0,.5 lag=.25\n"
                        "  play idle,cur 2 loop > after open ; root r 90 wave"),
                testing::IsEmpty());
    const ArmatureData armature = SkeletonData::read(amf("s/s_ske.amf")).armatures.at(0);
    ASSERT_EQ(armature.animations.size(), 3u);
    const std::vector<Track>& open = armature.animations[0].tracks;
    // Two legs with an x and a y track each make four, ordered by leg: 1 is the y of leg_1 and 2
    // is the x of leg_2.
    ASSERT_EQ(open.size(), 4u);
    // The motion fills the time from 0 to 0.5, so its middle key, 10,20, falls on 0.25. leg_2 lags
    // by 0.25 and reaches the same key at 0.5.
    EXPECT_EQ(open[1].valueAt(0.25), 20);
    EXPECT_EQ(open[2].valueAt(0.5), 10);
    EXPECT_EQ(armature.bones[open[2].bone].name, "leg_2");

    const AnimationData& idle = armature.animations[2];
    EXPECT_EQ(idle.playTimes, 0);
    // "after open" starts from where "open" ended, and there x was 30.
    EXPECT_EQ(idle.tracks.front().valueAt(0), 30);
    // At three quarters the wave is at its lowest, and -1.571 is minus 90 degrees in radians.
    EXPECT_NEAR(idle.tracks.back().valueAt(0.75), -1.571, 1e-3);
}

} // namespace
} // namespace rollgrave::test
