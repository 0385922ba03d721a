/*
 * Defines the events sent over the game's bus, told apart by the text of their type. Player
 * changes can carry any object as payload, screen changes take the plain `Event` constructors, and
 * an orientation change has one fixed type and brings the new orientation along.
 */
#pragma once

#include "engine/runtime/Event.h"

// The events of the bus, `Game::getInstance()`.
namespace rollgrave::core {

/// Something about the player changed. Game objects travel as the payload.
class UserDataEvent : public Event {
public:
    // `Game::onLoad` sends this one without a payload, so a listener must cope with an empty
    // `std::any`.
    static constexpr std::string_view UPDATED = "user data updated";
    static constexpr std::string_view UPDATE_USER_NAME_AND_AVATAR = "update user name and avatar";
    static constexpr std::string_view ITEM_BOUGHT = "item bought";
    static constexpr std::string_view QUEST_FINISH = "quest_finish";
    static constexpr std::string_view QUEST_LOSE = "quest_lose";
    static constexpr std::string_view ABILITY_CURRENT_CHANGE = "ability current change";
    // Not the same event as `GameEvent::UPDATE_OFFERS`: the texts differ, so a listener added for
    // one does not hear the other.
    static constexpr std::string_view UPDATE_OFFERS = "update offers";
    static constexpr std::string_view UPDATE_ADS = "update ads";
    static constexpr std::string_view LEVELUP = "levelup";
    static constexpr std::string_view CHANGE_ACTIVE_BALL = "change_active_ball";
    static constexpr std::string_view RELOGIN = "relogin";

    // `std::any` gives its content back only under the exact type stored, so sender and listener
    // must agree on that type for each event.
    explicit UserDataEvent(std::string_view type, std::any payload = {}) : Event(type) {
        setPayload(std::move(payload));
    }
};

/// The screen changed, or something on it.
class GameEvent : public Event {
public:
    static constexpr std::string_view TO_AREA = "GameEvent.TO_AREA";
    static constexpr std::string_view TO_OFFER_LEVELS = "GameEvent.TO_OFFER_LEVELS";
    static constexpr std::string_view TO_GAME = "GameEvent.TO_GAME";
    static constexpr std::string_view UPDATE_USER_LEVEL = "GameEvent.UPDATE_USER_LEVEL";
    static constexpr std::string_view UPDATE_FRIENDS_PANEL = "GameEvent.UPDATE_FRIENDS_PANEL";
    static constexpr std::string_view ON_BOOST_USED = "GameEvent.ON_BOOST_USED";
    static constexpr std::string_view UPDATE_OFFERS = "GameEvent.UPDATE_OFFERS";
    static constexpr std::string_view UPDATE_REQUESTS = "GameEvent.UPDATE_REQUESTS";

    using Event::Event;
};

namespace Orientation {
// `Game` compares these by their text and keeps views of them, which is sound because literals
// last for the whole program.
constexpr std::string_view PORTRAIT = "portrait";
constexpr std::string_view LANDSCAPE = "landscape";
} // namespace Orientation

/// The device was turned.
class OrientationEvent : public Event {
public:
    static constexpr std::string_view CHANGE = "Orientation change";

    // Keeps a view, not a copy: the text passed in must outlive the event, as the two constants
    // above do.
    explicit OrientationEvent(std::string_view orientation) : Event(CHANGE), orientation_(orientation) {}

    std::string_view getOrientation() const { return orientation_; }

private:
    std::string_view orientation_;
};

} // namespace rollgrave::core
