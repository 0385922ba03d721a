#pragma once

#include "engine/base/Value.h"

#include <cstddef>
#include <exception>
#include <fmt/format.h>
#include <initializer_list>
#include <source_location>
#include <string>
#include <type_traits>
#include <vector>

// The log of the run. Each call makes one line, stamped with the local time and cleared of secrets.
namespace rollgrave::core {

/// Level marks for callers that tag their own lines.
constexpr std::string_view INFO = "[INFO]";
constexpr std::string_view ERROR = "[ERROR]";

/// The text form of anything that can be logged, and the place where it was handed over.
struct LogText {
    template <class T>
    LogText(const T& value, std::source_location where = std::source_location::current()) : file(where.file_name()) {
        if constexpr (std::is_same_v<T, Value>) {
            text = value.toText();
        } else if constexpr (std::is_base_of_v<std::exception, T>) {
            text = value.what();
        } else {
            text = fmt::to_string(value);
        }
    }

    std::string text;
    std::string_view file;
};

enum class LogLevel { Debug, Info, Warning, Error };

void writeLogLine(std::initializer_list<LogText> values);
/// Tags each value with the level and with the class whose file gave the first value.
void writeLogLine(LogLevel level, std::initializer_list<LogText> values);

/// While one lives, the error lines that its thread logs are held in it and written nowhere: for a caller that tries
/// the game's own code on what the game has not taken yet, to whom such a line is a refusal and not a fault of the run.
/// The innermost one that still lives holds them; warnings and every other line are written and told as ever. It is a
/// local of the call whose errors it holds, and ends with it: one that outlived it would swallow every later error of
/// its thread, so none is made on the heap.
class CaughtErrors {
public:
    CaughtErrors();
    ~CaughtErrors();
    CaughtErrors(const CaughtErrors&) = delete;
    CaughtErrors& operator=(const CaughtErrors&) = delete;
    static void* operator new(std::size_t) = delete;
    static void* operator new[](std::size_t) = delete;

    /// Each as "[Class] text", in the order logged.
    const std::vector<std::string>& lines() const { return lines_; }
    /// The first line, or empty.
    std::string first() const { return lines_.empty() ? std::string() : lines_.front(); }

private:
    friend void writeLogLine(LogLevel level, std::initializer_list<LogText> values);

    std::vector<std::string> lines_;
    CaughtErrors* outer_;
};

template <class... Values>
void log(const Values&... values) {
    writeLogLine({LogText(values)...});
}

template <class... Rest>
void logD(const LogText& first, const Rest&... rest) {
    writeLogLine(LogLevel::Debug, {first, rest...});
}

template <class... Rest>
void logI(const LogText& first, const Rest&... rest) {
    writeLogLine(LogLevel::Info, {first, rest...});
}

template <class... Rest>
void logW(const LogText& first, const Rest&... rest) {
    writeLogLine(LogLevel::Warning, {first, rest...});
}

template <class... Rest>
void logE(const LogText& first, const Rest&... rest) {
    writeLogLine(LogLevel::Error, {first, rest...});
}

} // namespace rollgrave::core
