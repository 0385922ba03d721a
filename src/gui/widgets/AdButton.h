#pragma once

#include "toolkit/clips/Clip.h"

namespace rollgrave::model {
class UserAdType;
} // namespace rollgrave::model

namespace rollgrave::gui {

/// Wraps a button of a symbol so that it follows a kind of rewarded advert: grey while none can be played, and by
/// default hidden then too. It stays touchable while grey. The parts "text" and "icon" are those of the button.
class AdButton final : public toolkit::Clip {
public:
    using VisibleFunction = std::function<bool()>;

    /// The wrapper, which takes over the part's place and name; a part that is wrapped already gets the new kind and
    /// function. Null when there is no such part.
    static AdButton* of(toolkit::Clip& content, std::string_view childName, const model::UserAdType& ad,
                        VisibleFunction visibleFunction = {});

    AdButton(toolkit::ClipPtr button, const model::UserAdType& ad, VisibleFunction visibleFunction)
        : button_(std::move(button)), ad_(&ad), visibleFunction_(std::move(visibleFunction)) {}

    /// Also runs by itself whenever the adverts change.
    void update();
    toolkit::Clip& wrapped() const { return *button_; }

private:
    void init() override;

    toolkit::ClipPtr button_;
    const model::UserAdType* ad_;
    VisibleFunction visibleFunction_;
};

} // namespace rollgrave::gui
