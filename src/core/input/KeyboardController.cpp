/*
 * Listens to key events on the stage and passes each press to the live listeners of its key. A
 * press is claimed first, then runs the listeners in the order they were added, and prints the
 * test objects' lines if one of them ran. Test objects take the same path: addTestDraggable
 * registers five ordinary key listeners for each and keeps their handles beside it.
 */
#include "core/input/KeyboardController.h"

#include "core/ports/MobilePort.h"
#include "core/settings/BuildSettings.h"

#include <algorithm>

namespace rollgrave::core {
namespace {

bool isBackKey(KeyCode key) {
    return key == KeyCode::Back || key == KeyCode::Escape;
}

} // namespace

KeyboardController::KeyboardController(IInfoPrinter& printer, Stage& stage) : printer_(printer), stage_(stage) {
    scope_.listen(stage, KeyboardEvent::KEY_DOWN, [this](Event& event) { onKeyDown(KeyboardEvent::from(event)); });
    scope_.listen(stage, KeyboardEvent::KEY_UP, [this](Event& event) { claimIfOurs(KeyboardEvent::from(event)); });
}

void KeyboardController::free() {
    scope_.clear();
    testObjects_.clear();
    listeners_.clear();
}

Handle KeyboardController::addKeyListener(KeyCode key, std::function<void(KeyCode)> function) {
    const auto listener = listeners_.emplace_back(std::make_shared<KeyListener>());
    listener->key = key;
    listener->function = std::move(function);
    return Handle(listener);
}

void KeyboardController::addTestDraggable(IKeyboardDraggable& object, const KeyboardDragScheme& scheme) {
    const bool allowed = BuildSettings::current().getExtensions().mobileParams["testButtons"].truthy();
    // The same object, compared by address, is added once; a second call, even with another
    // scheme, changes nothing.
    if (!allowed || std::ranges::count(testObjects_, &object, &TestObject::object) > 0) {
        return;
    }
    TestObject& added = testObjects_.emplace_back();
    added.object = &object;
    for (const auto& [key, handler] : {std::pair(scheme.upKey, &IKeyboardDraggable::onUpClick),
                                       std::pair(scheme.downKey, &IKeyboardDraggable::onDownClick),
                                       std::pair(scheme.leftKey, &IKeyboardDraggable::onLeftClick),
                                       std::pair(scheme.rightKey, &IKeyboardDraggable::onRightClick),
                                       std::pair(scheme.enterKey, &IKeyboardDraggable::onEnterClick)}) {
        added.keys.own(addKeyListener(key, std::bind_front(handler, &object)));
    }
    printLines();
}

void KeyboardController::removeTestDraggable(const IKeyboardDraggable& object) {
    testObjects_.remove_if([&](const TestObject& candidate) { return candidate.object == &object; });
}

void KeyboardController::onKeyDown(KeyboardEvent& event) {
    // Claimed before the listeners run, since one of them may cancel itself and the key would no
    // longer look wanted.
    claimIfOurs(event);
    if (isBackKey(event.key()) && BUILD_MOBILE() && stage_.touchable()) {
        MobilePort::get().clickBackButton();
    }
    // Cancelled listeners are swept out here and not in the loop below, where erasing would shift
    // the indices.
    std::erase_if(listeners_, [](const auto& listener) { return !listener->isLive(); });
    bool heard = false;
    // By index, because a listener may add others, which join this pass.
    for (std::size_t index = 0; index < listeners_.size(); ++index) {
        // The copied pointer keeps the listener alive while it runs, even if its call makes the
        // vector grow or clears it. Liveness is asked again because an earlier listener may have
        // cancelled this one.
        if (const auto listener = listeners_[index]; listener->isLive() && listener->key == event.key()) {
            listener->function(event.key());
            heard = true;
        }
    }
    if (heard) {
        printLines();
    }
}

// Runs for releases as well as presses, so the default action is stopped at both.
void KeyboardController::claimIfOurs(KeyboardEvent& event) const {
    const auto wantsKey = [&](const auto& listener) { return listener->isLive() && listener->key == event.key(); };
    if (isBackKey(event.key()) || std::ranges::any_of(listeners_, wantsKey)) {
        event.preventDefault();
    }
}

void KeyboardController::printLines() const {
    std::vector<std::string> lines;
    for (const TestObject& entry : testObjects_) {
        lines.push_back(entry.object->getInfoString());
    }
    // With no test objects the printer is not called, so ordinary keys print nothing.
    if (!lines.empty()) {
        printer_.printInfo(lines);
    }
}

} // namespace rollgrave::core
