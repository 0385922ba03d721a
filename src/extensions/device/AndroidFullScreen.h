#pragma once

#include "engine/runtime/NativeStage.h"
#include "extensions/bridge/ExtensionWrapper.h"

namespace rollgrave::extensions {

/// Android's immersive full-screen modes. Each mode answers whether it was entered.
class AndroidFullScreen {
public:
    /// Dispatched on the runtime.
    static constexpr std::string_view ANDROID_WINDOW_FOCUS_IN = "androidWindowFocusIn";
    static constexpr std::string_view ANDROID_WINDOW_FOCUS_OUT = "androidWindowFocusOut";

    explicit AndroidFullScreen(const ExtensionWrapper& extension) : extension_(extension) {}

    /// Switches the extension's full-screen support on.
    void start() const;
    /// Passes the window-focus reports on. No other code is, or an extension could pose as the lifecycle.
    void onStatus(const StatusEvent& event) const;

    NativeStage* stage() const { return stage_; }
    void setStage(NativeStage* stage) { stage_ = stage; }

    bool isSupported() const { return extension_.hasContext() && isAndroid(); }
    bool isImmersiveModeSupported() const {
        return isSupported() && extension_.call("isImmersiveModeSupported").truthy();
    }

    bool fullScreen();
    bool leanMode() { return isSupported() && enter("leanMode"); }
    bool immersiveMode(bool sticky = true) { return isImmersiveModeSupported() && enter("immersiveMode", {sticky}); }
    bool showSystemUI();
    bool showUnderSystemUI() { return isSupported() && enter("showUnderSystemUI"); }

    /// In pixels; 0 when unknown.
    int immersiveWidth() const { return askPixels("immersiveWidth"); }
    int immersiveHeight() const { return askPixels("immersiveHeight"); }
    int fullScreenWidth() const;
    int fullScreenHeight() const;

private:
    bool enter(std::string_view mode, const ExtensionContext::Arguments& arguments = {});
    bool setDisplayState(NativeStage::DisplayState state);
    int askPixels(std::string_view operation) const;

    const ExtensionWrapper& extension_;
    NativeStage* stage_ = nullptr;
};

} // namespace rollgrave::extensions
