/*
 * Fits a window's content into the visible area below the top banner, for an upright or a turned
 * stage, and keeps its money and ticket panels up to date. Each resize picks the canvas, scales
 * and centres the content, then sizes the corner parts separately and pins them to the edges. A
 * new content must have its layout state reset before the base class sets it up, because that
 * already runs the first layout.
 */
#include "gui/framework/CommonWindowRotatable.h"

#include "core/Game.h"
#include "gui/drops/DropContainer.h"
#include "gui/framework/WindowSurroundings.h"
#include "model/controllers/BankController.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"

namespace rollgrave::gui {
namespace {

using core::Game;

constexpr Point WINDOW_CANVAS{1300, 2550};
/// A turned device lays the canvas on its side.
constexpr Point TURNED_CANVAS{2550, 1300};
/// What a turned window keeps free around its drawing, as a share of the visible area.
constexpr double TURNED_MARGIN = 0.03;
constexpr std::string_view CORNER_PARTS[] = {"btn_close", "money_panel", "tickets_panel"};

// From their corners of the visible area, in the content's units.
constexpr Point CLOSE_BUTTON_INSET{-105, 105};
constexpr Point MONEY_PANEL_INSET{30, 30};
constexpr Point TICKETS_PANEL_INSET{68, 30};
constexpr Point PANEL_STEP{0, 130};

WindowSetup unmeasured(WindowSetup setup) {
    // Replaces whatever sizes the caller gave. As they are not 0, measuring leaves them alone.
    setup.params = CommonWindowParameters::rotatedDefault();
    return setup;
}

const model::Item* ticketItem() {
    return Game::getStaticData().getItems().getTicket();
}

} // namespace

CommonWindowRotatable::CommonWindowRotatable(WindowSetup setup) : CommonWindow(unmeasured(std::move(setup))) {}

std::string_view CommonWindowRotatable::orientation() {
    return Game::orientation();
}

toolkit::ClipPtr CommonWindowRotatable::makeContent(std::string_view upright, std::string_view turned) {
    // A square stage counts as turned, here as in onStageResize. The choice is remembered because
    // an upright drawing on a turned stage has to be arranged differently.
    drawnTurned_ = Game::width() >= Game::height();
    return toolkit::makeClip(drawnTurned_ ? turned : upright);
}

void CommonWindowRotatable::init() {
    CommonWindow::init();
    for (const std::string_view change : {core::UserDataEvent::UPDATED, DropContainer::DROP_NEW}) {
        scope().listen(Game::getInstance(), change, [this] {
            if (!isHiding()) {
                updateUserData();
            }
        });
    }
}

void CommonWindowRotatable::setUpContent() {
    // The parts of a new content have the scale they were drawn with, so the factor applied to
    // them starts at 1 again.
    cornerScale_ = 1;
    money_ = {};
    turnedLayout_ = {};
    checkMoneyPanel();
    CommonWindow::setUpContent();
    updateUserData();
}

void CommonWindowRotatable::checkMoneyPanel() {
    if (toolkit::Clip* money = content().find("money_panel")) {
        money->onClick([] { Game::getBankController().showBank(); });
    }
    if (toolkit::Clip* tickets = content().find("tickets_panel")) {
        tickets->clip("icon").addChild(ticketItem()->getIcon(1, true));
        tickets->onClick([] { WindowSurroundings::get().showTicketsWindow(); });
    }
}

void CommonWindowRotatable::updateUserData() {
    if (content().has("money_panel")) {
        money_.show(content(), "money_panel.money", Game::getUser().getMoney());
    }
    if (content().has("tickets_panel")) {
        content().setText("tickets_panel.money", Game::getUser().getItems().getCount(ticketItem()));
    }
}

void CommonWindowRotatable::onStageResize() {
    using namespace core::Orientation;
    const std::string_view turnedTo = Game::width() >= Game::height() ? LANDSCAPE : PORTRAIT;
    // The new orientation is stored before the hook runs, so a layout started from within the hook
    // sees no change and does not call it again.
    if (std::exchange(orientation_, turnedTo) != turnedTo) {
        onChangeOrientation();
    }
    const Rect visible =
        Rect::fromEdges(0, WindowSurroundings::get().getTopBannerHeight(), Game::width(), Game::height());
    const Point canvas = orientation_ == LANDSCAPE ? TURNED_CANVAS : WINDOW_CANVAS;
    // The tighter side decides: 650 by 1530 on the upright canvas gives the smaller of 0.5 and
    // 0.6.
    const double canvasScale = std::min(visible.width / canvas.x, visible.height / canvas.y);
    const double scale = orientation_ == LANDSCAPE ? std::min(canvasScale, turnedFit(visible)) : canvasScale;
    content().setScale(scale);
    content().setPosition(visible.center());
    // Undoes the extra shrinking of a turned content for the corner parts: with a canvas scale of
    // 0.5 and a content scale of 0.4 they get 1.25, and so appear at 0.5.
    setCornerScale(canvasScale / scale);
    // Half the visible size in the content's units, as its origin lies in the centre: 1000 wide at
    // a scale of 0.4 gives 1250.
    pinToCorners(Point{visible.width, visible.height} / (2 * scale));
    CommonWindow::onStageResize();
}

double CommonWindowRotatable::turnedFit(const Rect& visible) {
    // Leaves 0.94 of each side.
    const Point room = Point{visible.width, visible.height} * (1 - 2 * TURNED_MARGIN);
    std::vector<std::string_view> skipped(std::begin(CORNER_PARTS), std::end(CORNER_PARTS));
    const std::span<const std::string_view> pinned = pinnedParts();
    skipped.insert(skipped.end(), pinned.begin(), pinned.end());
    turnedReach_ = turnedLayout_.arrange(content(), skipped, room, !drawnTurned_);
    // The reach is counted from the centre to one side, hence the doubling: a room of 940 and a
    // reach of 1000 allow 0.47.
    return std::min(room.x / (2 * turnedReach_.x), room.y / (2 * turnedReach_.y));
}

void CommonWindowRotatable::setCornerScale(double scale) {
    for (const std::string_view name : CORNER_PARTS) {
        if (auto* part = content().find<DisplayObject>(name)) {
            // Dividing by the former factor keeps repeated layouts from adding up: a part drawn at
            // 0.8 goes to 1 under 1.25, and back to 0.8 under 1.
            part->setScale(part->scale() * scale / cornerScale_);
        }
    }
    cornerScale_ = scale;
}

void CommonWindowRotatable::pinToCorners(Point corner) const {
    const auto pin = [this](std::string_view name, Point from, Point inset) {
        if (auto* part = content().find<DisplayObject>(name)) {
            part->setPosition(from + inset * cornerScale_);
        }
    };
    pin("btn_close", Point{corner.x, -corner.y}, CLOSE_BUTTON_INSET);
    pin("money_panel", -corner, MONEY_PANEL_INSET);
    // Tickets stand 130 lower when there is a money panel above them, at 160 instead of 30 before
    // the corner scale.
    pin("tickets_panel", -corner, TICKETS_PANEL_INSET + (content().has("money_panel") ? PANEL_STEP : Point{}));
}

} // namespace rollgrave::gui
