#pragma once

#include "engine/display/controls/List.h"
#include "model/user/offers/UserOffer.h"
#include "toolkit/clips/Clip.h"

namespace rollgrave::gui {

/// A cell of an offers panel: it keeps its icon's countdown going, and opens the offer at a tap.
class OfferIconScroll final : public toolkit::Clip {
public:
    static constexpr double WIDTH = 300;
    static constexpr double HEIGHT = 300;

    explicit OfferIconScroll(model::UserOfferPtr offer) : offer_(std::move(offer)) {}

private:
    void init() override;

    model::UserOfferPtr offer_;
};

/// The column of offer icons at one side of the map.
class OffersPanelScroll final : public toolkit::Clip {
public:
    /// `type` is `UserOfferType::LEFT` or `RIGHT`.
    explicit OffersPanelScroll(int type) : type_(type) {}

    /// Makes the icons anew from the player's offers.
    void drawList();
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

private:
    void init() override;
    void place();

    int type_;
    std::shared_ptr<List> list_;
};

} // namespace rollgrave::gui
