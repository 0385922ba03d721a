/*
 * Starts a run: the configuration must be current before MainMobile is constructed, which reads
 * it, and main_ is destroyed before runtime_.
 */
#include "app/Application.h"

#include "app/MainMobile.h"
#include "app/ports/Wiring.h"
#include "engine/runtime/NativeStage.h"

namespace rollgrave::app {

Application::Application(Host& host, const core::BuildConfig& config) : runtime_(host) {
    config.makeCurrent();
    wirePorts();
    runState<NativeStage>().displayState = NativeStage::DisplayState::FullScreenInteractive;
    main_ = std::make_unique<MainMobile>();
}

Application::~Application() = default;

} // namespace rollgrave::app
