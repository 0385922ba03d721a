#include "social/adapter/page/ExternalInterfaceController.h"

#include "core/log/Log.h"
#include "core/settings/BuildSettings.h"
#include "engine/runtime/Runtime.h"
#include "social/Social.h"
#include "social/adapter/PageBridge.h"

namespace rollgrave::social {

namespace {

/// A developer's page has none of the portals' functions.
PageBridge* portalPage() {
    return core::BUILD_LOCAL() || core::BUILD_MOBILE() ? nullptr : port<PageBridge>();
}

void tellPage(PageBridge* page, const std::string& function) {
    if (page) {
        page->call(function);
    }
}

} // namespace

ExternalInterfaceController::ExternalInterfaceController() {
    if (port<PageBridge>()) {
        flashReady();
    }
}

void ExternalInterfaceController::flashReady() const {
    core::log("flashReady");
    if (PageBridge* page = portalPage()) {
        page->addCallback("onWP", [](const Value& arguments) {
            if (!arguments[0].isNone()) {
                Social::setWallParams(arguments[0]);
            }
            return Value();
        });
        page->call("flashReady");
    }
}

void ExternalInterfaceController::onPreloaderLoad() const {
    tellPage(portalPage(), "preloaderLoad");
}

void ExternalInterfaceController::showLikeUs() const {
    tellPage(port<PageBridge>(), "show_like_us");
}

void ExternalInterfaceController::hideLikeUs() const {
    tellPage(port<PageBridge>(), "hide_like_us");
}

} // namespace rollgrave::social
