#pragma once

#include <string>

namespace rollgrave::inline engine {

/// A text with a caret, and the rules for what may be typed into it.
class TextEditor {
public:
    /// UTF-8.
    std::string text() const;
    /// Is not held to the rules; puts the caret at the end.
    void setText(std::string_view text);

    /// Counts characters from 0; it is kept inside the text.
    std::size_t caret() const { return caret_; }
    void setCaret(std::size_t caret) { caret_ = std::min(caret, text_.size()); }
    std::size_t length() const { return text_.size(); }

    /// 0 means no limit.
    void setMaxChars(std::size_t count) { maxChars_ = count; }
    /// The characters that may be typed, with ranges as in "A-Za-z0-9 "; empty allows all.
    void setRestrict(std::string_view allowed);
    bool isMultiline() const { return multiline_; }
    void setMultiline(bool multiline) { multiline_ = multiline; }

    /// Inserts at the caret what the rules allow.
    void type(std::string_view text);
    void eraseBeforeCaret();
    void eraseAfterCaret() { text_.erase(caret_, 1); }

private:
    bool allows(char32_t code) const;

    std::u32string text_;
    std::u32string allowed_;
    std::size_t caret_ = 0;
    std::size_t maxChars_ = 0;
    bool multiline_ = false;
};

} // namespace rollgrave::inline engine
