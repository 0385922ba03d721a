/*
 * Answers which windows are open by reading the layer's children afresh at each call, and closes
 * windows or switches the HUD by the answer. The queries share one list that runs from the top
 * down.
 */
#include "gui/framework/WindowContainer.h"

#include "core/Game.h"
#include "gui/framework/WindowSurroundings.h"

namespace rollgrave::gui {

std::shared_ptr<WindowContainer> WindowContainer::current() {
    return runState<std::weak_ptr<WindowContainer>>().lock();
}

void WindowContainer::init() {
    // A newer layer takes the place of an older one. The weak pointer keeps no layer alive, so
    // `current` gives null once it is destroyed.
    runState<std::weak_ptr<WindowContainer>>() = as<WindowContainer>();
}

std::vector<CommonWindowPtr> WindowContainer::windows() const {
    std::vector<CommonWindowPtr> found;
    for (const DisplayObjectPtr& child : children() | std::views::reverse) {
        if (CommonWindowPtr window = child->as<CommonWindow>(); window && !window->isBusyOverlay()) {
            found.push_back(std::move(window));
        }
    }
    return found;
}

bool WindowContainer::isEmpty(const CommonWindow* excludeWindow) const {
    // With nothing open this holds for any argument. The default null equals no window, so then a
    // single open one makes it false.
    return std::ranges::all_of(windows(), [=](const CommonWindowPtr& window) { return window.get() == excludeWindow; });
}

CommonWindow* WindowContainer::getTopWindow() const {
    const auto open = windows();
    return open.empty() ? nullptr : open.front().get();
}

bool WindowContainer::isBlurWindowOnStage() const {
    return std::ranges::any_of(windows(), &CommonWindow::isNeedBlur);
}

int WindowContainer::getWindowIndexById(std::string_view id) const {
    const auto open = windows();
    // Searched backwards, the list gives the lowest match. The index counts all children: with a
    // busy overlay, A and B from the bottom up, A has index 1.
    const auto found = std::ranges::find(open.rbegin(), open.rend(), id, &CommonWindow::getId);
    return found == open.rend() ? -1 : getChildIndex(**found);
}

CommonWindow* WindowContainer::getWindowById(std::string_view id) const {
    const auto open = windows();
    const auto found = std::ranges::find(open, id, &CommonWindow::getId);
    return found == open.end() ? nullptr : found->get();
}

void WindowContainer::updateHud(const CommonWindow* excludeWindow) const {
    if (isEmpty(excludeWindow)) {
        WindowSurroundings::get().showHud();
    } else {
        WindowSurroundings::get().hideHud();
    }
}

Promise WindowContainer::whenAllClose() {
    if (isEmpty()) {
        return Promise::resolved(true);
    }
    const Deferred closed;
    scope().listenOnce(core::Game::getInstance(), CommonWindowEvent::HIDE_ALL, [closed] { closed.resolve(true); });
    return closed.promise();
}

void WindowContainer::closeAll() {
    // The list is a copy that shares ownership, so a window leaving the layer as it hides neither
    // upsets the loop nor dies within it.
    std::ranges::for_each(windows(), &CommonWindow::hide);
}

void WindowContainer::close() {
    if (CommonWindow* top = getTopWindow()) {
        top->hide();
    }
}

} // namespace rollgrave::gui
