#pragma once

#include "engine/runtime/Scope.h"

namespace rollgrave::core {

/// The "Copy logs" item of a web build's context menu, which saves the log to a file.
class LogsController {
public:
    LogsController();

    void free() { scope_.clear(); }

private:
    Scope scope_;
};

} // namespace rollgrave::core
