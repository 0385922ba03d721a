#include "gameplay/objects/CountLabel.h"

#include "core/resources/EmbedResources.h"
#include "engine/display/text/TextField.h"
#include "toolkit/anim/ClipAnim.h"
#include "toolkit/text/TextEmbeding.h"

namespace rollgrave::gameplay {

void CountLabel::init() {
    Clip::init();
    field_ = addChild(create<TextField>(
        70, 45, "", TextFormat{.font = std::string(core::EmbedResources::DIGITS), .size = fontSize_, .color = color_}));
    field_->setAutoScale(true);
    field_->setPosition(corner_);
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
