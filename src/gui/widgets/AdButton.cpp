/*
 * Puts a wrapper in the place of a symbol's button and keeps its visibility and grey filter in
 * step with the adverts, on creation, on each advert update and on each rebinding.
 */
#include "gui/widgets/AdButton.h"

#include "core/Game.h"
#include "model/user/UserData.h"
#include "toolkit/clips/ButtonClip.h"
#include "toolkit/tree/SpriteUtils.h"

namespace rollgrave::gui {

// The wrapper bears the part's name, so a second call finds it and only rebinds it. `ad` is kept
// as a pointer and must outlive the wrapper.
AdButton* AdButton::of(toolkit::Clip& content, std::string_view childName, const model::UserAdType& ad,
                       VisibleFunction visibleFunction) {
    if (auto* wrapper = content.find<AdButton>(childName)) {
        wrapper->ad_ = &ad;
        wrapper->visibleFunction_ = std::move(visibleFunction);
        wrapper->update();
        return wrapper;
    }
    toolkit::Clip* button = content.find(childName);
    if (!button) {
        return nullptr;
    }
    const auto wrapper = create<AdButton>(button->as<toolkit::Clip>(), ad, std::move(visibleFunction));
    toolkit::SpriteUtils::replacePart(content, childName, wrapper, false);
    // The wrapper has taken over the button's place, so the button itself sits at its origin.
    wrapper->addChild(wrapper->button_)->setPosition(0, 0);
    return wrapper.get();
}

void AdButton::init() {
    setName(button_->name());
    for (const char* name : {"text", "icon"}) {
        if (button_->has(name)) {
            setPart(name, button_->part(name).shared_from_this());
        }
    }
    scope().listen(core::Game::getInstance(), core::UserDataEvent::UPDATE_ADS, [this] { update(); });
    update();
}

void AdButton::update() {
    const model::UserAds& ads = core::Game::getUser().getAds();
    // A given function replaces the default rule entirely; the grey filter depends on the advert
    // alone.
    setVisible(visibleFunction_ ? visibleFunction_() : ads.needShowRewardButton(*ad_));
    if (ads.isAdAvailable(*ad_)) {
        removeFilter();
    } else if (!filter()) {
        setFilter(toolkit::ButtonClipOver::LOCK_FILTER());
    }
}

} // namespace rollgrave::gui
