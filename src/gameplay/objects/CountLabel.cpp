#include "gameplay/objects/CountLabel.h"

#include "core/resources/EmbedResources.h"
#include "engine/display/text/TextField.h"
#include "toolkit/anim/ClipAnim.h"
#include "toolkit/text/TextEmbeding.h"

#include <algorithm>

namespace rollgrave::gameplay {
namespace {

constexpr double BOX_WIDTH = 70;
constexpr double BOX_HEIGHT = 45;

} // namespace

void CountLabel::init() {
    Clip::init();
    field_ = addChild(create<TextField>(
        BOX_WIDTH, BOX_HEIGHT, "",
        TextFormat{.font = std::string(core::EmbedResources::DIGITS), .size = fontSize_, .color = color_}));
    field_->setAutoScale(true);
    field_->setPosition(corner_);
}

void CountLabel::magnify(double factor) {
    magnification_ = factor;
    place();
}

void CountLabel::place() {
    // The box is as wide as the plate under the number holds, which a number of three digits already fills: it grows
    // taller, but only as much wider as the box has room for.
    const double wide = field_->textBounds().width;
    const double across = wide > 0 ? std::clamp(BOX_WIDTH / wide, 1.0, magnification_) : magnification_;
    const Point middle = corner_ + Point{BOX_WIDTH / 2, BOX_HEIGHT / 2};
    field_->setScaleX(across);
    field_->setScaleY(magnification_);
    field_->setPosition(middle.x + (corner_.x - middle.x) * across, middle.y + (corner_.y - middle.y) * magnification_);
}

void CountLabel::setText(const std::string& text) {
    toolkit::TextEmbeding::common(*field_, text);
    if (magnification_ != 1) {
        place();
    }
}

void CountLabel::attachTo(toolkit::Clip& content) {
    if (auto* armature = dynamic_cast<toolkit::ClipAnim*>(&content)) {
        armature->replaceBone("text", shared_from_this());
    } else {
        content.addChild(shared_from_this());
    }
}

} // namespace rollgrave::gameplay
