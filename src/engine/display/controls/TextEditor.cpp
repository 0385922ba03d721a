/*
 * Edits the text as decoded code points, so the caret and the limit count those and not UTF-8
 * bytes; only typing is filtered.
 */
#include "engine/display/controls/TextEditor.h"

#include "engine/base/Text.h"

namespace rollgrave::inline engine {

std::string TextEditor::text() const {
    return encodeUtf8(text_);
}

void TextEditor::setText(std::string_view text) {
    text_ = decodeUtf8(text);
    caret_ = text_.size();
}

void TextEditor::setRestrict(std::string_view allowed) {
    allowed_ = decodeUtf8(allowed);
}

void TextEditor::type(std::string_view text) {
    for (const char32_t code : decodeUtf8(text)) {
        if (allows(code) && (maxChars_ == 0 || text_.size() < maxChars_)) {
            text_.insert(caret_++, 1, code);
        }
    }
}

void TextEditor::eraseBeforeCaret() {
    if (caret_ > 0) {
        text_.erase(--caret_, 1);
    }
}

bool TextEditor::allows(char32_t code) const {
    // A line break in a multiline text passes whatever characters are allowed.
    if (code < U' ') {
        return code == U'\n' && multiline_;
    }
    for (std::size_t at = 0; at < allowed_.size(); ++at) {
        const char32_t first = allowed_[at];
        // Jumps to the end of a range: "A-Z_" takes A to Z, then the underscore alone. A hyphen at
        // the very end stands for itself.
        if (at + 2 < allowed_.size() && allowed_[at + 1] == U'-') {
            at += 2;
        }
        if (code >= first && code <= allowed_[at]) {
            return true;
        }
    }
    return allowed_.empty();
}

} // namespace rollgrave::inline engine
