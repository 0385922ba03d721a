/*
 * Derives a layout and then a mesh from the text, box, format and style, both on demand. The font
 * pointer doubles as the validity flag: invalidateLayout() drops it along with the mesh, layout()
 * sets it again while laying out, and render() builds the mesh from that result.
 */
#include "engine/display/text/TextField.h"

#include "engine/base/Text.h"
#include "engine/display/draw/Painter.h"

#include <limits>

namespace rollgrave::inline engine {

TextField::TextField(double width, double height, std::string text, TextFormat format)
    : box_{0, 0, width, height}, text_(std::move(text)), format_(std::move(format)) {}

// Invalidates before the caller writes through the reference, so a write made after the next
// layout would go unnoticed.
TextFormat& TextField::editFormat() {
    invalidateLayout();
    return format_;
}

DistanceFieldStyle& TextField::editStyle() {
    invalidateLayout();
    return style_;
}

void TextField::setWidth(double width) {
    setBoxSize(unscaledWidth(width), box_.height);
}

void TextField::setHeight(double height) {
    setBoxSize(box_.width, unscaledHeight(height));
}

const TextLayout& TextField::layout() const {
    if (font_) {
        return layout_;
    }
    font_ = findFont(format_.font);
    // With no font at all, font_ stays null, so each later call searches again and finds a font
    // registered in the meantime.
    if (!font_) {
        font_ = defaultFont();
    }
    constexpr double UNLIMITED = std::numeric_limits<double>::infinity();
    const TextBox box{sizesWidth() ? UNLIMITED : box_.width, sizesHeight() ? UNLIMITED : box_.height, wordWrap_,
                      autoScale_};
    layout_ = font_ ? layOutText(decodeUtf8(text_), *font_, format_, box) : TextLayout{.fontSize = format_.size};
    return layout_;
}

Rect TextField::localBounds() const {
    return {0, 0, sizesWidth() ? textBounds().width : box_.width, sizesHeight() ? textBounds().height : box_.height};
}

void TextField::render(Painter& painter) const {
    // layout() has to run before layout_ and font_ are read. A layout with glyphs also proves that
    // font_ is set, because the one made without a font has none.
    if (!mesh_ && !text_.empty() && !layout().glyphs.empty()) {
        mesh_ = buildTextMesh(layout_, *font_, format_, style_);
    }
    if (mesh_) {
        painter.drawMesh(*mesh_);
    }
}

void TextField::invalidateLayout() {
    font_.reset();
    mesh_.reset();
    setRequiresRedraw();
}

} // namespace rollgrave::inline engine
