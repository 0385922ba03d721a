#pragma once

#include "engine/display/input/KeyboardEvent.h"

namespace rollgrave::core {

/// A test object that a developer moves with the keyboard.
class IKeyboardDraggable {
public:
    virtual ~IKeyboardDraggable() = default;

    virtual void onUpClick(KeyCode key) = 0;
    virtual void onDownClick(KeyCode key) = 0;
    virtual void onLeftClick(KeyCode key) = 0;
    virtual void onRightClick(KeyCode key) = 0;
    virtual void onEnterClick(KeyCode key) = 0;
    /// A line that describes the object as it is now.
    virtual std::string getInfoString() const = 0;
};

/// The keys that move one test object.
struct KeyboardDragScheme {
    KeyCode upKey;
    KeyCode downKey;
    KeyCode leftKey;
    KeyCode rightKey;
    KeyCode enterKey;
};

constexpr KeyboardDragScheme DEFAULT_SCHEME{KeyCode::Up, KeyCode::Down, KeyCode::Left, KeyCode::Right, KeyCode::Enter};
constexpr KeyboardDragScheme WASDSPACE_SCHEME{KeyCode{'W'}, KeyCode{'S'}, KeyCode{'A'}, KeyCode{'D'}, KeyCode::Space};

} // namespace rollgrave::core
