/*
 * Builds a button from a skin, which holds one picture per state, and a content sprite with the
 * text and an optional icon. The constructor finds the parts, and `init()` joins them and derives
 * the width from the content. After that, `setWidth()` stretches the state pictures and centres
 * the content, while `alignContentByWidth()` also shrinks the content to fit within the skin's
 * margins.
 */
#include "gui/widgets/CommonButton.h"

#include "core/Game.h"
#include "core/sound/SoundController.h"
#include "engine/base/Numbers.h"
#include "toolkit/text/TextEmbeding.h"
#include "toolkit/tree/SpriteUtils.h"

namespace rollgrave::gui {
namespace {

constexpr double NARROWEST_BUTTON = 300;
constexpr std::string_view SKIN_STATES[] = {"up", "over", "down", "disabled"};

} // namespace

CommonButton::CommonButton(std::string_view text, std::shared_ptr<Sprite> content, Callback callback, ButtonStyle style)
    : text_(text), type_(style.type), skin_(toolkit::makeClip(style.type)),
      textField_(skin_->find<toolkit::ClipText>("text")), content_(content ? std::move(content) : create<Sprite>()),
      callback_(std::move(callback)), sound_(style.sound) {
    if (textField_ && !style.textFontName.empty()) {
        textField_->editFormat().font = style.textFontName;
    }
}

void CommonButton::init() {
    setButtonMode(true);
    // The click sound follows the callback, and is played even when there is none.
    onClick([callback = std::exchange(callback_, {}), sound = sound_] {
        if (callback) {
            callback();
        }
        if (sound && core::Game::hasSoundController()) {
            core::Game::getSoundController().playClick();
        }
    });
    // Has to come before the width is set: it measures the margins and moves the text into the
    // content.
    if (textField_) {
        adoptTextField();
    }
    for (const std::string_view state : SKIN_STATES) {
        // A skin may lack some of the states; of those present, only the up state is shown.
        if (auto* look = skin_->find<DisplayObject>(state)) {
            look->setVisible(look == &upState());
        }
    }
    content_->setTouchable(false);
    addChild(skin_);
    addChild(content_);
    // Content 400 wide with margins of 40 on each side makes a button of 480; content 100 wide
    // still gets 300.
    setWidth(std::max(NARROWEST_BUTTON, content_->width() + margins_.left + margins_.right));
    alignContentByWidth();
}

void CommonButton::adoptTextField() {
    // From here on the skin has its origin at its top left corner, wherever the artist put it.
    const Rect skin = upState().bounds();
    const Rect field = textField_->bounds();
    for (const DisplayObjectPtr& child : skin_->children()) {
        child->setPosition(child->position() - Point{skin.x, skin.y});
    }
    margins_ = {wrapToInt(field.x - skin.x), wrapToInt(skin.right() - field.right()), wrapToInt(field.y - skin.y),
                wrapToInt(skin.bottom() - field.bottom())};
    // The field starts at the content's origin, since the margins are applied by placing the
    // content.
    textField_->setPosition(0, 0);
    textField_->setAutoSize(TextAutoSize::Horizontal);
    toolkit::TextEmbeding::common(textField_, text_);
    content_->addChild(textField_->shared_from_this());
}

void CommonButton::setWidth(double width) {
    for (const std::string_view state : SKIN_STATES) {
        if (auto* look = skin_->find<DisplayObject>(state)) {
            look->setWidth(width);
        }
    }
    centerContentByWidth();
}

void CommonButton::centerContentByWidth() {
    // Rounded to whole units: 300 against 101 leaves 99.5, which becomes 100.
    content_->setX(roundHalfUp((upState().width() - content_->width()) / 2));
}

void CommonButton::centerContentByHeight() {
    content_->setY(roundHalfUp((upState().height() - content_->height()) / 2));
}

// Only ever shrinks the content. With an inner width of 220, content 275 wide is scaled by 0.8,
// while narrower content keeps its scale.
void CommonButton::alignContentByWidth() {
    const double innerWidth = upState().width() - margins_.left - margins_.right;
    const double innerHeight = upState().height() - margins_.top - margins_.bottom;
    if (content_->width() > innerWidth) {
        content_->setScale(content_->scale() * innerWidth / content_->width());
    }
    // The icon may stick out above and below; only the rest is centred.
    toolkit::SpriteUtils::removeFromParent(icon_, false);
    content_->setY(roundHalfUp((innerHeight - content_->height()) / 2) + margins_.top);
    if (icon_) {
        content_->addChild(icon_);
    }
    // The icon is back by now, so text and icon are centred together across the button.
    content_->setX(roundHalfUp((innerWidth - content_->width()) / 2 + margins_.left));
}

// Does nothing in a skin without a text field. The icon's place and the button's width follow from
// the text's width, so they are renewed only with `refreshIcon`.
void CommonButton::setText(std::string_view text, bool refreshIcon) {
    if (!textField_) {
        return;
    }
    text_ = text;
    toolkit::TextEmbeding::common(textField_, text_);
    if (icon_ && refreshIcon) {
        setIcon(icon_);
    }
}

// A null icon removes the current one and leaves the width as it is. The same icon may be passed
// again, as `setText()` does, hence the comparison in the removal.
void CommonButton::setIcon(DisplayObjectPtr icon, std::optional<Rect> iconBounds) {
    toolkit::SpriteUtils::removeFromParent(icon_, icon_ != icon);
    icon_ = std::move(icon);
    if (!icon_) {
        return;
    }
    // Measured while no icon is in the content, so this is the extent of the text alone.
    const Rect rest = content_->localBounds();
    const Rect own = iconBounds && icon_->width() == 0 ? *iconBounds : icon_->localBounds();
    // Puts the icon's left edge, not its origin, at the padding: bounds that begin at -20 with a
    // scale of 0.5 shift it right by 10.
    icon_->setPosition(rest.right() + ICON_LEFT_PADDING - own.x * icon_->scale(), rest.height / 2);
    content_->addChild(icon_);
    setWidth(content_->width() + CONTENT_LEFT_PADDING + CONTENT_RIGHT_PADDING);
}

void CommonButton::replaceClip(toolkit::Clip& btnParent, std::string_view btnName, bool align) {
    const Rect place = btnParent.part(btnName).bounds();
    // The height decides the scale. An unscaled button 160 high in a place of 80 by 200 gets the
    // scale 0.5, so its own width is set to 400 to end up 200 wide.
    const double scale = place.height / height();
    toolkit::SpriteUtils::replacePart(btnParent, btnName, shared_from_this());
    setWidth(place.width / scale);
    setScale(scale);
    if (align) {
        alignContentByWidth();
    }
}

// Touches are switched off in either case; without filters the button keeps its normal look, as an
// earlier filter is removed too.
void CommonButton::lock(bool needFilters) {
    removeFilter();
    if (needFilters) {
        setFilter(toolkit::ButtonClipOver::LOCK_FILTER());
    }
    setTouchable(false);
}

void CommonButton::unlock() {
    removeFilter();
    setTouchable(true);
}

void CommonButton::onOver(const Touch* touch) {
    if (buttonMode()) {
        Clip::onOver(touch);
        // The hover filter goes on the skin, so the text and icon keep their colours and the lock
        // filter on the whole button is not disturbed.
        skin_->setFilter(toolkit::ButtonClipOver::HOVER_FILTER());
    }
}

// Does not ask for the button mode, so the highlight also goes away if that mode was switched off
// meanwhile.
void CommonButton::onOut(const Touch* touch) {
    Clip::onOut(touch);
    skin_->removeFilter();
}

} // namespace rollgrave::gui
