/*
 * Turns a kind id and a count into an object of the class that plays it. The lookups share one
 * switch and differ in what they attach: a field object gets its type and field, a detached one
 * its type alone, a transient one keeps its field but loses its type. Traps have their own maker
 * outside that switch, so code that takes any id has to ask both, as getPicture does.
 */
#include "gameplay/objects/GameObjectFactory.h"

#include "core/log/Log.h"
#include "gameplay/field/GameContainer.h"
#include "gameplay/objects/GameObjectTrap.h"
#include "gameplay/objects/Obstacles.h"
#include "gameplay/objects/pickups/Collectibles.h"
#include "gameplay/objects/pickups/Deflectors.h"
#include "gameplay/objects/pickups/GameObjectBomb.h"
#include "gameplay/objects/zombies/GameObjectLockerRectProtected.h"
#include "gameplay/objects/zombies/GameObjectRotatableRocket.h"
#include "gameplay/objects/zombies/Generators.h"
#include "gameplay/objects/zombies/GiftLockers.h"
#include "gameplay/objects/zombies/PlainLockers.h"

namespace rollgrave::gameplay {

// The object comes back with neither type nor field set; the callers add them. A new kind needs a
// case here, or it falls through to the null at the end.
GameObjectPtr GameObjectFactory::construct(const ObjectKind& kind, int count, const GameContainer* field) {
    using enum GameObjectType;
    using Turnstile = GameObjectTurnstile;
    switch (kind.type) {
    case LOCKER_MOVABLE:
    case LOCKER_MOVABLE_21:
    case LOCKER_MOVABLE_12:
    case LOCKER_MOVABLE_22: return create<GameObjectLockerRect>(count, kind.width, kind.height);
    case LOCKER_NOT_MOVABLE:
        // Without a field the level does not count as a bonus level, so a detached object is built
        // as for an ordinary one.
        return create<GameObjectLockerNotMovable>(count, field && field->getStats().isBonusLevel());
    case TRIANGLE_TYPE_1: return create<GameObjectLockerTriangle>(count, 1);
    case TRIANGLE_TYPE_2: return create<GameObjectLockerTriangle>(count, 2);
    case TRIANGLE_TYPE_3: return create<GameObjectLockerTriangle>(count, 3);
    case TRIANGLE_TYPE_4: return create<GameObjectLockerTriangle>(count, 4);
    case LOCKER_CIRCLE: return create<GameObjectLockerCircle>(count);
    case LOCKER_RHOMB: return create<GameObjectLockerRhomb>(count);
    case LOCKER_HEXAGON: return create<GameObjectLockerHexagon>(count);
    case MOVABLE_PROTECTED_CLOSE: return create<GameObjectLockerRectProtected>(false, count);
    case MOVABLE_PROTECTED_OPEN: return create<GameObjectLockerRectProtected>(true, count);
    case LOCKER_RECT_BALLS_BONUS: return create<GameObjectLockerRectBallsBonus>(count);
    case PRIZE_INGAME: return create<GameObjectPrizeIngame>();
    case LOCKER_BOMB_9: return create<GameObjectLockerBomb9>(count);
    case LOCKER_BOMB_HORIZONTAL: return create<GameObjectLockerLineBomb>(count, Axis::Horizontal);
    case LOCKER_BOMB_VERTICAL: return create<GameObjectLockerLineBomb>(count, Axis::Vertical);
    case ROTATABLE_ROCKET: return create<GameObjectRotatableRocket>(count);
    case ROCKET_GENERATOR: return create<GameObjectRocketGenerator>(count);
    case FREEZE_GENERATOR: return create<GameObjectFreezeGenerator>(count);
    case HORIZONTAL_BOMB: return create<GameObjectBomb>(Axis::Horizontal);
    case VERTICAL_BOMB: return create<GameObjectBomb>(Axis::Vertical);
    case BONUS_BALLS: return create<GameObjectBallBonus>(count);
    case KEY_INGAME: return create<GameObjectKeyIngame>();
    case TICKET_INGAME: return create<GameObjectTicketIngame>();
    case UPPER: return create<GameObjectUpper>();
    case PORTAL_IN: return create<GameObjectPortal>(GameObjectPortal::IN);
    case PORTAL_OUT: return create<GameObjectPortal>(GameObjectPortal::OUT);
    case UNREMOVABLE_RECT: return create<GameObjectUnremovableRect>();
    case TURNSTILE_11_2_C:
    // Both sizes share a case because kind.width carries the size: a width of 2 puts the blades on
    // a block of 2 by 2 cells.
    case TURNSTILE_22_2_C: return create<Turnstile>(Turnstile::CLOCKWISE, 2, kind.width);
    case TURNSTILE_11_2_CC:
    case TURNSTILE_22_2_CC: return create<Turnstile>(Turnstile::COUNTERCLOCKWISE, 2, kind.width);
    case TURNSTILE_11_4_C:
    case TURNSTILE_22_4_C: return create<Turnstile>(Turnstile::CLOCKWISE, 4, kind.width);
    case TURNSTILE_11_4_CC:
    case TURNSTILE_22_4_CC: return create<Turnstile>(Turnstile::COUNTERCLOCKWISE, 4, kind.width);
    case EMPTY:
    case TRAP_12:
    case TRAP_21:
    case TRAP_22:
    case TICKET_INGAME_MOVABLE: break;
    }
    return nullptr;
}

GameObjectPtr GameObjectFactory::getObject(int id, int count) const {
    const ObjectKind* kind = ObjectKinds::getById(id);
    const GameObjectPtr object = kind ? construct(*kind, count, &field_) : nullptr;
    if (object) {
        object->setType(kind->type);
        object->setContainer(field_);
    } else if (id != 0 && !isTrap(id)) {
        // An id of no kind is a fault of the level; a kind that leaves its cell empty is none.
        core::writeLogLine(kind ? core::LogLevel::Info : core::LogLevel::Error,
                           {"Undefined object " + std::to_string(id)});
    }
    return object;
}

// With no field set, field() has nothing to refer to, which is why hits and placing are barred;
// countMagnification allows for it and gives 1.
GameObjectPtr GameObjectFactory::getDetachedObject(int id, int count) {
    const ObjectKind* kind = ObjectKinds::getById(id);
    const GameObjectPtr object = kind ? construct(*kind, count, nullptr) : nullptr;
    if (object) {
        object->setType(kind->type);
    }
    return object;
}

bool GameObjectFactory::isTrap(int id) {
    const ObjectKind* kind = ObjectKinds::getById(id);
    return kind && kind->role == ObjectKind::Role::Trap;
}

std::shared_ptr<GameObjectTrap> GameObjectFactory::getTrap(int id, int count) {
    if (!isTrap(id)) {
        return nullptr;
    }
    const ObjectKind& kind = *ObjectKinds::getById(id);
    // The count serves as the trap's percent, not as hit points: 120 gives the merged zombie 120
    // percent of the sum, and 0 picks the default.
    return create<GameObjectTrap>(kind.width, kind.height, count);
}

GameObjectPtr GameObjectFactory::getTransientObject(GameObjectType type) const {
    GameObjectPtr object = getObject(type, 0);
    // Clearing the type that getObject set makes getSaveEntry return an empty entry. The type
    // passed in has to be one that construct builds, as the result is used without a null test.
    object->setType(std::nullopt);
    return object;
}

GameObjectFactory::Picture GameObjectFactory::getPicture(int id, int count) const {
    // Traps are tried first, because getObject gives null for them. A trap is itself a clip, so it
    // goes out whole and has no label.
    if (auto trap = getTrap(id, count)) {
        return {std::move(trap)};
    }
    const GameObjectPtr object = getObject(id, count);
    if (!object) {
        return {};
    }
    object->ensureBuilt();
    Picture picture{create<toolkit::Clip>(), object->asLocker() ? object->asLocker()->getText() : nullptr};
    // Only the art goes into the new clip, not the object with its hit handling. The offset keeps
    // the clip's origin on the anchor cell's centre: a 2 by 2 turnstile's art lies HALF_TILE off
    // it on both axes.
    picture.clip->addChild(object->getContent())->setPosition(object->originOffset());
    // Comes last, after the label and the art have been taken from the object.
    object->dispose();
    return picture;
}

} // namespace rollgrave::gameplay
