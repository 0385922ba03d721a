/*
 * Checks how clips answer to the pointer: buttons with their callbacks, squash, lock and hit area,
 * images hit by pixel, and a text input that stands in for a text. The fixture puts one button at
 * the stage's origin, and its callbacks append a word each to `heard`, so one string comparison
 * covers which callbacks ran, how often and in what order. The button is 100 by 50: (10, 10) lies
 * on it and (500, 500) far outside.
 */
#include "core/resources/Resources.h"
#include "engine/animation/tween/Tween.h"
#include "support/ToolkitTest.h"
#include "toolkit/clips/ClipImage.h"
#include "toolkit/text/CustomTextInput.h"

namespace rollgrave::test {
namespace {

using namespace toolkit;

class ClipTest : public ToolkitTest {
protected:
    ClipTest() {
        addSymbol("button", symbol({box()}, "button"));
        button = stage().addChild(makeClip("button"))->as<ButtonClipOver>();
        button->setOnOverCallback([this] { heard += "over "; });
        button->setOnDownCallback([this](ClipCommon&) { heard += "down "; });
        // A null touch is noted as "gone": that is what a pointer leaving after a mere hover and a
        // disposal during a press give, while lifting the finger gives "out".
        button->setOnOutCallback([this](ClipCommon&, const Touch* touch) { heard += touch ? "out " : "gone "; });
        button->setOnLongClickCallback([this] { heard += "long "; });
        button->onClick([this] { heard += "click "; });
    }

    Display& display = Display::current();
    std::shared_ptr<ButtonClipOver> button;
    std::string heard;
};

TEST_F(ClipTest, ClickFiresWhereverTheFingerLifts) {
    display.pointerDown({10, 10});
    // Still too short for a long press. The second after the release shows that no long press is
    // left waiting.
    host.run(0.9);
    display.pointerMove({500, 500});
    display.pointerUp({500, 500});
    host.run(1);
    EXPECT_EQ(heard, "over down out click ");
}

TEST_F(ClipTest, LongPressFiresOnceAndStillClicks) {
    display.pointerDown({10, 10});
    host.run(2.5);
    EXPECT_EQ(heard, "over down long ");
    display.pointerUp({10, 10});
    // Only the beginning is compared, so what the pointer resting on the button adds after the
    // click is left open.
    EXPECT_THAT(heard, testing::StartsWith("over down long out click "));
}

TEST_F(ClipTest, HoverShowsTheHandUntilThePointerLeaves) {
    display.pointerMove({10, 10});
    EXPECT_EQ(display.cursor(), Cursor::Button);
    display.pointerMove({500, 500});
    EXPECT_EQ(display.cursor(), Cursor::Auto);
    EXPECT_EQ(heard, "over gone ");
}

TEST_F(ClipTest, DisposalEndsThePressAndTheTweens) {
    // The tween would have moved x to 100 within the two seconds below, so an x of 0 shows that it
    // ended with the disposal.
    tween(button, 1).x(100);
    display.pointerDown({10, 10});
    button->dispose();
    // A listener added after the disposal must stay silent too.
    button->onClick([this] { heard += "late "; });
    host.run(2);
    display.pointerUp({10, 10});
    EXPECT_EQ(heard, "over down gone ");
    EXPECT_EQ(button->x(), 0);
}

TEST_F(ClipTest, AButtonMayDisposeItselfAndIsThenFreed) {
    // The listener holds the button that holds the listener. Unless disposal drops the listener,
    // this circle keeps the button alive for good.
    button->onClick([self = button] { self->removeFromParent(true); });
    const std::weak_ptr<Clip> watched = button;
    // Takes the fixture's own reference away. The temporary keeps the button alive until `tap`
    // returns, although the click disposes it in between.
    tap(*std::exchange(button, nullptr));
    display.pointerMove({500, 500});
    host.run(0.1);
    EXPECT_TRUE(watched.expired());
}

/// Adds to a tally that outlives it, through callbacks that it hands out.
class Tally final : public ClipCommon {
public:
    using ClipCommon::guarded;
    void add(int step, const std::string& why) { *tally += step + static_cast<int>(why.size()); }
    void addOne() { *tally += 1; }

    int* tally = nullptr;
};

TEST_F(ClipTest, AGuardedCallbackDoesNothingOnceItsClipIsDisposedOrGone) {
    int tally = 0;
    auto kept = create<Tally>();
    auto gone = create<Tally>();
    kept->tally = gone->tally = &tally;
    const auto keptAdd = kept->guarded(&Tally::add);
    const auto keptAddOne = kept->guarded(&Tally::addOne);
    const auto goneAdd = gone->guarded(&Tally::add);
    // 2 plus the two letters of "ab" gives 4, and the next call makes it 5.
    keptAdd(2, "ab");
    keptAddOne();
    ASSERT_EQ(tally, 5);

    kept->dispose();
    gone->dispose();
    gone.reset();
    // Still held, and disposed: nothing runs. Freed: nothing touches it, as the address sanitizer sees.
    keptAdd(2, "ab");
    keptAddOne();
    goneAdd(2, "ab");
    EXPECT_EQ(tally, 5);
}

TEST_F(ClipTest, SquashRunsOnceAndRestoresTheScale) {
    button->setScale(2);
    tap(*button);
    host.run(0.07);
    EXPECT_LT(button->scaleY(), 1.9);
    // A second touch in the middle of the squash must not take the flattened height for the normal
    // one, or the scale would not return to 2.
    ButtonClipOver::onSomeTouch(*button);
    host.run(0.4);
    EXPECT_EQ(button->scaleX(), 2);
    EXPECT_EQ(button->scaleY(), 2);

    // Tapped while growing, it must still reach its full size.
    tween(button, 0.2).scale(4);
    host.run(0.05);
    // The tap comes a quarter of the way through the growth. Restoring the scale of that moment
    // would leave the button short of 4.
    tap(*button);
    host.run(1);
    EXPECT_EQ(button->scaleY(), 4);

    // A fade or a slide leaves the scale to the squash.
    tween(button, 1).alpha(0.5).x(40);
    tap(*button);
    host.run(0.07);
    EXPECT_LT(button->scaleY(), 3.8);
    host.run(1);
    EXPECT_EQ(button->scaleY(), 4);
    EXPECT_EQ(button->x(), 40);
}

TEST_F(ClipTest, LockingHidesOrGreys) {
    button->lock();
    EXPECT_FALSE(button->visible());
    button->unlock();
    // Unlike `lock`, disabling keeps the button in view, greyed by a filter, and taps on it call
    // nothing.
    button->setEnabled(false);
    EXPECT_TRUE(button->visible() && button->filter());
    tap(*button);
    EXPECT_EQ(heard, "");
    button->setEnabled(true);
    tap(*button);
    EXPECT_THAT(heard, testing::HasSubstr("click"));
    EXPECT_FALSE(button->filter());
}

TEST_F(ClipTest, HitRectangleReplacesTheChildren) {
    button->setHitRect(10, 10, 10, 10);
    // The four tens widen the 100 by 50 button to the range from -10 to 110 across and -10 to 60
    // down. The near corner belongs to it, the far corner does not.
    EXPECT_EQ(button->hitTest({-10, -10}), button.get());
    EXPECT_EQ(button->hitTest({110, 60}), nullptr);
    button->setHitDelta({200, 0, 10, 10});
    // The new rectangle begins at x 200 and is joined with the clip's own, so 150 is hit although
    // it lies between the two.
    EXPECT_EQ(button->hitTest({150, 5}), button.get());
    button->setNeedHitRectangleUnion(false);
    // Without the union even a point on the visible picture misses.
    EXPECT_EQ(button->hitTest({50, 5}), nullptr);
}

TEST_F(ClipTest, ImageIsHitOnItsOpaquePixels) {
    Bitmap bitmap = Bitmap::filled(4, 1, WHITE, 0);
    bitmap.setPixel(3, 0, WHITE);
    const TexturePtr atlas = Texture::fromBitmap(bitmap);
    core::Resources::require().getAssetManager().addTexture("atlas", atlas);
    // The region takes the right half of the atlas: its pixel 0 is the atlas's transparent pixel
    // 2, its pixel 1 the opaque pixel 3. Looking up the mask without the region's offset would
    // give wrong hits.
    const auto image = stage().addChild(create<ClipImage>(Texture::fromRegion(atlas, {2, 0, 2, 1})));
    image->setOnClickCallback([this] { heard += "image "; });

    EXPECT_FALSE(image->hitTest({0.5, 0.5}));
    // The centre is at x 1, where the opaque pixel begins.
    tap(*image);
    EXPECT_EQ(heard, "image ");
    image->setPixelMaskAvailable(false);
    EXPECT_TRUE(image->hitTest({0.5, 0.5}));
    image->setAlpha(0);
    EXPECT_FALSE(image->hitTest({1.5, 0.5}));
}

TEST_F(ClipTest, TextInputSwapsWithItsPrototypeWhileFocused) {
    addSymbol("form", symbol({textItem("email")}));
    const ClipPtr form = stage().addChild(makeClip("form"));
    ClipText& shown = form->text("email");
    // The callback empties the input, so the typed "me" replaces the hint and is not added to it.
    const auto input = create<CustomTextInput>(shown, false, [](CustomTextInput& self) { self.setText(""); });
    input->setText("hint");
    EXPECT_EQ(shown.text(), "hint");

    tap(shown);
    EXPECT_EQ(std::pair(shown.alpha(), input->alpha()), std::pair(0.0, 1.0));
    display.typeText("me");
    // Deactivating the app takes the focus away, which swaps the two back and carries the typed
    // text over.
    runtime().setActive(false);
    EXPECT_EQ(std::pair(shown.alpha(), input->alpha()), std::pair(1.0, 0.0));
    EXPECT_EQ(shown.text(), "me");
}

} // namespace
} // namespace rollgrave::test
