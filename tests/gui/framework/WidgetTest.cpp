/*
 * Checks three widgets against real symbols: the advert button that replaces a part of a clip, the
 * grid that lays items out in a box, and the common button that fits its size to its content or to
 * a slot. The fixture answers for the advert network through advertReady and counts taps in
 * clicks, and layouts are compared with numbers worked out from the sizes of the boxes.
 */
#include "core/Game.h"
#include "engine/display/Quad.h"
#include "gui/widgets/AdButton.h"
#include "gui/widgets/CommonButton.h"
#include "gui/widgets/ItemsContainer.h"
#include "model/ports/AdvertNetwork.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "support/WindowTest.h"

namespace rollgrave::test {
namespace {

using namespace gui;
using core::Game;

class WidgetTest : public WindowTest, public model::AdvertNetwork {
protected:
    WidgetTest() {
        providePorts = [this] { providePort<model::AdvertNetwork>(*this); };
    }

    // Gives the same answer for every kind of advert, so a test turns them all on or off together.
    bool isRewardAv(const model::UserAdType&) override { return advertReady; }

    bool advertReady = false;
    int clicks = 0;
};

TEST_F(WidgetTest, AdButtonFollowsTheAdvert) {
    const auto content = stage().addChild(create<toolkit::Clip>());
    content->setPart("btn_ad", content->addChild(toolkit::makeClip("btn_green")));
    content->part("btn_ad").setPosition(500, 400);
    // Taken before the part is replaced, to show later that the button fills the same place.
    const Rect place = content->localBounds();
    const model::UserAdType& kind = model::UserAdType::GET_MONEY;
    EXPECT_FALSE(AdButton::of(*content, "absent", kind));

    AdButton* button = AdButton::of(*content, "btn_ad", kind);
    EXPECT_FALSE(button->visible());
    // A second call for the same part must return the button already there. With a condition that
    // holds, it stays visible without an advert but is drawn through a filter.
    EXPECT_EQ(AdButton::of(*content, "btn_ad", kind, [] { return true; }), button);
    EXPECT_TRUE(button->visible() && button->filter());
    EXPECT_EQ(content->localBounds(), place);
    content->setText("btn_ad.text", "+5");
    content->clip("btn_ad").onClick([this] { ++clicks; });
    tap(*button);
    // A handler set through the part's old name still gets the tap, filter or not.
    EXPECT_EQ(clicks, 1);

    advertReady = true;
    // The button is not told about advertReady directly. The filter must be gone once the user's
    // adverts change.
    Game::getUser().getAds().update(Value::object({{kind.getId(), 3}}));
    EXPECT_FALSE(button->filter());
}

TEST_F(WidgetTest, ItemGridCentresItsRowsAndFitsItsBox) {
    // Cells are 155 by 205, and last is the final item's offset from the box's middle before
    // scaling. Five items make rows of three and two, so the last is half a cell right and half a
    // cell down. Three in one row fill 465, and 930 / 465 = 2. In the last case the third item
    // does not fit one row of two and goes to the first column of a row below, while the scale
    // stays that of the single row.
    const struct {
        int count, rows, cols;
        Point last;
        double scale;
    } cases[] = {
        {5, 0, 0, {77.5, 102.5}, 1},
        {3, 1, 0, {155, 0}, 930 / 465.0},
        {4, 2, 3, {0, 102.5}, 1},
        {3, 1, 2, {-77.5, 205}, 2},
    };
    for (const auto& c : cases) {
        const auto placeholder = stage().addChild(create<Quad>(930, 410));
        const model::ItemList items(c.count, {Game::getStaticData().getItems().getMoneyItem(), 7});
        const auto grid = create<ItemsContainer>(items, c.rows, c.cols);
        grid->place(*placeholder);
        grid->draw();
        ASSERT_EQ(grid->itemClips().size(), c.count);
        const toolkit::Clip& last = *grid->itemClips().back();
        // The 930 by 410 box stands at the origin, so its middle is (465, 205).
        EXPECT_EQ(last.localToGlobal(), (Point{465, 205} + c.last * c.scale)) << c.count;
        EXPECT_EQ(last.text("count").text(), "x7");
        EXPECT_FALSE(placeholder->visible());
    }
    const auto empty = create<ItemsContainer>(model::ItemList{});
    empty->draw();
    EXPECT_TRUE(empty->itemClips().empty());
}

TEST_F(WidgetTest, CommonButtonFitsItsContent) {
    const auto no = stage().addChild(CommonButton::no([this] { ++clicks; }));
    EXPECT_NEAR(no->width(), 300, 1e-9);
    tap(*no);
    // A locked button must ignore taps, so the second one leaves clicks at 1.
    no->lock();
    tap(*no);
    EXPECT_EQ(clicks, 1);

    const auto wide = CommonButton::money2("A rather long caption", {});
    EXPECT_GT(wide->width(), 600);
    const auto content = create<toolkit::Clip>();
    content->setPart("slot", content->addChild(create<Quad>(250, 80)));
    // The button takes over the slot's name and place and shrinks from over 600 to the slot's 250,
    // with its content in the middle at 125.
    wide->replaceClip(*content, "slot");
    EXPECT_EQ(&content->part("slot"), wide.get());
    EXPECT_NEAR(wide->width(), 250, 1);
    EXPECT_NEAR(wide->getContent().getBounds(content.get()).center().x, 125, 3);

    const auto line = CommonButton::AddToLine({create<Quad>(30, 40), create<Quad>(10, 20)});
    // 30 for the first child and a gap of 5 give x = 35. The heights are centred on each other,
    // (40 - 20) / 2 = 10.
    EXPECT_EQ(line->getChildAt(1)->position(), (Point{35, 10}));
    EXPECT_GT(CommonButton::money2Sale("Buy", 120, 250, {})->width(), 300);
}

} // namespace
} // namespace rollgrave::test
