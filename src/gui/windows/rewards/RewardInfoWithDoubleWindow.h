/*
 * Declares a reward window whose doubling is optional: the kind of advert is passed by pointer,
 * and null leaves the offer out.
 */
#pragma once

#include "gui/framework/CommonWindowRotatable.h"
#include "model/tables/items/ItemCount.h"
#include "model/user/ads/UserAdType.h"

namespace rollgrave::gui {

/// Shows one reward, and offers to double it for an advert.
class RewardInfoWithDoubleWindow final : public CommonWindowRotatable {
public:
    /// Without `ad` there is no offer.
    static std::shared_ptr<RewardInfoWithDoubleWindow> of(std::string title, model::ItemCount reward,
                                                          const model::UserAdType* ad);

    RewardInfoWithDoubleWindow(std::string title, model::ItemCount reward, const model::UserAdType* ad)
        : title_(std::move(title)), reward_(reward), ad_(ad) {}

    std::string_view getClassName() const override { return "RewardInfoWithDoubleWindow"; }

private:
    toolkit::ClipPtr getContent() override {
        return makeContent("reward_info_double_window", "reward_info_double_window_turned");
    }
    void fill() override;
    void onDoubled();

    std::string title_;
    // Changed in place by onDoubled(), so it holds the count now on show, not necessarily the one
    // passed in.
    model::ItemCount reward_;
    // Not owned. fill() reads through it, so it must point to a kind that outlives the window.
    const model::UserAdType* ad_;
};

} // namespace rollgrave::gui
