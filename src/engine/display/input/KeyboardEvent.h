#pragma once

#include "engine/runtime/Event.h"

namespace rollgrave::inline engine {

/// Key codes. Letters and digits have the code of their capital ASCII character: `KeyCode{'A'}`.
enum class KeyCode : int {
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Shift = 16,
    Control = 17,
    Alt = 18,
    Escape = 27,
    Space = 32,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Delete = 46,
    Backquote = 192,
    Back = 0x1000, ///< the phone's back key
};

/// A key went down or up. Typed characters come separately, as `Display::TEXT_INPUT`.
class KeyboardEvent final : public Event {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";
    static constexpr std::string_view KEY_UP = "keyUp";

    struct Modifiers {
        bool control = false;
        bool shift = false;
        bool alt = false;
    };

    KeyboardEvent(std::string_view type, KeyCode key) : KeyboardEvent(type, key, Modifiers()) {}
    KeyboardEvent(std::string_view type, KeyCode key, Modifiers modifiers)
        : Event(type), key_(key), modifiers_(modifiers) {}

    /// For listeners of the two types above.
    static KeyboardEvent& from(Event& event) { return dynamic_cast<KeyboardEvent&>(event); }

    KeyCode key() const { return key_; }
    int keyCode() const { return static_cast<int>(key_); }
    const Modifiers& modifiers() const { return modifiers_; }

private:
    KeyCode key_;
    Modifiers modifiers_;
};

} // namespace rollgrave::inline engine
