#pragma once

#include <fmt/format.h>
#include <stdexcept>
#include <string>

namespace rollgrave::packer {

/// Where something is written in the content folder.
struct Place {
    std::string file;
    int line = 0; ///< Counted from 1; 0 stands for the whole file.

    std::string toString() const { return line > 0 ? fmt::format("{}:{}", file, line) : file; }
};

/// A fault in the content. Its message reads "file:line: what is wrong".
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void fail(const Place& place, fmt::format_string<Args...> format, Args&&... args) {
    throw SourceError(place.toString() + ": " + fmt::format(format, std::forward<Args>(args)...));
}

} // namespace rollgrave::packer
