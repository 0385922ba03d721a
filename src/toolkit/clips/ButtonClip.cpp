#include "toolkit/clips/ButtonClip.h"

#include "core/Game.h"
#include "core/sound/SoundController.h"
#include "engine/animation/tween/Timeline.h"
#include "engine/runtime/Runtime.h"

namespace rollgrave::toolkit {
namespace {

constexpr double SQUASH_STEP_SECONDS = 0.075;
constexpr Point SQUASH_STEPS[] = {{1.02, 0.9}, {0.9, 1.05}, {1.02, 0.9}, {1, 1}};

/// An entry counts only while its timeline runs, which ends with the node at the latest.
struct RunningSquashes : std::map<const DisplayObject*, Handle> {};

} // namespace

void ButtonClipOver::onSomeTouch(DisplayObject& node) {
    auto& running = runState<RunningSquashes>();
    std::erase_if(running, [](const auto& entry) { return !entry.second.isLive(); });
    if (running.contains(&node)) {
        return;
    }
    Timeline& squash = timeline(node.scope());
    for (const Point step : SQUASH_STEPS) {
        squash.append(node, SQUASH_STEP_SECONDS).scaleX(node.scaleX() * step.x).scaleY(node.scaleY() * step.y);
    }
    running[&node] = squash;
}

void ButtonClipOver::lock(bool isFilter, bool lockTouch) {
    if (isFilter) {
        setFilter(LOCK_FILTER());
        setButtonMode(false);
    } else {
        setVisible(false);
    }
    if (lockTouch) {
        setTouchable(false);
    }
}

void ButtonClipOver::unlock() {
    setVisible(true);
    removeFilter();
    setButtonMode(true);
    setTouchable(true);
}

void ButtonClipOver::setLock(bool locked, bool isFilter, bool lockTouch) {
    if (locked) {
        lock(isFilter, lockTouch);
    } else {
        unlock();
    }
}

void ButtonClipOver::onUp(const Touch* touch) {
    // A button that is still popping in would be left at the size it had when it was tapped; a fade or a slide
    // leaves its scale alone.
    if (needTouchAnimation_ && !isTweeningScale(this)) {
        onSomeTouch(*this);
    }
    if (touchState() == State::STATE_DOWN) {
        ButtonClip::onUp(touch);
        if (core::Game::hasSoundController()) {
            core::Game::getSoundController().playClick();
        }
    }
}

} // namespace rollgrave::toolkit
