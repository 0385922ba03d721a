#pragma once

#include <fmt/format.h>
#include <functional>
#include <string>
#include <vector>

/// The social layer's own log. It goes to the console, cleared of secrets, and never into a crash log.
namespace rollgrave::social::Log {

using Handler = std::function<void(const std::vector<std::string>& values)>;

void enable();
void disable();
/// Takes the place of the console.
void setHandler(Handler handler);

void writeAll(std::vector<std::string> values);

template <class... Values>
void write(const Values&... values) {
    writeAll({fmt::to_string(values)...});
}

} // namespace rollgrave::social::Log
