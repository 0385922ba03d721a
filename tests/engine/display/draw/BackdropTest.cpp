/*
 * Draws a small scene of map, window back and panel, and checks the backdrop that `display.draw()`
 * reports: the leading commands of the draw list that can be kept as one picture. The tests change
 * the scene, draw again, and compare the backdrop's command count or its version, which rises when
 * the picture has to be drawn anew. Lateness is counted in drawn frames, so the number of `draw()`
 * calls matters. The last test weighs the pixels that a kept backdrop saves.
 */
#include "engine/display/Image.h"
#include "engine/display/draw/PixelCount.h"
#include "engine/display/texture/RenderTexture.h"
#include "support/DisplayTest.h"

namespace rollgrave::test {
namespace {

/// A map under a window: the map, the window's back, which is the backdrop, and the window's panel above it.
class Backdrops : public DisplayTest {
protected:
    Backdrops() {
        display.resize(200, 100);
        map = addQuad(stage, {0, 0, 200, 100});
        window = stage.addChild(create<Sprite>());
        back = addQuad(*window, {0, 0, 200, 100});
        back->setBackdropRole(BackdropRole::Cover);
        panel = addQuad(*window, {50, 20, 100, 60});
    }

    // Draws a frame on each call, so calling it twice in a test also lets two frames pass.
    std::optional<Backdrop> backdrop() { return display.draw().backdrop; }
    /// The frames drawn after the change until the backdrop gets a new version, the one that shows it included; 0
    /// for never.
    int framesUntilRedrawn(const std::function<void()>& change = [] {}) {
        // This read draws the scene once before the change. A change that the very next frame
        // shows then gives 1, and one held back for n frames gives n + 1.
        const std::uint64_t kept = backdrop().value().version;
        change();
        for (int frame = 1; frame <= 100; ++frame) {
            if (backdrop().value().version != kept) {
                return frame;
            }
        }
        return 0;
    }

    std::shared_ptr<Quad> map;
    std::shared_ptr<Sprite> window;
    std::shared_ptr<Quad> back;
    std::shared_ptr<Quad> panel;
};

TEST_F(Backdrops, EndWithTheUppermostBackDrawnWholeOutsideMasksAndLayers) {
    ASSERT_TRUE(backdrop());
    EXPECT_EQ(backdrop()->commands, 1U) << "the map and the back share a call";
    EXPECT_EQ(display.draw().commands.size(), 2U) << "the panel starts another";

    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<void()> undo;
    };
    // Each change is undone and the backdrop asked for again, so no case leans on the one before.
    // An alpha of 0.99 is enough to lose the backdrop.
    const std::vector<Case> cases{
        {"a fading window", [&] { window->setAlpha(0.5); }, [&] { window->setAlpha(1); }},
        {"a fading back", [&] { back->setAlpha(0.99); }, [&] { back->setAlpha(1); }},
        {"a glowing window",
         [&] {
             window->setFilter(GlowFilter{BLACK, 1, 4, 1});
         },
         [&] { window->removeFilter(); }},
        {"a window masked by a shape",
         [&] {
             const auto mask = addQuad(stage, {0, 0, 300, 300});
             mask->setRotation(0.5);
             window->setMask(mask);
         },
         [&] {
             // The mask is reached through the window, so it has to leave the stage before the
             // window lets go of it.
             stage.removeChild(*window->mask(), true);
             window->setMask(nullptr);
         }},
    };
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.what);
        shown.change();
        EXPECT_FALSE(backdrop());
        shown.undo();
        EXPECT_TRUE(backdrop());
    }

    // Lies above the panel, so the backdrop now reaches past the panel's call as well: 2 commands
    // instead of 1.
    const auto upper = addQuad(stage, {0, 0, 10, 10});
    upper->setBackdropRole(BackdropRole::Cover);
    EXPECT_EQ(backdrop()->commands, 2U);
    // Both roles have to go, since either quad alone would still end a backdrop.
    back->setBackdropRole(BackdropRole::None);
    upper->setBackdropRole(BackdropRole::None);
    EXPECT_FALSE(backdrop());
}

TEST_F(Backdrops, KeepTheirVersionWhileTheyDrawTheSameAndShowWhatMovesUnderABackLate) {
    const std::uint64_t first = backdrop()->version;
    panel->setX(60);
    EXPECT_EQ(backdrop()->version, first) << "only what is above moved";

    EXPECT_EQ(framesUntilRedrawn([&] { map->setX(5); }), BackdropKeeper::MOST_LATE_FRAMES + 1);
    EXPECT_EQ(framesUntilRedrawn(), 0) << "once drawn anew, it stays";

    RenderTexture painted(10, 10);
    // Index 1 puts the image between the map and the window, so it is part of what the back
    // covers.
    EXPECT_EQ(framesUntilRedrawn([&] { stage.addChildAt(create<Image>(painted.texture()), 1); }),
              BackdropKeeper::MOST_LATE_FRAMES + 1);
    // Nothing in the scene moves here; the new content of the texture alone has to be noticed.
    EXPECT_EQ(framesUntilRedrawn([&] { painted.draw(*create<Quad>(5, 5)); }), BackdropKeeper::MOST_LATE_FRAMES + 1)
        << "a picture painted anew";

    const std::uint64_t kept = backdrop()->version;
    back->setAlpha(0.5);
    // A frame has to be drawn while the back is faded. Without it, the alpha would be 1 again
    // before any draw saw the change.
    display.draw();
    back->setAlpha(1);
    EXPECT_GT(backdrop()->version, kept) << "a back that faded out and in again is drawn anew at once";

    const auto second = create<Quad>(200, 100);
    second->setBackdropRole(BackdropRole::Cover);
    EXPECT_EQ(framesUntilRedrawn([&] { stage.addChild(second); }), 1) << "the back of a second window";
    EXPECT_EQ(framesUntilRedrawn([&] { stage.removeChild(*second); }), 1) << "and without it";
    back->setBackdropRole(BackdropRole::Still);
    EXPECT_EQ(framesUntilRedrawn([&] { map->setX(0); }), 1) << "a still backdrop";
}

TEST_F(Backdrops, TakeInStillArtAboveABackWhichShowsItsOwnChangesAtOnce) {
    panel->setBackdropRole(BackdropRole::Still);
    // The still panel lies above the back, so the backdrop takes in the whole draw list.
    EXPECT_EQ(backdrop()->commands, display.draw().commands.size()) << "the panel ends it";

    EXPECT_EQ(framesUntilRedrawn([&] { map->setX(5); }), BackdropKeeper::MOST_LATE_FRAMES + 1);
    EXPECT_EQ(framesUntilRedrawn([&] {
                  addQuad(stage, {0, 0, 5, 5});
                  // `addQuad` appends the quad at index 2, above the window; this moves it to
                  // index 1, under it.
                  stage.addChildAt(stage.getChildAt(2), 1);
              }),
              BackdropKeeper::MOST_LATE_FRAMES + 1)
        << "a quad more under the back";
    EXPECT_EQ(framesUntilRedrawn([&] { panel->setX(60); }), 1);
    // The map's change alone could wait, but the panel's cannot, and both are in one picture, so
    // the frame that shows the panel shows the map too.
    EXPECT_EQ(framesUntilRedrawn([&] {
                  map->setX(0);
                  panel->setX(50);
              }),
              1)
        << "a change under it and in it";
    EXPECT_EQ(framesUntilRedrawn([&] { panel->setBackdropRole(BackdropRole::None); }), 1) << "the back ends it again";
}

TEST_F(Backdrops, KeptCostOneCopyOfTheirPicture) {
    constexpr double TARGET = 400.0 * 200;
    const DrawList& list = display.draw();
    // A unit is 4 pixels here. The map and the back fill the target of 80000 pixels once each and
    // the panel adds 100 * 60 * 4 = 24000, which makes 184000 plain pixels.
    const PixelCount drawn = countPixels(list, 400, 200);
    EXPECT_EQ(drawn.cleared, 2 * TARGET) << "the target and the backdrop's own picture";
    EXPECT_EQ(drawn.plain, 2 * TARGET + 100 * 60 * 4);
    EXPECT_EQ(drawn.copied, TARGET);

    // The same list counted with the backdrop taken as kept: the map and the back drop out, and
    // the copy and the panel's call remain.
    const PixelCount kept = countPixels(list, 400, 200, true);
    EXPECT_EQ(kept.cleared, TARGET);
    EXPECT_EQ(kept.plain, 100 * 60 * 4);
    EXPECT_EQ(kept.copied, TARGET);
    EXPECT_EQ(kept.calls, 1U);
}

} // namespace
} // namespace rollgrave::test
