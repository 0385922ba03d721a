/*
 * Writes real files into the test storage, loads them through the asset manager or an image
 * loader, and checks what they become. Tests queue addresses, and load() starts the queue and runs
 * the one host step on which the results arrive. Files that belong together, such as an atlas
 * document and its picture, meet through a shared asset name. A faulty file has to end in an error
 * event, with the rest of the queue still finishing.
 */
#include "engine/display/assets/AssetManagerBitmapMask.h"
#include "engine/display/controls/ImageLoader.h"
#include "engine/display/text/BitmapFont.h"
#include "engine/display/texture/PictureCodec.h"
#include "support/DisplayTest.h"

namespace rollgrave::test {
namespace {

class Assets : public DisplayTest {
protected:
    /// Gives the file's address.
    static std::string file(const std::string& name, ByteView content) {
        EXPECT_TRUE(runtime().storage().write(name, content));
        // The query holds a slash, a dot and a second question mark, so name and extension must
        // come from what stands before the first one: hud.png gives hud, not b.
        return runtime().storage().path() + "/" + name + "?v=1?name=a/b.c";
    }
    static std::string file(const std::string& name, std::string_view text) { return file(name, asBytes(text)); }

    /// 8 x 4 and transparent but for the pixel (5, 1).
    static Bytes png() {
        Bitmap bitmap = Bitmap::filled(8, 4, WHITE, 0);
        bitmap.setPixel(5, 1, WHITE);
        return port<PictureCodec>()->encodePng(bitmap);
    }

    std::vector<double> load() {
        std::vector<double> reports;
        // The callback refers to the local vector, so the reports must all come before this
        // function returns.
        assets.loadQueue([&](double ratio) { reports.push_back(ratio); });
        EXPECT_THAT(reports, testing::IsEmpty()) << "loads end on a later turn";
        host.step();
        return reports;
    }

    AssetManagerBitmapMask assets;
};

TEST_F(Assets, EachFileBecomesItsKind) {
    assets.enqueue(file("hud.xml", R"(<atlas scale="2"><region name="dot" x="4" y="0" width="4" height="4"
                                      left="2" top="0" fullWidth="12" fullHeight="4"/></atlas>)"));
    assets.enqueue(file("hud.png", png()));
    // The second argument replaces the file's own name, so the document and the picture are both
    // found as "set".
    assets.enqueue(file("set_tex.json", R"({"width": 8})"), "set");
    assets.enqueue(file("set_tex.jpg", port<PictureCodec>()->encodeJpeg(Bitmap::filled(5, 3, WHITE), 80)), "set");
    assets.enqueue(file("face.fnt", R"(<font name="Face" size="20"/>)"));
    assets.enqueue(file("face.png", png()));
    assets.enqueue(file("click.mp3", "sound"));
    assets.enqueue(file("hud_symbols", "bytes"));
    const auto reports = load();
    EXPECT_EQ(std::ranges::count(reports, 1.0), 1);
    EXPECT_EQ(reports.size(), 8U);

    const TexturePtr dot = assets.getTexture("dot");
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->width(), 6);
    EXPECT_EQ(assets.getTexture("set")->height(), 3);
    EXPECT_EQ((*assets.getObject("set"))["width"].toInt(), 8);
    EXPECT_TRUE(findFont("Face"));
    EXPECT_EQ(asText(*assets.getSound("click")), "sound");
    EXPECT_EQ(assets.getByteArrayNames(), Log{"hud_symbols"});

    const auto mask = assets.getMaskByTexture(*dot)->mask;
    // At scale 2 this is (3.4, 1.4) in pixels of the full frame. Less the left margin of 2 and
    // plus the region's x of 4, it falls on column 5, row 1: the opaque pixel of png().
    const Point opaque = dot->pixelAt({1.7, 0.7});
    EXPECT_TRUE(mask->isAlpha(opaque.x, opaque.y));
    EXPECT_FALSE(mask->isAlpha(opaque.x + 1, opaque.y));
    EXPECT_FALSE(mask->isAlpha(-3, 2));

    assets.removeTextureAtlas("hud");
    EXPECT_FALSE(assets.getTexture("dot"));
}

TEST_F(Assets, SwitchesKeepFontDocumentsAndDropMasks) {
    assets.setKeepFontXmls(true);
    assets.setGenerateHitMask(false);
    assets.enqueue(file("face.fnt", R"(<font name="Face" size="20"/>)"));
    assets.enqueue(file("face.png", png()));
    load();
    EXPECT_TRUE(assets.getXml("face"));
    EXPECT_FALSE(assets.getMaskByTexture(*assets.getTexture("face")));
}

TEST_F(Assets, BadFilesAreReportedAndTheLoadStillEnds) {
    assets.addEventListener(AssetManager::LOAD_ERROR, [&](Event& event) { log.push_back(event.data().toText()); });
    Bytes huge = png();
    // A PNG keeps its width as a big-endian number in bytes 16 to 19, so 8 becomes 0x7F0008, over
    // eight million pixels.
    huge[17] = 0x7F;
    for (const std::string& address :
         {std::string("../swf/none.png?key=secret"), std::string("../../../../etc/passwd"), std::string("/etc/passwd"),
          file("text.png", "no picture"), file("huge.png", huge), file("cut.jpg", "\xFF\xD8\xFF\xE0\x7F"),
          file("broken.xml", "<atlas"), file("broken.json", "{"),
          file("wide.xml", R"(<atlas><region name="a" x="6" y="0" width="4" height="4"/></atlas>)")}) {
        assets.enqueue(address);
    }
    // The region in wide.xml runs from 6 to 10, past this picture's width of 8. The picture itself
    // is good and adds no tenth error.
    assets.enqueue(file("wide.png", png()));
    EXPECT_EQ(load().back(), 1);
    EXPECT_EQ(log.size(), 9U);
    EXPECT_THAT(log, testing::Each(testing::Not(testing::HasSubstr("secret"))));
    EXPECT_EQ(load(), std::vector{1.0}) << "an empty queue";
}

TEST_F(Assets, AnImageLoaderReportsOnceAndFillsItsCache) {
    const auto cache = std::make_shared<TextureCache>(1);
    const auto show = [&](const std::string& address) {
        const auto loader = create<ImageLoader>();
        record(*loader, ImageLoader::COMPLETE, "complete");
        record(*loader, ImageLoader::IO_ERROR, "error");
        loader->setTextureCache(cache);
        // The log below has one entry per loader, so a replaced source must stay silent.
        loader->setSource("superseded.png");
        loader->setSource(address);
        host.step();
        return loader;
    };
    const std::string held = file("held.png", png());
    const auto first = show(held);
    EXPECT_EQ(first->width(), 8);
    EXPECT_EQ(show(held)->texture(), first->texture());
    show("missing.png");
    EXPECT_EQ(takeLog(), (Log{"complete", "complete", "error"}));

    const Log passing{file("a.png", png()), file("b.png", png()), file("c.png", png())};
    std::ranges::for_each(passing, show);
    // The first loader still shows held.png, which therefore outlasts the limit of one. Of the
    // pictures whose loaders are gone, a.png has made room while b.png is still kept.
    EXPECT_TRUE(cache->hasTexture(held));
    EXPECT_FALSE(cache->hasTexture(passing[0]));
    EXPECT_TRUE(cache->hasTexture(passing[1]));
}

} // namespace
} // namespace rollgrave::test
