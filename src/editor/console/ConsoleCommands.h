#pragma once

#include <string_view>

namespace rollgrave::editor {

/// Logs and runs one line of the tester console. What is unknown, or has the wrong arguments, does nothing.
void runConsoleCommand(std::string_view line);

} // namespace rollgrave::editor
