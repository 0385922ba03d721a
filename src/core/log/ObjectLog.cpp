/*
 * Logs the entries of a value, either as an indented tree or as its top level alone; each entry is
 * a separate log call.
 */
#include "core/log/ObjectLog.h"

#include "core/log/Log.h"
#include "core/log/Redactor.h"

namespace rollgrave::core::ObjectLog {

// The level must not be negative, since it becomes the length of the indent.
void of(const Value& object, int level) {
    const std::string indent(static_cast<std::size_t>(level), '\t');
    for (const auto& [key, value] : object) {
        // A secret's members are not visited, so nothing nested under it is shown.
        if (isSecretName(key)) {
            // plain: a member of the object logged
            log(fmt::format("{}[{}] -> {}", indent, key, REDACTED));
        } else {
            // plain: a member of the object logged
            log(fmt::format("{}[{}] -> {}", indent, key, value.isArray() ? "" : value.toText()));
            of(value, level + 1);
        }
    }
}

void objectTrace(const Value& object) {
    for (const auto& [key, value] : object) {
        log(fmt::format("[{}] -> {}", key,
                        value.isArray() ? fmt::format("Array({})", value.length()) : value.toText()));
    }
}

} // namespace rollgrave::core::ObjectLog
