#include "engine/display/text/TextField.h"

#include "engine/base/Text.h"
#include "engine/display/draw/Painter.h"

#include <cmath>
#include <limits>

namespace rollgrave::inline engine {

TextField::TextField(double width, double height, std::string text, TextFormat format)
    : box_{0, 0, width, height}, text_(std::move(text)), format_(std::move(format)) {}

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
    // The fit measures the box as laid out in the parent, so a new scale lays the text out again.
    const Point fitScale = autoScale_ ? Point{std::abs(scaleX()), std::abs(scaleY())} : Point{1, 1};
    if (font_ && fitScale == laidOutScale_) {
        return layout_;
    }
    if (fitScale != laidOutScale_) {
        mesh_.reset();
        laidOutScale_ = fitScale;
    }
    font_ = findFont(format_.font);
    if (!font_) {
        font_ = defaultFont();
    }
    constexpr double UNLIMITED = std::numeric_limits<double>::infinity();
    const TextBox box{sizesWidth() ? UNLIMITED : box_.width,
                      sizesHeight() ? UNLIMITED : box_.height,
                      wordWrap_,
                      autoScale_,
                      fitScale.x,
                      fitScale.y};
    layout_ = font_ ? layOutText(decodeUtf8(text_), *font_, format_, box) : TextLayout{.fontSize = format_.size};
    return layout_;
}

Rect TextField::localBounds() const {
    return {0, 0, sizesWidth() ? textBounds().width : box_.width, sizesHeight() ? textBounds().height : box_.height};
}

void TextField::render(Painter& painter) const {
    const TextLayout& laidOut = layout();
    if (!mesh_ && !text_.empty() && !laidOut.glyphs.empty()) {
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
