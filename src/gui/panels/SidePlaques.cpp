#include "gui/panels/SidePlaques.h"

#include "core/Game.h"
#include "core/GameEvents.h"
#include "engine/display/Stage.h"
#include "gameplay/field/GameContainer.h"
#include "gameplay/level/FieldGeometry.h"
#include "gui/hud/HudContainer.h"
#include "gui/hud/Layout.h"

#include <array>

namespace rollgrave::gui {
namespace {

/// Canvas px of stone around what a stone frames, at the size that the canvas has upright.
constexpr double COLUMN_MARGIN = 34;
constexpr double PANEL_MARGIN = 30;
constexpr double BUTTON_MARGIN = 30;
/// How far a board that hangs in a corner reaches past the screen's edges, out of sight with its outer corners.
constexpr double HANGING = 80;

/// The stones of what stands in the HUD layer.
constexpr std::array<std::string_view, 3> HUD_STONES{"stars", "shop", "corner"};

Rect unite(const Rect& one, const Rect& other) {
    return one.isEmpty() ? other : other.isEmpty() ? one : one.united(other);
}

/// Stage px: what the parts of that name within `top` that are in sight cover; empty if none is.
Rect drawnParts(const Container& top, std::string_view name) {
    Rect covered;
    for (const DisplayObjectPtr& child : top.children()) {
        if (!child->visible()) {
            continue;
        }
        if (child->name() == name) {
            covered = unite(covered, child->getBounds(nullptr));
        } else if (const auto inner = child->as<Container>()) {
            covered = unite(covered, drawnParts(*inner, name));
        }
    }
    return covered;
}

} // namespace

void SidePlaques::fill() {
    setTouchable(false);
    // The field is laid out before the HUD turns to the level's buttons.
    scope().listen(core::Game::getInstance(), core::GameEvent::TO_GAME, [this] { layOut(); });
    scope().listen(core::Game::getStage(), Stage::ENTER_FRAME, [this] { followHud(); });
}

void SidePlaques::followHud() const {
    // The stones of the HUD's buttons and of the panel in the HUD layer come and go with the HUD, as a window opens
    // and closes.
    const double shown = hud_.visible() ? hud_.alpha() : 0;
    for (const std::string_view stone : HUD_STONES) {
        content().part(stone).setAlpha(shown);
    }
}

void SidePlaques::layOut() {
    setVisible(Layout::turned());
    if (!Layout::turned()) {
        return;
    }
    // One unit of the stones is as large as one of the canvas upright, whatever the field's scale.
    const double fieldScale = field_.areaOnStage().width / gameplay::FIELD_WIDTH;
    setScale(Layout::uprightCanvasScale() / fieldScale);
    setPosition(0, 0);

    // The column holds the boost slots and, during a volley, the move buttons in their place: the stone stays as the
    // one gives way to the other. A level without boosts has no stone there.
    const auto drawnButtons = [](const LevelPanel& panel) {
        Rect covered;
        for (const DisplayObjectPtr& part : panel.content().children()) {
            if (part->visible() && part->name() != "btn_balls_for_ad") {
                covered = unite(covered, part->getBounds(nullptr));
            }
        }
        return covered;
    };
    Rect column = drawnButtons(*column_.front());
    for (const LevelPanel* panel : column_) {
        column = column.isEmpty() ? column : unite(column, drawnButtons(*panel));
    }
    frame("column", column, COLUMN_MARGIN);
    frame("stars", left_ ? left_->content().getBounds(nullptr) : Rect{}, PANEL_MARGIN);
    // The boards in the top corners hang from the top edge, or from the banner: on the left the balls button's, on the
    // right the one of the pause button with the sound badge.
    frame("shop", drawnParts(hud_, "btn_ball"), BUTTON_MARGIN, true);
    frame("corner", unite(drawnParts(hud_, "btn_close"), drawnParts(hud_, "sound_badge")), BUTTON_MARGIN, true);
}

void SidePlaques::frame(std::string_view stone, const Rect& framed, double margin, bool hangs) {
    DisplayObject& part = content().part(stone);
    part.setVisible(!framed.isEmpty());
    if (framed.isEmpty()) {
        return;
    }
    const Point from = content().globalToLocal({framed.x, framed.y});
    const Point to = content().globalToLocal({framed.right(), framed.bottom()});
    Rect wanted = Rect::fromEdges(from.x - margin, from.y - margin, to.x + margin, to.y + margin);
    if (hangs) {
        // Up past the top, and past the side that it stands by, so that only its inner corner shows.
        const Point corner = content().globalToLocal({0, Layout::bannerHeight()});
        const Point far = content().globalToLocal({double(core::Game::width()), 0});
        const bool byLeft = framed.center().x < core::Game::width() / 2.0;
        wanted = Rect::fromEdges(byLeft ? std::min(wanted.x, corner.x - HANGING) : wanted.x, corner.y - HANGING,
                                 byLeft ? wanted.right() : std::max(wanted.right(), far.x + HANGING), wanted.bottom());
    }
    part.setWidth(wanted.width);
    part.setHeight(wanted.height);
    const Rect drawn = part.getBounds(&content());
    part.setPosition(part.x() + wanted.x - drawn.x, part.y() + wanted.y - drawn.y);
}

} // namespace rollgrave::gui
