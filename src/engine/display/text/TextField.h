#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/text/TextMesh.h"

namespace rollgrave::inline engine {

/// Which sides of a text field's box follow the size of its text.
enum class TextAutoSize : std::uint8_t { None, Horizontal, Vertical, Both };

/// A UTF-8 text in a box, in one of the registered fonts. It is laid out only when it is drawn or measured, and it
/// shares draw calls with the images around it.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string text = {}, TextFormat format = {});

    const std::string& text() const { return text_; }
    void setText(std::string_view text) { changeLayout(text_, std::string(text)); }

    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format) { changeLayout(format_, format); }
    /// For changing one member at once: `field.editFormat().size = 40`. Do not keep the reference.
    TextFormat& editFormat();
    Color color() const { return format_.color; }
    void setColor(Color color) { changeLayout(format_.color, color); }

    const DistanceFieldStyle& style() const { return style_; }
    /// Like `editFormat`: `field.editStyle().setupOutline(0.1, BLACK)`.
    DistanceFieldStyle& editStyle();

    /// On by default.
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wordWrap) { changeLayout(wordWrap_, wordWrap); }
    /// Whether the font shrinks until the text fits the box; off by default.
    bool autoScale() const { return autoScale_; }
    void setAutoScale(bool autoScale) { changeLayout(autoScale_, autoScale); }
    TextAutoSize autoSize() const { return autoSize_; }
    void setAutoSize(TextAutoSize autoSize) { changeLayout(autoSize_, autoSize); }

    /// In the field's own units. `setWidth` and `setHeight` also change the box, but in the parent's.
    void setBoxSize(double width, double height) { changeLayout(box_, {0, 0, width, height}); }
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// The font size in use after shrinking.
    double fittedSize() const { return layout().fontSize; }
    /// Around the lines, in the field's own units.
    Rect textBounds() const { return layout().bounds; }
    /// Empty while no font is registered.
    const TextLayout& layout() const;
    /// The registered font that the format names, or else the one registered first; null while there is none.
    const std::shared_ptr<const BitmapFont>& font() const {
        (void)layout();
        return font_;
    }

    Rect localBounds() const override;
    void render(Painter& painter) const override;

private:
    template <class T>
    void changeLayout(T& member, const std::type_identity_t<T>& value) {
        if (changeLook(member, value)) {
            invalidateLayout();
        }
    }
    void invalidateLayout();
    bool sizesWidth() const { return autoSize_ == TextAutoSize::Horizontal || autoSize_ == TextAutoSize::Both; }
    bool sizesHeight() const { return autoSize_ == TextAutoSize::Vertical || autoSize_ == TextAutoSize::Both; }

    Rect box_;
    std::string text_;
    TextFormat format_;
    DistanceFieldStyle style_;
    bool wordWrap_ = true;
    bool autoScale_ = false;
    TextAutoSize autoSize_ = TextAutoSize::None;
    mutable std::shared_ptr<const BitmapFont> font_; ///< null while `layout_` is stale
    mutable TextLayout layout_;
    mutable std::optional<Mesh> mesh_;
};

} // namespace rollgrave::inline engine
