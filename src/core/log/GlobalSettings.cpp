#include "core/log/GlobalSettings.h"

#include "engine/runtime/Runtime.h"

namespace rollgrave::core {

GlobalSettings& GlobalSettings::get() {
    return runState<GlobalSettings>();
}

void GlobalSettings::aneLog(const std::string& line) const {
    try {
        if (nativeSink_) {
            nativeSink_(line);
        }
    } catch (const std::exception&) {
        // Logging this failure would only raise it again.
    }
}

} // namespace rollgrave::core
