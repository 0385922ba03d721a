#pragma once

#include "core/input/IInfoPrinter.h"
#include "core/input/IKeyboardDraggable.h"
#include "engine/display/Stage.h"

#include <list>

namespace rollgrave::core {

/// Takes the stage's key presses: hands the back key to the mobile services, and other keys to their listeners.
class KeyboardController {
public:
    /// The printer and the stage must outlive the controller.
    KeyboardController(IInfoPrinter& printer, Stage& stage);

    void free();

    /// Cancel the handle to remove the listener.
    Handle addKeyListener(KeyCode key, std::function<void(KeyCode)> function);

    /// Only in a build with the parameter "testButtons". Remove the object before it goes.
    void addTestDraggable(IKeyboardDraggable& object, const KeyboardDragScheme& scheme = DEFAULT_SCHEME);
    void removeTestDraggable(const IKeyboardDraggable& object);

private:
    struct KeyListener final : Task {
        KeyCode key{};
        std::function<void(KeyCode)> function;
    };

    struct TestObject {
        IKeyboardDraggable* object = nullptr;
        Scope keys;
    };

    void onKeyDown(KeyboardEvent& event);
    void claimIfOurs(KeyboardEvent& event) const;
    void printLines() const;

    IInfoPrinter& printer_;
    Stage& stage_;
    std::vector<std::shared_ptr<KeyListener>> listeners_;
    std::list<TestObject> testObjects_;
    Scope scope_;
};

} // namespace rollgrave::core
