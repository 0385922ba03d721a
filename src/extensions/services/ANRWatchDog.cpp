#include "extensions/services/ANRWatchDog.h"

#include "core/log/Redactor.h"

namespace rollgrave::extensions::anr {

ANRWatchDog::ANRWatchDog(SingletonKey) {
    if (isSupported()) {
        open(EXTENSION_ID);
        if (!hasContext()) {
            throw std::runtime_error("Can't find " + std::string(EXTENSION_ID));
        }
    }
}

void ANRWatchDog::init(int timeoutInterval, bool vibrate) {
    if (hasContext() && !inited_) {
        call("ANRWatchDog_new", {timeoutInterval, vibrate});
        inited_ = true;
    }
}

void ANRWatchDog::setURL(std::string_view url) const {
    if (inited_) {
        call("ANRWatchDog_set_url", {url});
    }
}

void ANRWatchDog::log(std::string_view line) const {
    if (inited_) {
        call("ANRWatchDog_log", {core::redact(line)});
    }
}

} // namespace rollgrave::extensions::anr
