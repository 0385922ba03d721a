/*
 * Builds ready-made buttons from a caption, an icon or a row of nodes. Two routes lead to the
 * constructor: text() passes a caption and null content, of() passes content and an empty caption.
 * The icon builders go through ofIcon, which makes a text button first and then gives it the icon,
 * so ofItemCount, money2 and snMoney differ only in the icon they pick. money2Sale lays out a row
 * of its own with AddToLine and wraps it with of().
 */
#include "core/Game.h"
#include "core/text/Localization.h"
#include "gui/widgets/CommonButton.h"
#include "model/tables/StaticData.h"
#include "social/Social.h"
#include "toolkit/text/TextFormating.h"

namespace rollgrave::gui {

CommonButtonPtr CommonButton::text(std::string_view text, Callback callback, ButtonStyle style) {
    return create<CommonButton>(text, nullptr, std::move(callback), style);
}

CommonButtonPtr CommonButton::of(std::shared_ptr<Sprite> content, Callback callback, ButtonStyle style) {
    return create<CommonButton>("", std::move(content), std::move(callback), style);
}

CommonButtonPtr CommonButton::ofIcon(std::string_view caption, DisplayObjectPtr icon, Callback callback,
                                     ButtonStyle style) {
    CommonButtonPtr button = text(caption, std::move(callback), style);
    button->setIcon(std::move(icon));
    return button;
}

CommonButtonPtr CommonButton::ofItemCount(std::string_view text, const model::Item& item, Callback callback,
                                          ButtonStyle style) {
    return ofIcon(text, item.getIcon(), std::move(callback), style);
}

CommonButtonPtr CommonButton::money2(std::string_view text, Callback callback, ButtonStyle style) {
    return ofItemCount(text, *core::Game::getStaticData().getItems().getMoneyItem(), std::move(callback), style);
}

CommonButtonPtr CommonButton::snMoney(std::string_view text, Callback callback, ButtonStyle style) {
    constexpr std::string_view WITHOUT_CURRENCY[] = {"", "mfb", "fb", "nk", "dg", "yb", "yh"};
    const std::string network = social::Social::network();
    // A listed name, or an empty one, ends in a null icon. Any other name becomes part of a
    // symbol's name, so a new network needs either its own "bank_money_" symbol or an entry in the
    // list.
    const bool hasCurrency = std::ranges::count(WITHOUT_CURRENCY, network) == 0;
    return ofIcon(text, hasCurrency ? toolkit::makeClip("bank_money_" + network) : nullptr, std::move(callback), style);
}

CommonButtonPtr CommonButton::money2Sale(std::string_view text, int newPrice, int wasPrice, Callback callback,
                                         ButtonStyle style) {
    using namespace toolkit;
    const ClipPtr skin = makeClip(style.type);
    // The field must shrink to its text, because AddToLine places the next node by this one's
    // width.
    skin->text("text").setAutoSize(TextAutoSize::Both);
    skin->setText("text", text);
    // The leading space parts the new price from the struck out one, as the row is laid out
    // without padding.
    const ClipPtr price = TextFormating::getTextWithImageRight(
        " " + std::to_string(newPrice), *makeClip("common_btn_text_sale"), makeClip("icon_money2"), 0, 0);
    price->text("text").setY(price->text("text").y() + 1);

    // shared_from_this lets the row own the text field after the local skin, made only to lend it,
    // is gone.
    const ClipPtr line = AddToLine(
        {skin->text("text").shared_from_this(), TextFormating::getStrokeOutText(std::to_string(wasPrice)), price}, 0);
    CommonButtonPtr button = of(line, std::move(callback), style);
    button->centerContentByHeight();
    return button;
}

CommonButtonPtr CommonButton::movesFor(std::string_view caption, DisplayObjectPtr movesCountMovie, Callback callback,
                                       ButtonStyle style) {
    constexpr Point BADGE_POSITION{-90, 60};
    CommonButtonPtr button = text(caption, std::move(callback), style);
    button->addChild(std::move(movesCountMovie))->setPosition(BADGE_POSITION);
    return button;
}

CommonButtonPtr CommonButton::yes(Callback callback, ButtonStyle style) {
    return text(core::tr("yes"), std::move(callback), style);
}

CommonButtonPtr CommonButton::no(Callback callback, ButtonStyle style) {
    return text(core::tr("no"), std::move(callback), style);
}

CommonButtonPtr CommonButton::ok(Callback callback, std::string_view textFontName) {
    return text(core::tr("ok"), std::move(callback), {.textFontName = textFontName});
}

toolkit::ClipPtr CommonButton::AddToLine(const std::vector<DisplayObjectPtr>& clips, double linePadding) {
    if (clips.empty()) {
        return nullptr;
    }
    // Needs nodes that are not null. With padding 5, nodes of 40 by 20 and 30 by 10 stand at (0,
    // 0) and (45, 5).
    const double tallest = std::ranges::max(clips, {}, &DisplayObject::height)->height();
    auto line = create<toolkit::Clip>();
    double x = 0;
    for (const DisplayObjectPtr& clip : clips) {
        line->addChild(clip)->setPosition(x, std::trunc((tallest - clip->height()) / 2));
        x += clip->width() + linePadding;
    }
    return line;
}

} // namespace rollgrave::gui
