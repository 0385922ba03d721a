#pragma once

#include "gui/framework/CommonWindowRotatable.h"
#include "model/user/offers/UserOfferMaraphone.h"

namespace rollgrave::gui {

/// The week of daily rewards. The server has granted today's already; the window presents it as it closes.
class OfferMaraphoneWindow final : public CommonWindowRotatable {
public:
    static std::shared_ptr<OfferMaraphoneWindow> of(std::shared_ptr<model::UserOfferMaraphone> offer,
                                                    bool queue = false);

    explicit OfferMaraphoneWindow(std::shared_ptr<model::UserOfferMaraphone> offer) : offer_(std::move(offer)) {}

    std::string_view getClassName() const override { return "OfferMaraphoneWindow"; }

private:
    toolkit::ClipPtr getContent() override { return makeContent("maraphone_window", "maraphone_window_turned"); }
    void fill() override;
    void realHide(bool sound) override;

    /// Null for a day without one.
    const model::Drop* rewardOf(int day) const;
    void fillDay(toolkit::Clip& tile, int day) const;
    void fillAdvertButton();
    void presentReward() const;

    std::shared_ptr<model::UserOfferMaraphone> offer_;
};

} // namespace rollgrave::gui
