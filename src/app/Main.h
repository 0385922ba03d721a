#pragma once

#include "core/Game.h"
#include "core/log/UncaughtErrorEventListener.h"

namespace rollgrave::app {

/// The start-up that every platform shares: the crash log, the lifecycle, and on the next turn the game itself.
class Main {
public:
    Main(const core::BuildSettings& buildSettings, core::PlatformSettings platformSettings, Value embed);
    virtual ~Main() = default;

private:
    void onInit();

    core::PlatformSettings platformSettings_;
    core::UncaughtErrorEventListener crashListener_;
    Scope scope_;
};

} // namespace rollgrave::app
