/*
 * Swaps an input field and the text it edits by their alpha as the focus comes and goes. Setting a
 * text writes to both at once, while typed text reaches the prototype when the focus leaves.
 * `init` takes position, style and parent from the prototype, so these must be settled before it
 * runs.
 */
#include "toolkit/text/CustomTextInput.h"

#include "engine/display/Display.h"
#include "engine/runtime/Runtime.h"
#include "toolkit/text/TextEmbeding.h"

namespace rollgrave::toolkit {

CustomTextInput::CustomTextInput(TextField& prototype, bool isMultiline, FocusCallback onFocusIn,
                                 FocusCallback onFocusOut)
    : TextInput(prototype.width(), prototype.height(), prototype.format()), prototype_(prototype.as<TextField>()),
      isMultiline_(isMultiline), onFocusIn_(std::move(onFocusIn)), onFocusOut_(std::move(onFocusOut)) {}

void CustomTextInput::init() {
    TextInput::init();
    prototype_->setAutoScale(true);
    setPosition(prototype_->position());
    setAlpha(0);
    setPadding({.top = 1, .right = 2, .bottom = 1, .left = 2});
    setMultiline(isMultiline_);
    field().editStyle() = prototype_->style();

    scope().listen(*this, Display::FOCUS_IN, [this] {
        showEditor(true);
        onFocusIn_(*this);
    });
    scope().listen(*this, Display::FOCUS_OUT, [this] {
        // The text is handed over before the swap, so the prototype reappears with the new
        // content.
        TextEmbeding::common(prototype_, text());
        showEditor(false);
        onFocusOut_(*this);
    });
    scope().listen(runtime(), Runtime::DEACTIVATE, [this] { clearFocus(); });

    // Sharing the parent keeps the copied position valid. The constructor could not do this, as
    // `shared_from_this` has no owner there yet.
    if (Container* holder = prototype_->parent()) {
        holder->addChild(shared_from_this());
    }
}

void CustomTextInput::setText(std::string_view text) {
    TextInput::setText(text);
    prototype_->setText(text);
}

void CustomTextInput::showEditor(bool editing) {
    setAlpha(editing ? 1 : 0);
    prototype_->setAlpha(editing ? 0 : 1);
}

} // namespace rollgrave::toolkit
