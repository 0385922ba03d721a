#pragma once

#include <functional>
#include <string>

namespace rollgrave::core {

/// The switches of logging, and the log of the run itself.
struct GlobalSettings {
    using Sink = std::function<void(const std::string&)>;

    static GlobalSettings& get();

    /// Sets the output of a native log extension.
    void setLogANE(Sink sink) { nativeSink_ = std::move(sink); }
    /// Passes a line to the native output, whose failures are swallowed.
    void aneLog(const std::string& line) const;

    bool isLog = true; ///< Off, nothing is logged anywhere.
    bool printLogTime = true;
    bool needError = true;
    bool needWarning = true;
    bool needInfo = true;
    bool needDebug = false;
    std::string log; ///< Everything logged so far; the body of a crash log.
    Sink additionLogFunction;

private:
    Sink nativeSink_;
};

} // namespace rollgrave::core
