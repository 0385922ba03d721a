#pragma once

#include "gui/windows/rewards/PrizeBox.h"
#include "gui/windows/shared/ResultWindow.h"
#include "model/tables/economy/TankPrizes.h"

namespace rollgrave::gui {

/// The prize tied to a finished level: a closed box that an advert or its price opens. Closing grants nothing.
class BonusForLevelWindow final : public ResultWindow {
public:
    static std::shared_ptr<BonusForLevelWindow> of(const model::TankPrize& prize) {
        return shown(create<BonusForLevelWindow>(prize));
    }

    explicit BonusForLevelWindow(const model::TankPrize& prize) : prize_(prize) {}

    std::string_view getClassName() const override { return "BonusForLevelWindow"; }

private:
    toolkit::ClipPtr getContent() override {
        return makeContent("win_prize_for_ad_window", "win_prize_for_ad_window_turned");
    }
    std::span<const std::string_view> pinnedParts() const override { return PrizeBox::HOLDER; }
    void fill() override;
    void onTaken();

    model::TankPrize prize_;
    std::shared_ptr<PrizeBox> box_;
    bool taken_ = false;
};

} // namespace rollgrave::gui
