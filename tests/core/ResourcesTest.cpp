/*
 * Runs the loading of assets from stored files to the AssetManager. Jobs go through
 * ResourceManager or ResourcePack, and their completions add labels to `done`, whose text shows
 * who finished and in what order. Waiting work moves on when the host steps. Damaged input is
 * logged and skipped while the job around it still completes, which the tests check for symbols,
 * animation sets, particle effects and zip packs.
 */
#include "core/resources/Resources.h"

#include "core/Game.h"
#include "core/resources/ResourceManager.h"
#include "core/resources/ResourcePack.h"
#include "core/resources/ResourcesList.h"
#include "core/util/Utils.h"
#include "engine/animation/particles/ParticleDefinition.h"
#include "engine/base/Amf3.h"
#include "engine/base/Json.h"
#include "engine/display/text/BitmapFont.h"
#include "engine/display/texture/PictureCodec.h"
#include "support/ExpectedProblems.h"
#include "support/RuntimeTest.h"

#include <zip.h>

namespace rollgrave::core {
namespace {

class ResourcesTest : public test::RuntimeTest {
protected:
    /// A job that notes its completion in `done`.
    void load(ResourceEntries entries, const std::string& label, std::vector<std::string> sets = {}) {
        // The callback holds `this`, so a job must not outlive the test object. absolutePath goes
        // with the full paths that stored() returns.
        manager.load(ResourceLoader(
            std::move(entries),
            {.onLoad = [this, label] { done += label; }, .animNames = std::move(sets), .absolutePath = true}));
    }

    /// Writes a file that a job can load.
    static ResourceEntry stored(const std::string& name, const Bytes& content) {
        Utils::writeFile(name, content);
        return {runtime().storage().pathOf(name).value()};
    }

    static Bytes smallPng() { return port<PictureCodec>()->encodePng(Bitmap::filled(8, 8, BLACK)); }

    // Must stay above `assets`, which is taken from it, since members are initialised in the order
    // of their declaration.
    Resources& resources = Resources::init();
    AssetManager& assets = resources.getAssetManager();
    ResourceManager& manager = Game::getResourceManager();
    std::string done;
};

// Builds the archive as a file in the storage and reads it back. The truncate flag empties the
// file on each call, so a second archive does not inherit the entries of the first.
Bytes zipOf(const std::map<std::string, Bytes>& entries) {
    zip_t* archive = zip_open(runtime().storage().pathOf("made.zip")->c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, content] : entries) {
        // libzip keeps the pointer and reads the buffer when the archive is closed, so `entries`
        // must live until then. The final 0 tells it not to free the buffer.
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
    }
    // The archive is written out here, so the read has to come after it.
    zip_close(archive);
    return runtime().storage().read("made.zip").value();
}

TEST_F(ResourcesTest, JobsRunInTurnAndAnEqualOneIsDropped) {
    const ResourceEntry first = stored("first.json", toBytes("1"));
    const ResourceEntry second = stored("second.json", toBytes("2"));
    manager.lock();
    load({first, second}, "a");
    // Equal to the first job because the urls match in the same order, although the second field
    // of one entry differs. The next job has the same files in reverse and is kept.
    load({{first.url, "7"}, second}, "dropped");
    load({second, first}, "b");
    host.step();
    // Nothing starts while the manager is locked, even when the host steps.
    EXPECT_EQ(done, "");
    manager.unlock();
    host.step();
    EXPECT_EQ(done, "ba") << "the second job has nothing left to load, and ends as soon as the first makes way";
    load({first}, "c");
    // The file is already loaded, so the job completes inside load, without a step.
    EXPECT_EQ(done, "bac");

    manager.unload({first});
    EXPECT_FALSE(manager.isPartLoaded(first.url) || assets.getObject("first"));
    EXPECT_TRUE(manager.isPartLoaded(second.url) && assets.getObject("second"));
}

TEST_F(ResourcesTest, DamagedAndMissingFilesAreSkippedAndTheRestIsRegistered) {
    // A symbol is filed under its className, or under its libraryName when the className is empty.
    // The first becomes "skull" and the second "bone", though both name the same library symbol.
    const Value symbols = parseJson(
        R"([{"className": "", "libraryName": "skull", "order": 1}, {"className": "bone", "libraryName": "skull", "order": 2}])");
    ResourceEntries entries = ResourcesList::skeletalSet("swf/animations/", "animations");
    entries.insert(entries.end(), {stored("bad_symbols", toBytes("\x09")),
                                   {"swf/absent_symbols"},
                                   stored("good_symbols", encodeAmf3(symbols)),
                                   stored("cut.amf", toBytes("\x0A")),
                                   stored("cut_texture.png", smallPng()),
                                   stored("cut_texture.json", toBytes("{}"))});
    // Of the three sets, "absent" has no files, "cut" has a texture but damaged data, and
    // "animations" is whole. The job must still complete.
    load(entries, "complete", {"absent", "cut", "animations"});
    host.step();
    EXPECT_EQ(done, "complete");
    for (const std::string skipped : {"bad_symbols", "absent_symbols", "absent", "cut"}) {
        // The colon belongs to the search, so that "absent" is not found in the line about
        // "absent_symbols".
        EXPECT_THAT(host.console(), testing::HasSubstr("Skipped " + skipped + ":"));
    }
    EXPECT_EQ(*assets.getObject("skull"), symbols[0]);
    EXPECT_EQ(*assets.getObject("bone"), symbols[1]);
    EXPECT_TRUE(resources.haveAnim("animations"));
    manager.unload(entries);
    // Unloading the entries also takes away the animation set and the texture made from them.
    EXPECT_FALSE(resources.haveAnim("animations") || assets.getTexture("animations_texture"));
    test::expectProblems(host, {"Cannot load swf/absent_symbols", "Skipped bad_symbols", "Skipped absent_symbols",
                                "Skipped absent:", "Skipped cut"});
}

TEST_F(ResourcesTest, ThePackedParticleEffectsAreFiledOneByOneAndABrokenOneIsLeftOut) {
    // The first effect is whole, the second has a start colour that is a word where hex digits are
    // needed, and the third has no name to be filed under.
    const ResourceEntry effects = stored(std::string(ResourcesList::PARTICLE_EFFECTS), toBytes(R"(<effects>
        <particles name="particle_rain" rate="10" limit="20"><color start="#ffffffff" end="#0000ff00"/></particles>
        <particles name="particle_hail" rate="10" limit="20"><color start="white"/></particles>
        <particles rate="10" limit="20"/>
    </effects>)"));
    load({effects}, "complete");
    host.step();
    EXPECT_EQ(done, "complete");
    ASSERT_TRUE(assets.getXml("particle_rain"));
    // Alpha comes last in the written colour: #0000ff00 splits into the colour 0000ff and the
    // alpha 00.
    EXPECT_EQ(ParticleDefinition::parse(*assets.getXml("particle_rain")).endColor.rgb, 0x0000FF);
    EXPECT_FALSE(assets.getXml("particle_hail") || assets.getXml("particles")) << "nor is the whole file kept";
    test::expectProblems(host, {"Skipped the particle effect \"particle_hail\": particles: the start colour",
                                "Skipped the particle effect \"\": an effect has no name"});
}

TEST_F(ResourcesTest, EveryoneWhoWaitsForAPackHearsOfItsOneLoad) {
    const ResourceEntries files{{"sound/20_click.mp3"}};
    // A pack without files calls back at once, which is why "empty " is noted before the first
    // step.
    ResourcePack::of("empty", {})->load([&] { done += "empty "; });
    ResourcePack::of("click", files)->load();
    // Freeing the pack while it is loading must not cost later callers their callback.
    ResourcePack::getById("click")->free();
    ResourcePack::of("click", files)->load([&] { done += "one "; });
    // The id finds the pack that exists, and the empty list given here is ignored. A new pack
    // without files would have noted "two" before the step.
    ResourcePack::of("click", {})->load([&] { done += "two"; });
    EXPECT_EQ(done, "empty ");
    host.step();
    EXPECT_EQ(done, "empty one two");
    EXPECT_TRUE(assets.getSound("20_click"));
    ResourcePack::getById("click")->free();
    EXPECT_FALSE(assets.getSound("20_click") || ResourcePack::getById("click"));
}

TEST_F(ResourcesTest, ZipPacksGiveTheirSymbolsAndAtlasesAndBrokenOnesAreLogged) {

    assets.addByteArray("broken", toBytes("no zip"));
    // A proper archive, but without the symbols entry that a pack needs, so it fails in another
    // way than the bytes that are no zip.
    assets.addByteArray("hollow", zipOf({{"readme", toBytes("no symbols")}}));
    // The atlas picture and its XML share a name apart from the ending. The region "dot" then
    // becomes a texture under its own name.
    assets.addByteArray("hud",
                        zipOf({{"symbols", encodeAmf3(parseJson(R"([{"libraryName": "panel"}])"))},
                               {"atlases/hud_0.png", smallPng()},
                               {"atlases/hud_0.xml",
                                toBytes(R"(<atlas><region name="dot" x="0" y="0" width="4" height="4"/></atlas>)")}}));
    resources.parseAll([&] { done += "parsed"; });
    host.step();
    EXPECT_EQ(done, "parsed");
    EXPECT_TRUE(assets.getObject("panel") && assets.getTexture("dot"));
    EXPECT_THAT(host.console(),
                testing::AllOf(testing::HasSubstr("Cannot parse broken"), testing::HasSubstr("Cannot parse hollow")));

    resources.addFont("tomb", R"(<font name="other" size="8" lineHeight="8"/>)", smallPng());
    // The font is known by the name passed to addFont, not by the "other" in its XML.
    EXPECT_TRUE(findFont("tomb") && assets.getXml("tomb"));
    test::expectProblems(host, {"Cannot parse broken", "Cannot parse hollow"});
}

TEST_F(ResourcesTest, AScaledImageKeepsItsTransparencyAndAtLeastOnePixel) {
    Bitmap image = Bitmap::filled(2, 1, BLACK);
    image.setPixel(1, 0, BLACK, 40);
    const Bitmap larger = Resources::scaleImage(image, -2);
    // The sign of the factor is dropped, so 2 by 1 becomes 4 by 2. Columns 0 and 1 repeat the
    // opaque pixel, columns 2 and 3 the one with alpha 40, with no blending between them.
    EXPECT_EQ(std::vector({larger.alphaAt(1, 1), larger.alphaAt(2, 0), larger.alphaAt(3, 1)}), (Bytes{255, 40, 40}));
    // 0.1 would give 0.2 by 0.1 pixels. Each side is held at 1, which leaves the bytes of a single
    // pixel.
    EXPECT_EQ(Resources::scaleImage(image, 0.1).pixels.size(), Bitmap::CHANNELS);
}

} // namespace
} // namespace rollgrave::core
