/*
 * Writes values into text fields, with `common` putting the word "null" where a value yields no
 * text; the logging variant reports a missing field and then relies on the same null check.
 */
#include "toolkit/text/TextEmbeding.h"

#include "core/log/Log.h"

namespace rollgrave::toolkit::TextEmbeding {

void common(NodeRef<TextField> field, const Value& value) {
    if (field) {
        field->setText(value.textOr("null"));
    }
}

void embedNonHTMLText(NodeRef<TextField> field, const Value& value) {
    if (!field) {
        core::logE("no text field " + value.toText());
    }
    common(field, value);
}

// The pointers are used unchecked, so the span must hold no null.
void applyFontNames(std::span<TextField* const> fields, const std::string& fontName) {
    for (TextField* field : fields) {
        field->editFormat().font = fontName;
    }
}

} // namespace rollgrave::toolkit::TextEmbeding
