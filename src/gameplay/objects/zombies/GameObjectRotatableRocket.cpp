/*
 * Turns the rocket on a zombie by a quarter at the turn end, and at its death picks the objects
 * ahead as targets and lets the rocket fly off over them. Both heading and headingAngle derive
 * from quarterTurns_, which keeps the drawn direction and the cleared cells in agreement. The base
 * class's die calls getAffected first and showBlast after it.
 */
#include "gameplay/objects/zombies/GameObjectRotatableRocket.h"

#include "engine/animation/tween/Tween.h"
#include "gameplay/field/CombinationFinderHelper.h"
#include "gameplay/field/GameContainer.h"
#include "toolkit/Lookups.h"

#include <array>

namespace rollgrave::gameplay {
namespace {

// Indexed by quarterTurns_, so the order must stay clockwise, with y growing downwards: index 1 is
// one cell down and is drawn at 90 degrees.
constexpr std::array<Cell, 4> ROCKET_HEADINGS{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
/// Coordinates that are well off the screen, to either side.
constexpr Point ROCKET_RANGE{FIELD_WIDTH + 500, FIELD_HEIGHT + 500};

} // namespace

GameObjectRotatableRocket::GameObjectRotatableRocket(int count)
    : GameObjectLockerBombRect(count), quarterTurns_(runtime().random().integer(0, 3)) {}

Cell GameObjectRotatableRocket::heading() const {
    return ROCKET_HEADINGS[static_cast<std::size_t>(quarterTurns_)];
}

toolkit::ClipPtr GameObjectRotatableRocket::createContent() {
    const auto back = standingArt("sf_rocket_back");
    rocket_ = toolkit::makeAnimNoCache("sf_rocket", 1, "idle");
    if (back && rocket_) {
        // The bone places the holder, which leaves the rocket's own rotation to us.
        auto holder = create<toolkit::Clip>();
        holder->addChild(rocket_)->setRotation(headingAngle());
        back->replaceBone("rocket", holder);
    }
    return back;
}

void GameObjectRotatableRocket::onMoveFinish() {
    GameObjectLockerBombRect::onMoveFinish();
    if (!isShown()) {
        return;
    }
    quarterTurns_ = (quarterTurns_ + 1) % static_cast<int>(ROCKET_HEADINGS.size());
    if (rocket_) {
        tween(scope(), rocket_, 0.5).rotation(headingAngle()).ease(Ease::BackOut);
    }
}

GameObjects GameObjectRotatableRocket::getAffected() const {
    const Cell ahead = heading();
    const Axis axis = ahead.x != 0 ? Axis::Horizontal : Axis::Vertical;
    GameObjects line = CombinationFinderHelper::getLineObjects(field(), axis, anchor());
    std::erase_if(line, [&](const GameObjectPtr& object) {
        // The sum is negative for what lies behind. With a heading of {-1, 0}, an object two cells
        // to the right gives -2 and is dropped, one three cells to the left gives 3 and stays, and
        // the rocket's own cell gives 0 and stays too.
        return (object->anchor().x - anchor().x) * ahead.x + (object->anchor().y - anchor().y) * ahead.y < 0;
    });
    return line;
}

void GameObjectRotatableRocket::showBlast(const GameObjects&) {
    // Takes the rocket out of the member, so that a later onMoveFinish does not turn it in flight.
    const auto rocket = std::exchange(rocket_, nullptr);
    if (!rocket) {
        return;
    }
    const Cell ahead = heading();
    const Point away{ahead.x != 0 ? ahead.x * ROCKET_RANGE.x : x(), ahead.y != 0 ? ahead.y * ROCKET_RANGE.y : y()};
    // As a child of the field, the rocket no longer depends on this zombie's art and can fly on
    // after its death.
    field().addChild(rocket)->setPosition(position());
    rocket->setTouchable(false);
    rocket->setRotation(headingAngle());
    tween(rocket, 1).position(away).ease(Ease::Linear).onComplete([node = rocket.get()] {
        node->removeFromParent(true);
    });
}

} // namespace rollgrave::gameplay
