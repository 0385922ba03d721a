#pragma once

#include "gui/framework/CommonWindowRotatable.h"

namespace rollgrave::gui {

/// Tells the player that the levels against time have ended without their reward.
class OfferLTFailWindow final : public CommonWindowRotatable {
public:
    static std::shared_ptr<OfferLTFailWindow> of() { return shown(create<OfferLTFailWindow>(), {.sound = false}); }

    std::string_view getClassName() const override { return "OfferLTFailWindow"; }

private:
    toolkit::ClipPtr getContent() override {
        return makeContent("offer_lt_fail_window", "offer_lt_fail_window_turned");
    }
    void fill() override;
};

} // namespace rollgrave::gui
