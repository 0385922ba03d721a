/*
 * Reaches the browser's console by calling into the hosting page; without a page bridge the probe
 * answers false and lines are dropped.
 */
#include "app/ports/PageConsole.h"

#include "social/adapter/PageBridge.h"

namespace rollgrave::app {

bool PageConsole::hasConsole() {
    // Some old browsers report console.log as an object, so both types count.
    constexpr std::string_view PROBE =
        "typeof window.console == 'object' && /^(function|object)$/.test(typeof console.log)";
    auto* page = port<social::PageBridge>();
    return page && page->call("eval", Value::array({PROBE})).truthy();
}

void PageConsole::logToConsole(const std::string& line) {
    if (auto* page = port<social::PageBridge>()) {
        page->call("console.log", Value::array({line}));
    }
}

} // namespace rollgrave::app
