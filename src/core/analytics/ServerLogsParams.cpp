/*
 * Collects analytics parameters under short keys, in calls that can be chained. The public adders
 * store through `add`, which returns the same object, and `getParams` then gives the collected
 * value for sending.
 */
#include "core/analytics/ServerLogsParams.h"

#include "core/Game.h"
#include "core/analytics/LoggedWindow.h"
#include "core/ports/PlayerPort.h"
#include "core/ports/ScreensPort.h"
#include "core/util/DeviceTime.h"

#include <fmt/ranges.h>

namespace rollgrave::core {

ServerLogsParams ServerLogsParams::ofWindow(const LoggedWindow& window) {
    return ServerLogsParams().addWinToParams(window);
}

ServerLogsParams& ServerLogsParams::addWinToParams(const LoggedWindow& window) {
    return add("win", window.getClassName());
}

ServerLogsParams& ServerLogsParams::addLocalTime() {
    return add("lt", DeviceTime::timezoneOffset());
}

ServerLogsParams& ServerLogsParams::addItem(int itemId) {
    return add("it", itemId);
}

ServerLogsParams& ServerLogsParams::addItemCount(int itemId) {
    // The item's id is part of the key, so counts of several items can stand side by side: item 7
    // goes under "itcnt_7".
    return add(fmt::format("itcnt_{}", itemId), PlayerPort::get().itemCount(itemId));
}

ServerLogsParams& ServerLogsParams::addValue(std::string_view text) {
    return add("val", text);
}

ServerLogsParams& ServerLogsParams::addItems(const std::vector<int>& itemIds) {
    // Ids 3, 5 and 8 become the single text "3:5:8".
    return add("its", fmt::to_string(fmt::join(itemIds, ":")));
}

ServerLogsParams& ServerLogsParams::addBankRef() {
    // Until the game is loaded, neither the window nor the level is added.
    if (!Game::isLoaded()) {
        return *this;
    }
    // With no last window the key is left out, but the level is still added.
    if (const std::string window = Game::getLastWin(); !window.empty()) {
        add("bk_ref", window);
    }
    return add("bk_lvl", ScreensPort::get().currentLevelId());
}

ServerLogsParams& ServerLogsParams::add(Key key, Value value) {
    params_.set(key, std::move(value));
    return *this;
}

} // namespace rollgrave::core
