/*
 * Registers a context menu item that offers the run's log as a text file; the text is read when
 * the item is chosen, so it holds what was recorded up to then.
 */
#include "core/log/LogsController.h"

#include "core/log/GlobalSettings.h"
#include "core/ports/BrowserPort.h"
#include "core/util/DeviceTime.h"

#include <fmt/format.h>

namespace rollgrave::core {
namespace {

void offerLogFile() {
    // tm_year counts from 1900, so 125 gives 2025.
    constexpr int FIRST_YEAR = 1900;
    const std::tm now = DeviceTime::local();
    const std::string name = fmt::format("{}_{}_{}_{}_{}_{}_logs.txt", now.tm_wday, now.tm_mon,
                                         FIRST_YEAR + now.tm_year, now.tm_hour, now.tm_min, now.tm_sec);
    BrowserPort::get().offerFile(name, GlobalSettings::get().log);
}

} // namespace

LogsController::LogsController() {
    scope_.own(BrowserPort::get().showOnlyMenuItem("Copy logs", offerLogFile));
}

} // namespace rollgrave::core
