/*
 * Checks how rotatable windows lay out their content when the canvas is resized or turned, and
 * that their texts, buttons and money panels keep working meanwhile. Two small windows supply the
 * content: one with a purse in its corner, one with a tall panel above a button. The fixture
 * stands in for the surroundings that report the banner's height and for the calls that open other
 * windows, so tests set banner before a resize or turn and read opened after taps.
 */
#include "core/Game.h"
#include "engine/display/Quad.h"
#include "gui/framework/WindowSurroundings.h"
#include "gui/widgets/TextButton.h"
#include "gui/windows/common/InfoWindow.h"
#include "model/ports/Windows.h"
#include "model/user/UserData.h"
#include "support/WindowTest.h"

namespace rollgrave::test {
namespace {

using namespace gui;

// A window with a close button and both money panels, put together from separate symbols. The
// panels are registered under the part names that the tests look for.
class PurseWindow final : public CommonWindowRotatable {
public:
    static auto of() { return shown(create<PurseWindow>()); }
    std::string_view getClassName() const override { return "PurseWindow"; }

private:
    toolkit::ClipPtr getContent() override {
        const toolkit::ClipPtr content = toolkit::makeClip("common_window");
        content->setPart("money_panel", content->addChild(toolkit::makeClip("item_money")));
        content->setPart("tickets_panel", content->addChild(toolkit::makeClip("item_boost")));
        for (const char* panel : {"money_panel", "tickets_panel"}) {
            // The symbols call their text "count", so the same object is registered again as
            // "money", the name by which the tests read and tap it.
            content->clip(panel).setPart("money", content->clip(panel).part("count").shared_from_this());
        }
        return content;
    }
};

/// A tall panel with a button below it, as most windows are drawn.
class PanelWindow final : public CommonWindowRotatable {
public:
    static auto of() { return shown(create<PanelWindow>()); }
    std::string_view getClassName() const override { return "PanelWindow"; }

private:
    toolkit::ClipPtr getContent() override {
        const auto content = create<toolkit::Clip>();
        // Upright, the panel covers y from -1100 to 500 and the button from 700 to 900, so 200
        // units lie between them.
        for (const auto& [name, box] :
             {std::pair{"panel", Rect{-500, -1100, 1000, 1600}}, std::pair{"btn_ok", Rect{-300, 700, 600, 200}}}) {
            const auto part = content->addChild(create<Quad>(box.width, box.height));
            content->setPart(name, part);
            part->setPosition(box.x, box.y);
        }
        return content;
    }
};

// Stands in for the game around the windows. Calls to open the bank or the tickets window are
// appended to opened, so a test can check both which were made and in what order.
class RotatableWindowTest : public WindowTest, public WindowSurroundings, public model::Windows {
protected:
    RotatableWindowTest() {
        // Kept as a function for the base class to run, so the ports are not provided at this
        // point.
        providePorts = [this] {
            providePort<WindowSurroundings>(*this);
            providePort<model::Windows>(*this);
        };
    }

    int getTopBannerHeight() const override { return banner; }
    void showTicketsWindow() override { opened += "tickets "; }
    Hide showBank(bool) override {
        opened += "bank ";
        return {};
    }

    int banner = 0;
    std::string opened;
};

TEST_F(RotatableWindowTest, FitsBelowTheBannerAndPinsItsCorners) {
    Display::current().resize(650, 1300);
    const toolkit::Clip& content = PurseWindow::of()->content();
    // The content is designed for 1300 by 2550, and the smaller ratio wins: 650 / 1300 = 0.5
    // against 1300 / 2550 = 0.51. The origin is the middle of the canvas.
    EXPECT_EQ(content.transformationMatrix(), (Matrix{0.5, 0, 0, 0.5, 325, 650}));
    // In content units the right edge is at 325 / 0.5 = 650 and the top at -1300, so the button
    // sits 105 in from both.
    EXPECT_EQ(content.part("btn_close").position(), (Point{545, -1195}));
    EXPECT_EQ(content.part("money_panel").position(), (Point{-620, -1270}));
    EXPECT_EQ(content.part("tickets_panel").position(), (Point{-582, -1140}));

    banner = 125;
    Display::current().resize(1000, 1400);
    // The banner leaves 1400 - 125 = 1275 of height, and 1275 / 2550 = 0.5. The middle of what is
    // left is 125 + 1275 / 2 = 762.5.
    EXPECT_EQ(content.transformationMatrix(), (Matrix{0.5, 0, 0, 0.5, 500, 762.5}));
    // Still 105 from the corner: 1000 - 105 across, and -1275 + 105 down from the banner's lower
    // edge.
    EXPECT_EQ(content.part("btn_close").position(), (Point{895, -1170}));
}

TEST_F(RotatableWindowTest, TurnedTheDrawingStaysWholeAndTheCornersKeepTheirSize) {
    for (const bool panel : {false, true}) {
        SCOPED_TRACE(panel ? "panel" : "purse");
        const std::shared_ptr<CommonWindowRotatable> window =
            panel ? std::shared_ptr<CommonWindowRotatable>(PanelWindow::of()) : PurseWindow::of();
        host.run(1);
        const auto closeButton = [&] { return window->content().part("btn_close").getBounds(nullptr); };
        // Measured before the turn, to compare with below. The panel window has no close button,
        // so nothing is measured there.
        const Rect upright = panel ? Rect{} : closeButton();
        banner = 60;
        rotate();

        // At most as large as the canvas on its side allows, and wholly below the banner.
        const Rect visible = Rect::fromEdges(0, banner, core::Game::width(), core::Game::height());
        // On its side the design is 2550 by 1300, the upright sides swapped.
        EXPECT_LE(window->content().scale(), std::min(visible.width / 2550, visible.height / 1300) + 1e-9);
        for (const DisplayObjectPtr& part : window->content().children()) {
            if (part.get() == window->content().find<DisplayObject>("money_panel") ||
                part.get() == window->content().find<DisplayObject>("tickets_panel")) {
                continue; // Pinned to the corner by their origin.
            }
            const Rect drawn = part->getBounds(nullptr);
            EXPECT_GE(drawn.x, visible.x - 0.01) << part->name();
            EXPECT_GE(drawn.y, visible.y - 0.01) << part->name();
            EXPECT_LE(drawn.right(), visible.right() + 0.01) << part->name();
            EXPECT_LE(drawn.bottom(), visible.bottom() + 0.01) << part->name();
        }
        if (!panel) {
            // The content's scale changes with the turn, yet the close button must keep its size
            // on screen to within a tenth.
            EXPECT_NEAR(closeButton().width, upright.width, upright.width / 10);
        }
        // The first child covers the whole stage, the strip under the banner included.
        EXPECT_EQ(window->getChildAt(0)->bounds(), core::Game::getStage().area());
        // The window must be gone and the canvas upright again with no banner before the next pass
        // takes its measurements.
        window->hide();
        host.run(1);
        rotate();
        banner = 0;
    }
}

TEST_F(RotatableWindowTest, TurnedAPanelAndTheButtonsBelowItStandSideBySide) {
    const auto window = PanelWindow::of();
    host.run(1);
    rotate();
    const auto bounds = [&](std::string_view name) { return window->content().part(name).getBounds(nullptr); };
    EXPECT_GT(bounds("btn_ok").x, bounds("panel").right());
    EXPECT_NEAR(bounds("btn_ok").center().y, bounds("panel").center().y, 0.01);
    // Drawn as on the upright canvas, the panel would be shown far smaller.
    EXPECT_GT(bounds("panel").height, core::Game::height() * 1600 / 2550 * 1.25);

    // A part that the window moves itself is arranged from where the window put it.
    window->content().part("btn_ok").setY(701);
    Display::current().resize(core::Game::width() + 2, core::Game::height());
    EXPECT_NEAR(bounds("btn_ok").center().y, bounds("panel").center().y, 0.01);

    rotate();
    // Turned back, the button must return below the panel and not keep its place beside it.
    EXPECT_GT(bounds("btn_ok").y, bounds("panel").bottom());
}

TEST_F(RotatableWindowTest, PanelsStayAliveThroughATurnUntilTheWindowHides) {
    const auto window = PurseWindow::of();
    host.run(1);
    rotate();
    // Giving the difference brings the balance to exactly 777, whatever the user starts with.
    give("Money1", 777 - core::Game::getUser().getMoney());
    give("Ticket", 12);
    host.run(1); // The money counts up.
    EXPECT_EQ(window->content().text("money_panel.money").text(), "777");
    EXPECT_EQ(window->content().text("tickets_panel.money").text(), "12");
    tap(window->content().part("money_panel.icon"));
    tap(window->content().part("tickets_panel.money"));
    EXPECT_EQ(opened, "bank tickets ");

    tap(window->content().part("btn_close"));
    // No time is run after the tap, so the panel must stop following the money as soon as the
    // window starts to hide.
    give("Money1", 5);
    EXPECT_EQ(window->content().text("money_panel.money").text(), "777");
}

TEST_F(RotatableWindowTest, AMessageKeepsItsTextsAndButtonsThroughTurns) {
    const auto yes = create<TextButton>(CommonButtonType::GREEN, "Yes", nullptr);
    const auto no = create<TextButton>(CommonButtonType::RED, "No", nullptr);
    const auto window = InfoWindow::of("Title", "Text", InfoWindow::GREEN, {yes, no}, false);
    no->onClick(window->hider());
    // The turn falls in the middle of the opening animation, so the layout has to hold for buttons
    // that have not reached their full size.
    host.run(0.2); // The buttons have not popped in yet.
    rotate();
    host.run(1);
    EXPECT_EQ(yes->y(), 480);
    // Turned, the buttons are stacked, each below the one before with a gap of 60.
    EXPECT_EQ(no->y(), 480 + yes->height() + 60);
    rotate();

    EXPECT_EQ(window->content().text("text").text(), "Text");
    EXPECT_EQ(window->content().text("title").color(), 0xFFFFFF);
    // Of the three backs only the one for the chosen colour may show, also after two turns.
    EXPECT_TRUE(window->content().part("back_green").visible());
    EXPECT_FALSE(window->content().part("back_red").visible());
    EXPECT_FALSE(window->content().part("back_common").visible());
    EXPECT_FALSE(window->content().part("btn_close").visible());
    tap(*no);
    host.run(0.3);
    EXPECT_TRUE(layer().isEmpty());
}

TEST_F(RotatableWindowTest, ClosedWindowsLeaveNothingBehind) {
    std::vector<std::weak_ptr<DisplayObject>> nodes;
    for (int i = 0; i < 100; ++i) {
        const auto ok = create<TextButton>(CommonButtonType::ORANGE, "OK", nullptr);
        const auto window = InfoWindow::of("Title", "Text", InfoWindow::COMMON, {ok});
        // The callback holds the window and the window holds the button, a ring of shared
        // pointers. Closing has to break it, or none of the three nodes below would ever expire.
        ok->onClick([window] { window->hide(); });
        nodes.insert(nodes.end(), {window, ok, window->content().weak_from_this()});
        host.run(0.7);
        tap(*ok);
        host.run(0.3);
    }
    // Moves the pointer off the last button and runs a frame before counting, so that hovering
    // does not enter into the result.
    Display::current().pointerMove({0, 0});
    host.step();
    // Counts the nodes that have not expired. None of the 300 may be left.
    EXPECT_EQ(std::ranges::count(nodes, false, &std::weak_ptr<DisplayObject>::expired), 0);
}

} // namespace
} // namespace rollgrave::test
