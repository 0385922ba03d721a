#pragma once

#include "engine/base/Value.h"

/// Writes an object to the log, one line per entry.
namespace rollgrave::core::ObjectLog {

/// The whole tree, indented by `level` tabs and one more for each depth.
void of(const Value& object, int level = 0);

/// The top level only.
void objectTrace(const Value& object);

} // namespace rollgrave::core::ObjectLog
