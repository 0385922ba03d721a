#include "host/sandbox/adverts/SandboxAdverts.h"

#include "engine/display/Display.h"
#include "host/sandbox/adverts/AdvertBanner.h"
#include "host/sandbox/adverts/AdvertScreen.h"

namespace rollgrave::host {

void SandboxAdverts::load(Format format) {
    Slot& slot = slots_[format];
    if (!slot.unit) {
        report(ON_LOAD_FAILED, format, Value::object({{"errorCode", static_cast<int>(LoadError::InvalidRequest)}}));
    } else if (!slot.loading.isLive()) {
        slot.loading = scope_.setTimeout(LOAD_SECONDS, [this, format] { onLoaded(format); });
    }
}

void SandboxAdverts::onLoaded(Format format) {
    Slot& slot = slots_[format];
    slot.loaded = format != Format::Banner;
    if (format == Format::Banner && !banner_) {
        banner_ = Display::current().overlay().addChildAt(create<AdvertBanner>(slot.unit->verticalAlign == "top"), 0);
    }
    // Not by `report`: a banner could be cleared before the event arrived.
    dispatchEventWith(ON_LOADED, Value::object({{"position", static_cast<int>(format)}}));
    if (slot.loaded && slot.unit->showOnLoad) {
        show(format);
    }
}

void SandboxAdverts::show(Format format) {
    const Callback onClosed = scope_.guard([this, format] { report(ON_CLOSED, format); });
    if (!std::exchange(slots_[format].loaded, false)) {
        onClosed();
        return;
    }
    const Callback onEarned = scope_.guard([this, format] { report(ON_REWARDED, format); });
    create<AdvertScreen>(format == Format::RewardVideo ? onEarned : nullptr, onClosed)->open();
    report(ON_OPENED, format);
}

void SandboxAdverts::clearBanner() {
    slots_[Format::Banner].loading.cancel();
    if (banner_) {
        std::exchange(banner_, nullptr)->removeFromParent(true);
    }
}

void SandboxAdverts::report(std::string_view type, Format format, Value details) {
    details.set("position", static_cast<int>(format));
    scope_.post([this, type, details = std::move(details)] { dispatchEventWith(type, details); });
}

} // namespace rollgrave::host
