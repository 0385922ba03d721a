#pragma once

#include "engine/display/DisplayObject.h"
#include "extensions/published/AdmobExtension.h"

#include <map>

namespace rollgrave::host {

/// An advert network that always has an advert, and advertises nothing.
class SandboxAdverts final : public extensions::AdmobExtension {
public:
    static constexpr double LOAD_SECONDS = 0.25;

    void setTestDevices(const std::vector<std::string>& /*deviceIds*/) override {}
    void init(const Options& /*options*/) override {}
    void configure(Format format, const Unit& unit) override { slots_[format].unit = unit; }
    /// Asking again during a load changes nothing.
    void load(Format format) override;
    void show(Format format) override;
    void clearBanner() override;

private:
    struct Slot {
        std::optional<Unit> unit;
        Handle loading;
        bool loaded = false;
    };

    void onLoaded(Format format);
    void report(std::string_view type, Format format, Value details = {});

    std::map<Format, Slot> slots_;
    DisplayObjectPtr banner_;
    Scope scope_;
};

} // namespace rollgrave::host
