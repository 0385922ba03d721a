#pragma once

#include "gui/windows/balls/BallSlot.h"
#include "gui/windows/shared/ShopWindow.h"

namespace rollgrave::model {
class BallGroup;
} // namespace rollgrave::model

namespace rollgrave::gui {

/// The balls, a group on each page: the player picks one that they own, or pays for a roulette over the others.
class BallsShopWindow final : public ShopWindow {
public:
    static constexpr int PAGE_COMMON = 0;
    static constexpr int PAGE_RARE = 1;
    static constexpr int PAGE_EPIC = 2;
    static constexpr int PAGE_LEGENDARY = 3;
    static constexpr std::size_t MAX_BALLS_IN_PAGE = 9;
    /// By page, how many of the size markers are lit.
    static constexpr std::array SIZES{1, 2, 1, 1};

    static std::shared_ptr<BallsShopWindow> of(int page = PAGE_COMMON, bool queue = false);

    explicit BallsShopWindow(int page) : currentPage_(std::clamp(page, PAGE_COMMON, PAGE_LEGENDARY)) {}

    std::string_view getClassName() const override { return "BallsShopWindow"; }

private:
    static constexpr Tabs TABS{.count = 4, .titlePrefix = "balls_shop_title_", .selectedY = -915, .restingY = -905};
    static constexpr Tabs TURNED_TABS{
        .count = 4, .titlePrefix = "balls_shop_title_", .selectedY = -550, .restingY = -540};

    toolkit::ClipPtr getContent() override { return makeContent("balls_win", "balls_win_turned"); }
    void fill() override;
    void updateUserData() override;

    /// Null for a page that is still to come.
    const model::BallGroup* group() const;
    bool isSomeBallToUnlock() const;
    bool advertHelpsToUnlock() const;
    void showPage(int page);
    void showComingSoon();
    void refreshButtons();
    void markActiveBall();
    void unlockBall();
    void playRoulette(int ballId);

    int currentPage_;
    std::vector<BallSlot> slots_;
};

} // namespace rollgrave::gui
