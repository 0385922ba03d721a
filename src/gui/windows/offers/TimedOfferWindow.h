#pragma once

#include "gui/framework/CommonWindowRotatable.h"
#include "model/user/offers/UserOffer.h"

namespace rollgrave::gui {

/// The base of the windows that show an offer's name and countdown. They close when its time is up, and do not open
/// after that.
class TimedOfferWindow : public CommonWindowRotatable {
public:
    explicit TimedOfferWindow(model::UserOfferPtr offer) : offer_(std::move(offer)) {}

protected:
    void fill() override;
    void realShow(ShowOptions options) override;

private:
    void showCountdown();

    model::UserOfferPtr offer_;
};

} // namespace rollgrave::gui
