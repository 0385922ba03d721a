#pragma once

#include "model/user/offers/UserOfferLT.h"
#include "toolkit/clips/Clip.h"

namespace rollgrave::gui {

/// The screen of an offer of levels against time: its little map, the countdown and the play button. It gives way to
/// the levels map when the offer runs out.
class OfferAreaContainer final : public toolkit::Clip {
public:
    /// The offer has a level, and time left.
    explicit OfferAreaContainer(std::shared_ptr<model::UserOfferLT> userOffer) : userOffer_(std::move(userOffer)) {}

private:
    void init() override;
    /// Builds the drawing for the way the device is held, upright or turned, and fills it.
    void build();
    void onTimer();
    void showProgress();
    void showTutorOnce() const;
    void onPlay();
    void onStageResize();

    std::shared_ptr<model::UserOfferLT> userOffer_;
    toolkit::ClipPtr content_;
    toolkit::ClipAnimPtr areaAnim_;
    int shownLevel_ = 0; ///< Its position in the offer, from 1.
    bool drawnTurned_ = false;
};

} // namespace rollgrave::gui
