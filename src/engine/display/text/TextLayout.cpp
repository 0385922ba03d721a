/*
 * Turns a text into placed glyphs by trial. layOutText() creates one LineBreaker per font size;
 * its run() collects glyphs line by line and reports whether they fit, and its align() then shifts
 * each line into place and converts font pixels to the field's units. A breaker serves for one
 * attempt, since run() moves its position forward and align() moves the glyphs out.
 */
#include "engine/display/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rollgrave::inline engine {
namespace {

constexpr double SMALLEST_FONT_SIZE = 3;
constexpr char32_t NO_BREAK_SPACE = 160;

bool isBlank(char32_t code) {
    return code == U' ' || code == U'\t' || code == NO_BREAK_SPACE;
}
/// A no-break space shows as a blank but keeps the words on either side of it together.
bool mayBreakAfter(char32_t code) {
    return code == U' ' || code == U'\t';
}
bool isLineBreak(char32_t code) {
    return code == U'\n' || code == U'\r';
}

/// One attempt to break a text into lines at one font size. Works in the font's own pixels.
class LineBreaker {
public:
    // The box is converted to font pixels instead of the glyphs to units. A font of native size 32
    // used at 16 has a scale of 0.5, so a box 200 units wide offers 400 font pixels.
    LineBreaker(std::u32string_view text, const BitmapFont& font, const TextFormat& format, const TextBox& box,
                double fontSize)
        : text_(text), font_(font), format_(format), box_(box), fontSize_(fontSize), scale_(fontSize / font.size()) {}

    /// False when the text does not fit.
    bool run() {
        const double height = box_.height / scale_;
        // The loop below checks the height just before a further line, so without this test a
        // first line that is too tall would pass as fitting.
        if (box_.autoScale && font_.size() > height) {
            return false;
        }
        while (breakLine()) {
            // May be one past the size, because skipPastLineBreak() steps over the end of the text
            // as if a line break stood there. Hence the comparison with >=.
            if (next_ >= text_.size()) {
                return true;
            }
            // Asks whether one more line fits. With a font size of 20, a line step of 24 and a
            // height of 70, a third line ends at 48 + 20 = 68 and is allowed, while a fourth would
            // end at 92.
            if (static_cast<double>(lines_.size()) * lineStep() + font_.size() > height) {
                return false;
            }
        }
        return false;
    }

    TextLayout align() {
        // Needs at least one line. That holds after a successful run(), and after any run()
        // without auto-scale, where even an empty text yields one empty line.
        const double textWidth = std::ranges::max(lines_, {}, &Line::width).width;
        const double textHeight = static_cast<double>(lines_.size()) * lineStep() - format_.leading;
        const double width = std::isinf(box_.width) ? textWidth : box_.width / scale_;
        const double height = std::isinf(box_.height) ? textHeight : box_.height / scale_;
        const auto leftOf = [&](double taken) { return (width - taken) * shareBefore(format_.horizontalAlign); };
        const double top = (height - textHeight) * shareBefore(format_.verticalAlign);

        Point end;
        double y = top;
        std::size_t placed = 0;
        for (const Line& line : lines_) {
            for (; placed < line.glyphEnd; ++placed) {
                glyphs_[placed].pen = {(leftOf(line.width) + glyphs_[placed].pen.x) * scale_, y * scale_};
            }
            end = {(leftOf(line.width) + line.width) * scale_, y * scale_};
            y += lineStep();
        }
        // A final line break gets no line of its own, so the pen is moved to the start of the line
        // that would follow; y has already advanced to it.
        if (!text_.empty() && isLineBreak(text_.back())) {
            end = {leftOf(0) * scale_, y * scale_};
        }
        const Rect bounds{leftOf(textWidth) * scale_, top * scale_, textWidth * scale_, textHeight * scale_};
        return {std::move(glyphs_), fontSize_, scale_, bounds, end};
    }

private:
    // glyphEnd is one past the line's last glyph in glyphs_; the line starts where the one before
    // it ended.
    struct Line {
        std::size_t glyphEnd;
        double width;
    };

    double lineStep() const { return font_.lineHeight() + format_.leading; }

    /// Lays out the line that starts at `next_`. False when it can only be broken in a way that auto-scale forbids.
    bool breakLine() {
        const std::size_t lineStart = glyphs_.size();
        std::optional<std::size_t> lastBlank;
        double x = 0;
        for (char32_t previous = 0; next_ < text_.size() && !isLineBreak(text_[next_]); ++next_) {
            const char32_t code = isBlank(text_[next_]) ? U' ' : text_[next_];
            const Glyph& glyph = font_.glyph(code);
            if (mayBreakAfter(text_[next_])) {
                lastBlank = glyphs_.size();
            }
            if (format_.kerning) {
                x += font_.kerning(previous, code);
            }
            // Added before the width test, because breakOverflowingLine() expects the glyph that
            // did not fit at the end of the list.
            glyphs_.push_back({&glyph, {x, 0}, next_});
            if (x + glyph.inkRight > box_.width / scale_) {
                return breakOverflowingLine(lineStart, lastBlank);
            }
            x += glyph.advance + format_.letterSpacing;
            previous = code;
        }
        skipPastLineBreak();
        endLine(lineStart);
        return true;
    }

    /// The last glyph is the first that did not fit.
    bool breakOverflowingLine(std::size_t lineStart, std::optional<std::size_t> lastBlank) {
        // Drops the blank and all after it, and resumes behind the blank. If the d of "ab cd"
        // overflows, lastBlank is 2: two glyphs stay, and next_ returns to 3, the c.
        if (box_.wordWrap && lastBlank) {
            next_ = glyphs_[*lastBlank].index + 1;
            glyphs_.resize(*lastBlank);
        } else if (box_.autoScale) {
            return false;
        } else if (!box_.wordWrap) {
            glyphs_.pop_back();
            skipPastLineBreak();
        } else if (glyphs_.size() > lineStart + 1) {
            // next_ still points at the removed character, which therefore opens the next line.
            glyphs_.pop_back();
        } else {
            // The glyph stays and counts as consumed; otherwise the next line would start with the
            // same character and make no progress.
            ++next_; // a character wider than the box gets a line to itself
        }
        endLine(lineStart);
        return true;
    }

    void skipPastLineBreak() {
        while (next_ < text_.size() && !isLineBreak(text_[next_])) {
            ++next_;
        }
        ++next_;
    }

    void endLine(std::size_t lineStart) {
        const bool empty = glyphs_.size() == lineStart;
        // Measured from the last glyph, so the letter spacing after it does not count towards the
        // width.
        lines_.push_back({glyphs_.size(), empty ? 0 : glyphs_.back().pen.x + glyphs_.back().glyph->advance});
    }

    std::u32string_view text_;
    const BitmapFont& font_;
    const TextFormat& format_;
    TextBox box_;
    double fontSize_;
    double scale_;
    std::size_t next_ = 0;
    std::vector<TextLayout::PlacedGlyph> glyphs_;
    std::vector<Line> lines_;
};

} // namespace

TextLayout layOutText(std::u32string_view text, const BitmapFont& font, const TextFormat& format, const TextBox& box) {
    constexpr double LARGEST_FONT_SIZE = 4096;
    // A NaN fails the comparison too and becomes 1. The upper limit also bounds the number of
    // attempts below.
    double size = format.size >= 1 ? std::min(format.size, LARGEST_FONT_SIZE) : 1;
    TextBox lastResort = box;
    if (box.autoScale && !text.empty()) {
        // From size 12 this tries 12 down to 4 and leaves 3 for the last resort.
        for (; size > SMALLEST_FONT_SIZE; --size) {
            if (LineBreaker attempt(text, font, format, box, size); attempt.run()) {
                return attempt.align();
            }
        }
        // Unlimited height keeps every line. align() then uses the text's own height, so the text
        // starts at the top of the box whatever its vertical alignment.
        lastResort.height = std::numeric_limits<double>::infinity();
    }
    lastResort.autoScale = false;
    LineBreaker breaker(text, font, format, lastResort, size);
    // The result does not matter here: false means that lines were left out, and those already
    // collected are still aligned.
    breaker.run();
    return breaker.align();
}

} // namespace rollgrave::inline engine
