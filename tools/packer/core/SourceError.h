#pragma once

#include <fmt/format.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace rollgrave::packer {

/// Where something is written in the content folder.
struct Place {
    std::string file;
    int line = 0; ///< Counted from 1; 0 stands for the whole file.

    std::string toString() const { return line > 0 ? fmt::format("{}:{}", file, line) : file; }
};

/// A fault in the content, or several found in one pass. Each reads "file:line: what is wrong"; the message has them
/// one to a line.
class SourceError : public std::runtime_error {
public:
    explicit SourceError(const std::string& fault) : SourceError(std::vector{fault}) {}
    explicit SourceError(std::vector<std::string> faults)
        : std::runtime_error(join(faults)), faults_(std::move(faults)) {}

    const std::vector<std::string>& faults() const { return faults_; }

private:
    static std::string join(const std::vector<std::string>& faults) {
        std::string message;
        for (const std::string& fault : faults) {
            message += (message.empty() ? "" : "\n") + fault;
        }
        return message;
    }

    std::vector<std::string> faults_;
};

/// Collects the faults of several parts of a source, so that one run names them all.
class SourceFaults {
public:
    /// Runs `check`, and keeps its faults instead of letting them through.
    template <class Check>
    void collect(Check&& check) {
        try {
            std::forward<Check>(check)();
        } catch (const SourceError& error) {
            faults_.insert(faults_.end(), error.faults().begin(), error.faults().end());
        }
    }

    /// Throws all that were collected, if any.
    void raise() const {
        if (!faults_.empty()) {
            throw SourceError(faults_);
        }
    }

private:
    std::vector<std::string> faults_;
};

template <class... Args>
[[noreturn]] void fail(const Place& place, fmt::format_string<Args...> format, Args&&... args) {
    throw SourceError(place.toString() + ": " + fmt::format(format, std::forward<Args>(args)...));
}

} // namespace rollgrave::packer
