/*
 * Declares the window that leads from a timed offer into its levels, with the countdown and expiry
 * left to TimedOfferWindow.
 */
#pragma once

#include "gui/windows/offers/TimedOfferWindow.h"
#include "model/user/offers/UserOfferLT.h"

namespace rollgrave::gui {

/// Invites the player to the levels against time, and takes them there.
class OfferLTEnterWindow final : public TimedOfferWindow {
public:
    static std::shared_ptr<OfferLTEnterWindow> of(const std::shared_ptr<model::UserOfferLT>& offer);

    explicit OfferLTEnterWindow(const std::shared_ptr<model::UserOfferLT>& offer)
        : TimedOfferWindow(offer), levelsOffer_(offer) {}

    std::string_view getClassName() const override { return "OfferLTEnterWindow"; }

private:
    toolkit::ClipPtr getContent() override { return makeContent("offer_win_enter_lt", "offer_win_enter_lt_turned"); }
    void fill() override;
    void onEntered();

    // The same object as the base's offer_, which is private and held under the general offer
    // type. This pointer gives fill() and onEntered() the calls they need.
    std::shared_ptr<model::UserOfferLT> levelsOffer_;
};

} // namespace rollgrave::gui
