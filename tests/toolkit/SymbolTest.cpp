/*
 * Checks how symbol descriptions become display trees, and the tools that then work on such trees.
 * The fixture stores three symbols nested in each other: "window" holds "slot" as `item_0`, which
 * holds "button" as `btn` between two pictures, so a dotted path such as "item_0.btn.text" goes
 * through every level. Tests add their own symbols before making clips from them. Faults are
 * checked twice where it matters, by the exception's text and by the problems the host has noted.
 */
#include "support/ToolkitTest.h"
#include "toolkit/clips/ClipImage.h"
#include "toolkit/symbols/SpriteCreator.h"
#include "toolkit/tree/SpriteUtils.h"

namespace rollgrave::test {
namespace {

using namespace toolkit;
using testing::ElementsAre;
using testing::HasSubstr;

class SymbolTest : public ToolkitTest {
protected:
    SymbolTest() {
        addSymbol("button", symbol({box(), textItem("text")}, "button"));
        // `btn` is the middle child, at index 1 and position (40, 10).
        addSymbol("slot", symbol({box("icon"), placed("button", "btn", {40, 10}), box("top")}));
        addSymbol("window", symbol({placed("slot", "item_0")}));
    }

    static Value at(double x, double y) { return placed("", "", {x, y})["matrix"]; }
    static auto failsWith(const char* text) { return testing::ThrowsMessage<std::runtime_error>(HasSubstr(text)); }
};

TEST_F(SymbolTest, PartsAreReachedByPathAndMistakesAreExplained) {
    const ClipPtr window = makeClip("window");
    window->setText("item_0.btn.text", 5);
    EXPECT_EQ(window->button("item_0.btn").text("text").text(), "5");
    // The icon is a plain picture and not a clip, so `find` gives nothing, and asking for a part
    // below it is no error.
    EXPECT_FALSE(window->find("item_0.icon"));
    EXPECT_FALSE(window->has("item_0.icon.deeper"));

    // The message names the parts of the deepest level reached, `item_0`, in alphabetical order.
    EXPECT_THAT([&] { window->clip("item_0.buy"); },
                failsWith(R"(symbol "window" has no part "item_0.buy"; there are: btn, icon, top)"));
    EXPECT_THAT([&] { window->clip("item_1.btn"); }, failsWith(R"(no part "item_1")"));
    EXPECT_THAT([&] { window->text("item_0.btn"); }, failsWith("is a ButtonClipOver, not a ClipText"));
}

TEST_F(SymbolTest, NamesAndAlphaComeFromThePlacingItem) {
    addSymbol("odd", symbol({placed("slot", "twin").set("alpha", 0), box("twin"), box("x"),
                             symbol({}).set("name", "inline").set("alpha", 0), Value::object({{"type", "video"}})}));
    const ClipPtr odd = makeClip("odd");
    // Five items give four children, as the item of unknown type "video" is skipped.
    EXPECT_EQ(odd->numChildren(), 4);
    // Two items are called "twin", and the name leads to the placed slot, whose alpha is 0.
    EXPECT_EQ(odd->clip("twin").alpha(), 0);
    EXPECT_FALSE(odd->has("x"));
    EXPECT_EQ(odd->clip("inline").toString(), "object");
    // The alpha written on a symbol described in place is ignored. Only an item that places a
    // stored symbol sets it.
    EXPECT_EQ(odd->clip("inline").alpha(), 1);

    // From now on a request for "odd" is answered with "button".
    SpriteCreator::setChanged({{"odd", "button"}});
    EXPECT_TRUE(makeClip("odd")->as<ButtonClipOver>());
    EXPECT_FALSE(makeDisplayObject("slot", true)->as<Clip>());
}

TEST_F(SymbolTest, TextsGrowByTheirMarginAndTakeTheLastEffect) {
    const auto glow = [](double strength) {
        return Value::object({{"type", "GlowFilter"}, {"strength", strength}, {"blurX", 5}});
    };
    Value data = textItem("t").set("width", 100.7).set("matrix", at(10.5, 20)).set("lineSpacing", 6);
    data.set("isMultiline", false).set("filters", Value::array({glow(5), glow(5.5)}));

    const auto field = SpriteCreator::getTextField(data);
    // The width 100.7 is cut to 100, then a margin of 2 is added on each side: x 10.5 - 2 = 8.5
    // and width 100 + 4 = 104.
    EXPECT_EQ(field->bounds(), (Rect{8.5, 18, 104, 34}));
    EXPECT_EQ(field->style().mode, DistanceFieldStyle::Mode::Outline);
    EXPECT_EQ(field->style().reach, 0.25);
    // A single line has no use for the line spacing of 6, so the leading stays 0.
    EXPECT_TRUE(field->autoScale() && !field->wordWrap() && field->format().leading == 0);

    SpriteCreator::settings().IS_DTF = false;
    const auto plain = SpriteCreator::getTextField(data);
    // Without distance fields there is no margin, x is rounded from 10.5 to 11, and the glow
    // becomes a filter.
    EXPECT_EQ(plain->bounds(), (Rect{11, 20, 100, 30}));
    EXPECT_TRUE(plain->filter());
}

TEST_F(SymbolTest, GridsAndMeshes) {
    const Value tiled = box().set("type", "bitmap_tiled").set("matrix", at(100, 50));
    const Value grid = Value::object({{"x", 10}, {"y", 10}, {"width", 80}, {"height", 30}});
    addSymbol("panel", symbol({box()}, "scale9").set("rect", grid));
    addSymbol("floor", symbol({box(), placed("slot", "", {0, 200}), placed("panel", "", {300, 0})}));
    addSymbol("scene", symbol({tiled, placed("floor", "mesh_floor"), placed("panel", "panel")}));

    const ClipPtr scene = makeClip("scene");
    EXPECT_DOUBLE_EQ(scene->getChildAt(0)->bounds().right(), 110);
    EXPECT_EQ(scene->get<ClipImage>("panel").scale9Grid(), (Rect{10, 10, 80, 30}));
    // The panel at x 300 ends at 400. The button inside the slot starts at 200 + 10 and is 50
    // high, which gives 260.
    EXPECT_EQ(scene->get<MeshBatch>("mesh_floor").bounds(), (Rect{0, 0, 400, 260}));
    // A scale-9 symbol is an image and not a clip, so `makeClip` gives null.
    EXPECT_FALSE(makeClip("panel"));
}

TEST_F(SymbolTest, MissingContentIsReported) {
    addSymbol("holed", symbol({placed("ghost", "a").set("type", "animation"), box("b").set("path", "gone")}));
    addSymbol("broken", symbol({placed("lost", "a")}));
    // A missing animation or picture only costs its own content, while a missing symbol, as in
    // "broken", makes the whole clip fail.
    EXPECT_EQ(makeClip("holed")->numChildren(), 1);
    EXPECT_THAT([] { makeClip("broken"); }, failsWith("lost not found!"));
    EXPECT_THAT([] { makeClip("none"); }, failsWith("no data for clip none"));
    // `clipData` is the quiet way to ask: "optional" does not appear among the problems below.
    EXPECT_FALSE(clipData("optional"));
    EXPECT_THAT(host.takeProblems(),
                ElementsAre(HasSubstr("anim ghost not found"), HasSubstr("ghost"), HasSubstr("gone"), HasSubstr("lost"),
                            HasSubstr("no data for clip none"), HasSubstr("none")));
}

TEST_F(SymbolTest, ASymbolThatContainsItselfFails) {
    // With two references to itself the number of clips would double at each level, so the
    // recursion has to be caught early.
    addSymbol("loop", symbol({placed("loop", "a"), placed("loop", "b")}));
    addSymbol("meshed", symbol({placed("loop", "mesh_loop")}));
    EXPECT_THAT([] { makeClip("loop"); }, failsWith("contains itself"));
    EXPECT_THAT([] { makeClip("meshed"); }, failsWith("contains itself"));
    // The failures before must leave nothing behind that stops a sound symbol from being built.
    EXPECT_TRUE(makeClip("window"));
}

TEST_F(SymbolTest, ReplaceClipKeepsDepthPositionAndName) {
    const ClipPtr window = makeClip("window");
    // Holds the old part beyond its replacement, so that its disposal can be checked.
    const DisplayObjectPtr old = window->part("item_0.btn").shared_from_this();
    const ClipPtr fresh = SpriteUtils::replaceClip(*window, "item_0.btn", create<Clip>());
    EXPECT_EQ(&window->clip("item_0.btn"), fresh.get());
    EXPECT_EQ(window->clip("item_0").getChildIndex(*fresh), 1);
    EXPECT_EQ(fresh->position(), (Point{40, 10}));
    EXPECT_TRUE(old->isDisposed());
    // A path that leads nowhere gives null here and does not throw.
    EXPECT_FALSE(SpriteUtils::replaceClip(*window, "absent", create<Clip>()));
}

TEST_F(SymbolTest, PlaceholdersAreFilledByTheirNames) {
    addArmature(armature("owl_dance", {"idle"}));
    addSymbol("empty", symbol({}));
    // The names carry the orders. "anim_owl_dance_d" is replaced by the animation itself, which
    // keeps the position and takes no touches. The two names with a leading "$" keep their clip
    // and get the content as its first child, the second of them at 50 percent. "top_mask" becomes
    // the mask of "top".
    addSymbol("page", symbol({placed("empty", "anim_owl_dance_d", {7, 0}), placed("slot", "$anim_owl_dance"),
                              placed("empty", "$clip_button$scale_50"), box("top"), box("top_mask")}));
    const ClipPtr page = makeClip("page");
    SpriteUtils::applyAnims(*page);
    SpriteUtils::applyAnimsNew(*page);
    SpriteUtils::loadClips(*page);
    SpriteUtils::applyMask(page->part("top"));

    const ClipAnimPtr owl = page->getChildAt(0)->as<ClipAnim>();
    ASSERT_TRUE(owl);
    EXPECT_TRUE(owl->x() == 7 && !owl->touchable());
    EXPECT_TRUE(page->clip("$anim_owl_dance").getChildAt(0)->as<ClipAnim>());
    EXPECT_EQ(page->clip("$clip_button$scale_50").getChildAt(0)->scale(), 0.5);
    EXPECT_TRUE(page->part("top_mask").isMask());
}

TEST_F(SymbolTest, TextsLiftedToTheTopStayInPlace) {
    const ClipPtr window = stage().addChild(makeClip("window"));
    // The text lies under a doubled parent, so a plain move to the window would halve its size.
    // The lift has to carry the scale and position over.
    window->clip("item_0").setScale(2);
    const auto field = SpriteUtils::getTextField(*window, "item_0.btn.text");
    const Rect before = SpriteUtils::getRectangleFromDisplayObject(field);
    SpriteUtils::moveTextFieldsOnTop(*window);
    EXPECT_EQ(window->children().back(), field);
    EXPECT_EQ(field->bounds(), before);
    EXPECT_EQ(SpriteUtils::getAllChildrens(*window).size(), 4);

    SpriteUtils::alignCenterWidth(*window);
    // 1080 is the width of the stage.
    EXPECT_EQ(window->x(), (1080 - window->width()) / 2);
    // The picture has the button's own width, 100, without the doubling by its parent.
    EXPECT_EQ(getBitmap(window->part("item_0.btn").shared_from_this())->width(), 100);
}

} // namespace
} // namespace rollgrave::test
