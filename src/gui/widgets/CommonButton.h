#pragma once

#include "gui/widgets/TextButton.h"

namespace rollgrave::model {
class Item;
} // namespace rollgrave::model

namespace rollgrave::gui {

class CommonButton;
using CommonButtonPtr = std::shared_ptr<CommonButton>;

struct ButtonStyle {
    std::string_view type = CommonButtonType::GREEN;
    bool sound = true;
    std::string_view textFontName; ///< Empty keeps the skin's font.
};

/// A button whose skin stretches to fit a text, an icon or any content. The skin needs a part "up".
/// For a callback with arguments see `toolkit::wrap`.
class CommonButton final : public toolkit::Clip {
public:
    static constexpr int CONTENT_LEFT_PADDING = 10;
    static constexpr int CONTENT_RIGHT_PADDING = 10;
    static constexpr int ICON_LEFT_PADDING = -10;

    static CommonButtonPtr text(std::string_view text, Callback callback, ButtonStyle style = {});
    static CommonButtonPtr of(std::shared_ptr<Sprite> content, Callback callback, ButtonStyle style = {});
    static CommonButtonPtr ofIcon(std::string_view text, DisplayObjectPtr icon, Callback callback,
                                  ButtonStyle style = {});
    static CommonButtonPtr ofItemCount(std::string_view text, const model::Item& item, Callback callback,
                                       ButtonStyle style = {});
    /// With the icon of the soft currency.
    static CommonButtonPtr money2(std::string_view text, Callback callback, ButtonStyle style = {});
    /// With the icon of the social network's currency, if it has one.
    static CommonButtonPtr snMoney(std::string_view text, Callback callback, ButtonStyle style = {});
    /// The text, the old price struck through, and the new one.
    static CommonButtonPtr money2Sale(std::string_view text, int newPrice, int wasPrice, Callback callback,
                                      ButtonStyle style = {});
    /// With a badge at its left.
    static CommonButtonPtr movesFor(std::string_view text, DisplayObjectPtr movesCountMovie, Callback callback,
                                    ButtonStyle style = {});
    static CommonButtonPtr yes(Callback callback, ButtonStyle style = {});
    static CommonButtonPtr no(Callback callback, ButtonStyle style = {.type = CommonButtonType::RED});
    static CommonButtonPtr ok(Callback callback, std::string_view textFontName = {});
    /// The nodes side by side, centred on the tallest; null for none.
    static toolkit::ClipPtr AddToLine(const std::vector<DisplayObjectPtr>& clips, double linePadding = 5);

    /// Null `content` gives a text button. Prefer the builders.
    CommonButton(std::string_view text, std::shared_ptr<Sprite> content, Callback callback, ButtonStyle style);

    void setText(std::string_view text, bool refreshIcon = true);
    /// `iconBounds` stand in for those of an icon that has no width yet.
    void setIcon(DisplayObjectPtr icon, std::optional<Rect> iconBounds = {});
    /// Takes the place, name and size of a part of `btnParent`.
    void replaceClip(toolkit::Clip& btnParent, std::string_view btnName, bool align = true);
    /// Stretches the skin, and not the content. The height cannot be set.
    void setWidth(double width) override;
    void setHeight(double) override {}

    /// Shrinks the content to the skin's inner width, and centres it there.
    void alignContentByWidth();
    void centerContentByWidth();
    void centerContentByHeight();

    void lock(bool needFilters = true);
    void unlock();

    const std::string& getText() const { return text_; }
    const std::string& getType() const { return type_; }
    /// Null for a skin without a text.
    toolkit::ClipText* getTextField() const { return textField_; }
    Sprite& getContent() const { return *content_; }

private:
    /// Between the edges of the skin and its text.
    struct Margins {
        int left = 0, right = 0, top = 0, bottom = 0;
    };

    void init() override;
    void onOver(const Touch* touch) override;
    void onOut(const Touch* touch) override;
    void adoptTextField();
    DisplayObject& upState() const { return skin_->part("up"); }

    std::string text_;
    std::string type_;
    toolkit::ClipPtr skin_;
    toolkit::ClipText* textField_;
    std::shared_ptr<Sprite> content_;
    DisplayObjectPtr icon_;
    Callback callback_;
    bool sound_;
    Margins margins_;
};

} // namespace rollgrave::gui
