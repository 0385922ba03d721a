#pragma once

namespace rollgrave::inline engine {

/// The application's window as the phone's system sees it; one for each run, in `runState`.
struct NativeStage {
    enum class DisplayState { Normal, FullScreenInteractive };

    DisplayState displayState = DisplayState::Normal;
};

} // namespace rollgrave::inline engine
