/*
 * Clears a log entry of secrets and sends it to the handler, or to the host's console when none is
 * set. The switch and the handler are shared by the whole run.
 */
#include "social/Log.h"

#include "core/log/Redactor.h"
#include "engine/base/Text.h"
#include "engine/runtime/Runtime.h"

namespace rollgrave::social::Log {

namespace {

struct Sink {
    bool enabled = true;
    Handler handler;
};

} // namespace

void enable() {
    runState<Sink>().enabled = true;
}

void disable() {
    runState<Sink>().enabled = false;
}

// An empty handler brings the console back.
void setHandler(Handler handler) {
    runState<Sink>().handler = std::move(handler);
}

void writeAll(std::vector<std::string> values) {
    const Sink& sink = runState<Sink>();
    if (!sink.enabled) {
        return;
    }
    if (!sink.handler) {
        runtime().host().print(core::redact(join(values, " ")));
        return;
    }
    // The handler gets the values apart, each redacted alone.
    for (std::string& value : values) {
        value = core::redact(value);
    }
    sink.handler(values);
}

} // namespace rollgrave::social::Log
