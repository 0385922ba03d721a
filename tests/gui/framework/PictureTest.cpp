/*
 * Checks how pictures are loaded into display objects: from the resource folder, from a texture
 * cache, into named placeholders and as avatars from the network. A loader is returned at once and
 * gets its picture on a later frame, so most tests look at it before and after running the host.
 * The fixture also plays the source of network pictures, and its shared options count the calls of
 * onLoad.
 */
#include "core/resources/Resources.h"
#include "gui/art/ClipLoader.h"
#include "gui/art/PictureSources.h"
#include "model/ports/Presenter.h"
#include "support/ExpectedProblems.h"
#include "support/WindowTest.h"

#include <fmt/format.h>

namespace rollgrave::test {
namespace {

using namespace gui;

constexpr const char* SHIPPED_PICTURE = "img/preloader_back.jpg"; // 1000 by 2200

class PictureTest : public WindowTest, public PictureSources {
protected:
    // Answers within the call, with a 200 by 100 texture for addresses ending in "avatar" and with
    // null, meaning failure, for others.
    void loadByPage(const std::string& address, const std::function<void(TexturePtr)>& done) override {
        done(address.ends_with("avatar") ? Texture::fromColor(200, 100, WHITE) : nullptr);
    }

    int calls = 0;
    PictureOptions counted{.onLoad = [this] { ++calls; }};
};

TEST_F(PictureTest, ACentredPictureTakesItsScaleWhenItArrives) {
    counted.scale = 3;
    const auto picture = ClipLoader::ofCenter(SHIPPED_PICTURE, counted);
    EXPECT_EQ(picture->scale(), 1);
    // Neither a loader disposed before its picture arrives nor the path "false" may call onLoad,
    // which is why calls is 1 below and not 3.
    ClipLoader::ofCenter(SHIPPED_PICTURE, counted)->dispose();
    const auto none = ClipLoader::of("false", counted);
    host.run(0.1);
    EXPECT_EQ(calls, 1);
    // 1000 by 2200 at scale 3 is 3000 by 6600, and half of each lies left of and above the origin.
    EXPECT_EQ(picture->bounds(), (Rect{-1500, -3300, 3000, 6600}));
    // The picture fades in: still partly clear after 0.1 seconds, fully drawn after 0.3.
    EXPECT_LT(picture->getContent()->alpha(), 1);
    host.run(0.2);
    EXPECT_EQ(picture->getContent()->alpha(), 1);
}

TEST_F(PictureTest, PathsCannotLeaveTheResourceFolder) {
    const std::string picture = SHIPPED_PICTURE;
    // Each names a picture that does exist.
    for (const std::string& path : {"img/../../swf/" + picture, host.applicationFolder() + "/swf/" + picture,
                                    "file://" + host.applicationFolder() + "/swf/" + picture, "http/../" + picture}) {
        calls = 0;
        const auto loader = ClipLoader::of(path, counted);
        // Even a refused path reports later and not inside the call, and onLoad is called for
        // failures too, so callers have to ask isLoaded.
        EXPECT_EQ(calls, 0);
        host.run(0.1);
        EXPECT_TRUE(calls == 1 && !loader->isLoaded()) << path;
        expectProblems(
            host, {fmt::format("[ClipLoader] {} Error: ioError", path), fmt::format("missing texture \"{}\"", path)});
    }
    // With false as its second argument, ofLoader does accept a path that climbs out of the
    // folder.
    const auto rooted = ClipLoader::ofLoader("../swf/" + picture, false);
    host.run(0.1);
    EXPECT_TRUE(rooted->isLoaded());
}

TEST_F(PictureTest, PlaceholdersNamedAfterPicturesAreFilled) {
    const auto panel = create<toolkit::Clip>();
    const auto holder = [](toolkit::Clip& parent, const char* name) {
        const auto part = parent.addChild(create<toolkit::Clip>());
        part->setName(name);
        return part;
    };
    const auto tickets = holder(*panel, "png_img$shop$tickets_small");
    const auto nested = holder(*holder(*panel, "group"), "png_img$shop$tickets_large");
    ClipLoader::loadAllImages(*panel, 0.5);
    ASSERT_EQ(tickets->numChildren(), 1);
    const auto loader = tickets->getChildAt(0)->as<ClipLoader>();
    // The name up to the first underscore is the file extension, and each $ in the rest stands for
    // a slash.
    EXPECT_EQ(loader->getUrl(), "img/shop/tickets_small.png");
    EXPECT_EQ(loader->scale(), 0.5);
    // Without the last argument only direct children are filled. Passing true below also reaches
    // placeholders inside other clips.
    EXPECT_EQ(nested->numChildren(), 0);

    ClipLoader::loadAllImages(*panel, 1, true);
    EXPECT_EQ(nested->numChildren(), 1);
    host.run(0.1);
    EXPECT_TRUE(loader->isLoaded());
}

TEST_F(PictureTest, TheCacheServesUntilTexturesAreRestored) {
    const PictureOptions cached{.textureCache = FixedTextureCache::ofBalls()};
    const auto first = ClipLoader::of(SHIPPED_PICTURE, cached);
    host.step();
    // Loaded with no frame in between, as the first loader has already filled the cache.
    EXPECT_TRUE(ClipLoader::of(SHIPPED_PICTURE, cached)->isLoaded());
    core::Resources::require().getAssetManager().dispatchEventWith(AssetManager::TEXTURES_RESTORED);
    // The restored event empties the cache, so the same request has to wait for a load again.
    EXPECT_FALSE(ClipLoader::of(SHIPPED_PICTURE, cached)->isLoaded());
}

TEST_F(PictureTest, APhotoTakesThePlaceOfTheDefaultAvatar) {
    providePort<PictureSources>(*this);
    const auto avatar = model::presenter().drawAvatar({.url = "https://example.org/avatar", .loadDelay = 1});
    const auto faceless = model::presenter().drawAvatar({.url = "https://example.org/nobody"});
    // Longer than the loadDelay of 1 given to the first avatar.
    host.run(1.2);
    ASSERT_EQ(avatar->numChildren(), 1);
    // The 200 by 100 photo is scaled to a height of 50, which makes it 100 wide. The mask checked
    // next is what limits the part in view.
    EXPECT_EQ(avatar->localBounds(), (Rect{0, 0, 100, 50}));
    EXPECT_TRUE(avatar->mask());
    EXPECT_NEAR(faceless->width(), 50, 1);
    expectProblems(host, {"https://example.org/nobody Error: ioError", "Error on getting friend avatar"});
}

} // namespace
} // namespace rollgrave::test
