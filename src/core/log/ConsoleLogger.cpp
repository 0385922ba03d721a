#include "core/log/ConsoleLogger.h"

#include "core/ports/BrowserPort.h"

namespace rollgrave::core {

void ConsoleLogger::log(const std::string& line) {
    if (auto& logger = runState<ConsoleLogger>(); logger.active_ && logger.isAvailable()) {
        BrowserPort::get().logToConsole(line);
    }
}

void ConsoleLogger::setActive(bool active) {
    runState<ConsoleLogger>().active_ = active;
}

bool ConsoleLogger::isAvailable() {
    try {
        available_ = available_ || BrowserPort::get().hasConsole();
    } catch (const std::exception&) {
        // A page that may not be asked has no console for us.
    }
    return available_;
}

} // namespace rollgrave::core
