/*
 * Tells the platform from the host's manufacturer text, and redacts each console line before the
 * host prints it.
 */
#include "extensions/bridge/Platform.h"

#include "core/log/Redactor.h"
#include "engine/base/Text.h"

namespace rollgrave::extensions {

bool isAndroid() {
    return contains(runtime().host().device().manufacturer, "Android");
}

bool isIOS() {
    return contains(runtime().host().device().manufacturer, "iOS");
}

void printToConsole(std::string_view line) {
    runtime().host().print(core::redact(line));
}

} // namespace rollgrave::extensions
