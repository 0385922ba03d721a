/*
 * Prepares a named, scaled skin in the constructor, and attaches it and its click in init.
 */
#include "gui/widgets/TextButton.h"

namespace rollgrave::gui {

TextButton::TextButton(std::string_view type, std::string_view text, toolkit::TouchCallback onClick, double scale)
    : content_(toolkit::makeClip(type)), onClick_(std::move(onClick)) {
    content_->setText("text", text);
    setName(std::string(type));
    setScale(scale);
}

void TextButton::init() {
    addChild(content_);
    // Handing the callback over leaves onClick_ empty.
    setOnClickCallback(std::exchange(onClick_, {}));
}

} // namespace rollgrave::gui
