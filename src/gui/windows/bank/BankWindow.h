/*
 * Declares the tabbed bank window, whose one piece of state is the open page. That number picks
 * the tab to mark and the page clip to show, in the upright and the turned layout alike.
 */
#pragma once

#include "gui/windows/shared/ShopWindow.h"

namespace rollgrave::gui {

/// The bank on three tabs: money, packs and the subscription. The phone builds open `BankWindowNew` instead.
class BankWindow final : public ShopWindow {
public:
    // These numbers are also tab positions and the endings of the page clips' names, so they must
    // run from 0 without gaps.
    static constexpr int PAGE_BANK = 0;
    static constexpr int PAGE_PACKS = 1;
    static constexpr int PAGE_SUBSCRIPTION = 2;

    static std::shared_ptr<BankWindow> of(int page = PAGE_BANK, bool queue = false);

    // The page is taken as given, without clamping, so callers should pass one of the constants.
    explicit BankWindow(int page) : currentPage_(page) {}

    std::string_view getClassName() const override { return "BankWindow"; }

private:
    static constexpr Tabs TABS{.count = 3, .titlePrefix = "bank_title_", .selectedY = -800, .restingY = -780};
    static constexpr Tabs TURNED_TABS{.count = 3, .titlePrefix = "bank_title_", .selectedY = -570, .restingY = -550};

    toolkit::ClipPtr getContent() override { return makeContent("bank_window", "bank_window_turned"); }
    void fill() override;
    void realShow(ShowOptions options) override;
    toolkit::Clip& pageClip(int page) const;
    void fillPacks(toolkit::Clip& page);
    void fillAdvertButton();
    void showPage(int page);

    int currentPage_;
};

} // namespace rollgrave::gui
