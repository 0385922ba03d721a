/*
 * Declares a window without state of its own: `of` creates and shows it, and the fill reads the
 * position on sale afresh.
 */
#pragma once

#include "gui/framework/CommonWindowRotatable.h"

namespace rollgrave::gui {

/// Sells the removal of interstitials and banners.
class NoAdWindow final : public CommonWindowRotatable {
public:
    static std::shared_ptr<NoAdWindow> of() { return shown(create<NoAdWindow>()); }

    std::string_view getClassName() const override { return "NoAdWindow"; }

private:
    toolkit::ClipPtr getContent() override { return makeContent("no_ad_window", "no_ad_window_turned"); }
    void fill() override;
};

} // namespace rollgrave::gui
