#pragma once

#include "gui/framework/CommonWindowRotatable.h"

namespace rollgrave::gui {

/// The base of the full-screen shops: they open silently over a dark back, and report where the player came from.
class ShopWindow : public CommonWindowRotatable {
public:
    std::optional<core::ServerLogsParams> getLogParams() const override {
        return core::ServerLogsParams::ofWindow(*this).addBankRef();
    }

protected:
    /// A row of tabs "bm_0", "bm_1" ..., each with the parts "active", "locked" and "text".
    struct Tabs {
        int count;
        std::string_view titlePrefix; ///< With the page's number, the key of a tab's text.
        double selectedY;
        double restingY;
    };

    static ShowOptions opening(bool queue) { return {.inQueue = queue, .sound = false}; }

    toolkit::ClipPtr getBackClip() override { return toolkit::makeClip("win_back_black"); }
    bool needToAnimateButtons() const override { return false; }

    /// Labels the tabs and selects the one of `page`. `onSelect` runs for it, and again for each tab that is tapped.
    void fillTabs(const Tabs& tabs, int page, const std::function<void(int page)>& onSelect);
};

} // namespace rollgrave::gui
