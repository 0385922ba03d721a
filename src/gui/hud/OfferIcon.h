#pragma once

#include "model/user/offers/UserOffer.h"
#include "toolkit/clips/Clip.h"

namespace rollgrave::gui {

/// An offer's picture with its countdown. When the time is up, it takes the offer from the player.
class OfferIcon final : public toolkit::Clip {
public:
    explicit OfferIcon(model::UserOfferPtr offer) : offer_(std::move(offer)) {}

    /// One step of the countdown.
    void onTimer();
    /// Builds the picture anew.
    void update();

    const model::UserOfferPtr& getData() const { return offer_; }
    toolkit::Clip& getContent() const { return *picture_; }

private:
    void init() override;
    void showTime(int secondsLeft) const;

    model::UserOfferPtr offer_;
    toolkit::ClipPtr picture_;
};

} // namespace rollgrave::gui
