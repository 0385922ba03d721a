#include "social/adapter/page/WheelFix.h"

#include "engine/display/Display.h"
#include "engine/runtime/NativeStage.h"
#include "engine/runtime/Runtime.h"
#include "social/adapter/PageBridge.h"

namespace rollgrave::social::WheelFix {

namespace {

constexpr double PAGE_DELTA_PER_NOTCH = 40;

constexpr std::string_view WHEEL_SCRIPT = R"((function () {
    var type = /Firefox/.test(navigator.userAgent) ? "DOMMouseScroll" : "mousewheel";
    window.addEventListener(type, function (event) {
        var holder = document.getElementById("game");
        if (!holder || !holder.contains(event.target) || event.isTrusted === false) {
            return;
        }
        if (/Chrome/.test(navigator.userAgent)) {
            flash().onScroll(event.wheelDeltaY);
        }
        event.preventDefault();
    }, {passive: false});
})())";

Value onScroll(const Value& arguments) {
    if (runState<NativeStage>().displayState == NativeStage::DisplayState::Normal) {
        Display& display = Display::current();
        display.wheel(display.pointerPosition(), arguments[0].toInt() / PAGE_DELTA_PER_NOTCH);
    }
    return {};
}

} // namespace

void init() {
    if (auto* page = port<PageBridge>()) {
        page->addCallback("onScroll", onScroll);
        page->call("eval", Value::array({WHEEL_SCRIPT}));
    }
}

} // namespace rollgrave::social::WheelFix
