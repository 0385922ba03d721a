/*
 * Finds numbers that wrapping has cut off from their words, and fixes a shrunken text at the size
 * that fits. `loneNumberLine` needs only a text and its finished layout, and changes no field. The
 * constructor and `saveScale` work on the field itself, whose first auto scale comes from settings
 * shared by the run.
 */
#include "toolkit/clips/ClipText.h"

#include "engine/runtime/Runtime.h"

#include <algorithm>

namespace rollgrave::toolkit {
namespace {

/// What a number may carry beside its digits on a line of its own: blanks, signs and units that are no words.
bool isOfANumber(char32_t code) {
    constexpr std::u32string_view SIGNS = U" \u00A0\t%.,:+-\u2212\u2013/\u00D7*#()";
    return (code >= U'0' && code <= U'9') || SIGNS.find(code) != std::u32string_view::npos;
}

bool isLineBreak(char32_t code) {
    return code == U'\n' || code == U'\r';
}

} // namespace

std::u32string ClipText::loneNumberLine(std::u32string_view text, const TextLayout& layout) {
    const std::vector<TextLayout::PlacedGlyph>& glyphs = layout.glyphs;
    // Where each line starts among the glyphs; lines are told apart by their pens' height.
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < glyphs.size(); ++at) {
        if (at == 0 || glyphs[at].pen.y != glyphs[at - 1].pen.y) {
            starts.push_back(at);
        }
    }
    // True when a line starts because the text was wrapped there. The first line has nothing
    // before it, and a written break just before the line does not count.
    const auto wrappedBefore = [&](std::size_t line) {
        const std::size_t first = glyphs[starts[line]].index;
        return line > 0 && first > 0 && !isLineBreak(text[first - 1]);
    };
    for (std::size_t line = 0; line < starts.size(); ++line) {
        const std::size_t end = line + 1 < starts.size() ? starts[line + 1] : glyphs.size();
        std::u32string shown;
        for (std::size_t at = starts[line]; at < end; ++at) {
            shown += text[glyphs[at].index];
        }
        const bool number = std::ranges::all_of(shown, isOfANumber) &&
                            std::ranges::any_of(shown, [](char32_t code) { return code >= U'0' && code <= U'9'; });
        // "Collect 500 coins" laid out as "Collect", "500", "coins" gives the middle line, while
        // "Level\n5" gives nothing, as its only break was written.
        if (number && (wrappedBefore(line) || (line + 1 < starts.size() && wrappedBefore(line + 1)))) {
            return shown;
        }
    }
    return {};
}

ClipText::Settings& ClipText::settings() {
    return runState<Settings>();
}

ClipText::ClipText(int width, int height, std::string text, TextFormat format)
    : TextField(width, height, std::move(text), std::move(format)) {
    setAutoScale(settings().AUTO_SCALE);
}

// An empty text has no size to keep, so format and auto scale both stay as they were.
void ClipText::saveScale(bool disableAutoScale) {
    if (text().empty()) {
        return;
    }
    const double size = fittedSize();
    editFormat().size = size;
    if (disableAutoScale) {
        setAutoScale(false);
    }
}

} // namespace rollgrave::toolkit
