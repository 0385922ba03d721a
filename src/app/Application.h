#pragma once

#include "core/settings/BuildConfig.h"
#include "engine/runtime/Runtime.h"

namespace rollgrave::app {

class Main;

/// One run of the game on a host. It owns all run-wide state: destroy it and make another to restart on the same
/// storage. The host then only has to drive `runtime()`.
class Application {
public:
    explicit Application(Host& host, const core::BuildConfig& config = {});
    /// Does not send "exiting": call `Runtime::exit` first for an orderly end.
    ~Application();

private:
    Runtime runtime_;
    std::unique_ptr<Main> main_;
};

} // namespace rollgrave::app
