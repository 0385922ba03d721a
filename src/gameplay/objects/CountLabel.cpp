#include "gameplay/objects/CountLabel.h"

#include "core/resources/EmbedResources.h"
#include "engine/display/text/TextField.h"
#include "toolkit/anim/ClipAnim.h"
#include "toolkit/text/TextEmbeding.h"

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
    const Point middle = corner_ + Point{BOX_WIDTH / 2, BOX_HEIGHT / 2};
    field_->setScale(factor);
    field_->setPosition(middle + (corner_ - middle) * factor);
}

void CountLabel::setText(const std::string& text) {
    toolkit::TextEmbeding::common(*field_, text);
}

void CountLabel::attachTo(toolkit::Clip& content) {
    if (auto* armature = dynamic_cast<toolkit::ClipAnim*>(&content)) {
        armature->replaceBone("text", shared_from_this());
    } else {
        content.addChild(shared_from_this());
    }
}

} // namespace rollgrave::gameplay
