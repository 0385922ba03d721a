#pragma once

#include "gui/framework/CommonWindowRotatable.h"
#include "model/tables/items/ItemCount.h"

namespace rollgrave::gui {

/// The end of the levels against time: a chest opens and the reward flies out of it.
class OfferLTWinWindow final : public CommonWindowRotatable {
public:
    static std::shared_ptr<OfferLTWinWindow> of(model::ItemList reward, Callback onClose = {});

    OfferLTWinWindow(model::ItemList reward, Callback onClose)
        : reward_(std::move(reward)), onClose_(std::move(onClose)) {}

    std::string_view getClassName() const override { return "OfferLTWinWindow"; }

private:
    toolkit::ClipPtr getContent() override { return makeContent("offer_lt_win_window", "offer_lt_win_window_turned"); }
    void fill() override;
    void realHide(bool sound) override;

    model::ItemList reward_;
    Callback onClose_;
};

} // namespace rollgrave::gui
