#pragma once

#include <string>

namespace rollgrave::core {

/// Copies the log to the browser's console, where there is one.
class ConsoleLogger {
public:
    static void log(const std::string& line);
    static void setActive(bool active);

private:
    bool isAvailable();

    bool active_ = true;
    bool available_ = false; ///< Only a yes is remembered: a page may get its console later.
};

} // namespace rollgrave::core
