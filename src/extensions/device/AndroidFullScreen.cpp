/*
 * Drives Android's immersive modes through the extension and keeps the stage's display state in
 * step with them. Each mode goes through enter(), while the stage is optional and merely skipped
 * when unset.
 */
#include "extensions/device/AndroidFullScreen.h"

namespace rollgrave::extensions {

void AndroidFullScreen::start() const {
    if (isSupported()) {
        extension_.call("initFullscreenLib");
    }
}

void AndroidFullScreen::onStatus(const StatusEvent& event) const {
    if (isSupported() && (event.code == ANDROID_WINDOW_FOCUS_IN || event.code == ANDROID_WINDOW_FOCUS_OUT)) {
        runtime().dispatchEventWith(event.code);
    }
}

bool AndroidFullScreen::fullScreen() {
    // The order matters: immersiveMode() goes through enter(), which resets the stage to Normal,
    // so full screen must be set afterwards. Without a stage this answers false even though the
    // mode was entered.
    return immersiveMode() && setDisplayState(NativeStage::DisplayState::FullScreenInteractive);
}

bool AndroidFullScreen::showSystemUI() {
    return isSupported() ? enter("showSystemUI") : setDisplayState(NativeStage::DisplayState::Normal);
}

int AndroidFullScreen::fullScreenWidth() const {
    const int width = immersiveWidth();
    return width != 0 ? width : runtime().host().device().screenWidth;
}

int AndroidFullScreen::fullScreenHeight() const {
    const int height = immersiveHeight();
    return height != 0 ? height : runtime().host().device().screenHeight;
}

bool AndroidFullScreen::enter(std::string_view mode, const ExtensionContext::Arguments& arguments) {
    setDisplayState(NativeStage::DisplayState::Normal);
    return extension_.call(mode, arguments).truthy();
}

bool AndroidFullScreen::setDisplayState(NativeStage::DisplayState state) {
    if (stage_) {
        stage_->displayState = state;
    }
    return stage_ != nullptr;
}

int AndroidFullScreen::askPixels(std::string_view operation) const {
    const Value pixels = isSupported() ? extension_.call(operation) : Value();
    // Only a whole number passes: 1080 stays 1080, while 10.5 differs from its integer 10 and
    // gives 0.
    return pixels == pixels.toInt() ? pixels.toInt() : 0;
}

} // namespace rollgrave::extensions
