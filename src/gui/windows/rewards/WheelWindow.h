#pragma once

#include "gui/framework/CommonWindowRotatable.h"
#include "model/tables/items/ItemCount.h"
#include "model/user/ads/UserAdType.h"

namespace rollgrave::gui {

/// A wheel of six prizes, spun once for an advert or its price. The server picks the slot; the player's counts change
/// only when the wheel has stopped on it.
class WheelWindow final : public CommonWindowRotatable {
public:
    using PrizeCallback = std::function<void(const model::ItemCount&)>;

    /// The wheel of extra balls for `ADD_BALLS_START`, else that of the present. `onComplete` may be empty.
    static std::shared_ptr<WheelWindow> of(const model::UserAdType& adType, PrizeCallback onComplete);

    WheelWindow(const model::UserAdType& adType, PrizeCallback onComplete);

    std::string_view getClassName() const override { return "WheelWindow"; }

private:
    toolkit::ClipPtr getContent() override { return makeContent("wheel_window", "wheel_window_turned"); }
    toolkit::ClipPtr getBackClip() override { return toolkit::makeClip("win_back_black"); }
    void fill() override;
    void realHide(bool sound) override;

    bool isBallsWheel() const { return adType_ == model::UserAdType::ADD_BALLS_START; }
    toolkit::Clip& slotClip(int slot) const;
    void fillSlot(int slot) const;
    /// Turns the wheel to `degrees` clockwise from its drawing, keeping every count upright.
    void turnWheel(double degrees) const;
    /// Marks the slot that the wheel stopped on, and lifts its prize.
    void lightSlot(int slot);
    /// Sends the won prize off to where the player keeps it, once.
    void flyPrize();
    void showSpinsLeft() const;
    void hideButtons() const;
    void onGranted(const Value& answer);
    void spin();
    /// Applies the granted answer, if one is waiting, and hands the prize over.
    void settle();

    /// A spin that the server has granted.
    struct Win {
        Value answer;
        std::optional<int> slot; ///< From 0; none when the answer names no slot of this wheel.
    };

    const model::UserAdType& adType_;
    PrizeCallback onComplete_;
    model::ItemList slots_;
    /// From the grant until its answer is applied.
    std::optional<Win> win_;
    /// The slot whose prize is still to fly off, from the stop until the window closes.
    std::optional<int> prizeToFly_;
    /// The spin, then the showing of what it won.
    Handle spinning_;
    bool rolling_ = false;
};

} // namespace rollgrave::gui
