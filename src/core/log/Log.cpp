#include "core/log/Log.h"

#include "core/log/ConsoleLogger.h"
#include "core/log/GlobalSettings.h"
#include "core/log/Redactor.h"
#include "core/util/DeviceTime.h"
#include "core/util/Utils.h"
#include "engine/base/Text.h"
#include "engine/runtime/Runtime.h"

#include <fmt/chrono.h>

namespace rollgrave::core {
namespace {

/// Always in ASCII digits, whatever the device's locale.
std::string timeStamp() {
    return fmt::format("{:%Y.%m.%d %H:%M:%S} ", DeviceTime::local());
}

thread_local CaughtErrors* innermostCatch = nullptr;

void record(GlobalSettings& settings, const std::string& text) {
    settings.log += text;
    if (settings.additionLogFunction) {
        settings.additionLogFunction(text);
    }
}

} // namespace

CaughtErrors::CaughtErrors() : outer_(innermostCatch) {
    innermostCatch = this;
}

// One may end before a scope opened inside it, so each takes itself out of the chain where it stands.
CaughtErrors::~CaughtErrors() {
    for (CaughtErrors** link = &innermostCatch; *link; link = &(*link)->outer_) {
        if (*link == this) {
            *link = outer_;
            return;
        }
    }
}

void writeLogLine(std::initializer_list<LogText> values) {
    GlobalSettings& settings = GlobalSettings::get();
    if (!settings.isLog) {
        return;
    }
    const std::string stamp = settings.printLogTime ? timeStamp() : "";
    for (const LogText& value : values) {
        const std::string line = stamp + redact(value.text);
        record(settings, line + ' ');
        settings.aneLog(line);
        ConsoleLogger::log(line);
        runtime().host().print(line);
    }
    record(settings, "\n");
}

void writeLogLine(LogLevel level, std::initializer_list<LogText> values) {
    const GlobalSettings& settings = GlobalSettings::get();
    const auto index = static_cast<std::size_t>(level);
    // A class's file is named after it.
    const std::string caller = Utils::getFileName(values.begin()->file);
    if (level == LogLevel::Error && innermostCatch) {
        std::vector<std::string> texts;
        for (const LogText& value : values) {
            texts.push_back(value.text);
        }
        innermostCatch->lines_.push_back(redact(fmt::format("[{}] {}", caller, join(texts, ","))));
        return;
    }
    std::vector<std::string> parts;
    for (const LogText& value : values) {
        parts.push_back(fmt::format("[{}][{}] {}", "DIWE"[index], caller, value.text));
    }
    const std::string line = join(parts, ",");
    // Told even when the level is switched off, so that a host that checks a run misses nothing.
    if (Runtime* run = Runtime::current(); run && level >= LogLevel::Warning) {
        run->dispatchEventWith(Runtime::LOGGED_PROBLEM, redact(line));
    }
    const std::array switches{settings.needDebug, settings.needInfo, settings.needWarning, settings.needError};
    if (!switches[index]) {
        return;
    }
    log(line);
}

} // namespace rollgrave::core
