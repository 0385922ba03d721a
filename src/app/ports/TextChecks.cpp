#include "app/ports/TextChecks.h"

#include "core/text/Localization.h"
#include "engine/base/Text.h"
#include "engine/display/text/TextLayout.h"
#include "toolkit/clips/ClipText.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

namespace rollgrave::app {
namespace {

/// The font of every text in the built windows.
constexpr std::string_view WINDOW_FONT = "Riffic-Bold";

/// The font as a text field of a window finds it.
std::shared_ptr<const BitmapFont> windowFont() {
    std::shared_ptr<const BitmapFont> font = findFont(WINDOW_FONT);
    return font ? font : defaultFont();
}

/// At the font's own size, so that one unit is one pixel of its glyphs.
TextFormat designFormat(const BitmapFont& font) {
    return {.font = font.name(), .size = font.size()};
}

/// Laid out as it stands, on as many lines as its breaks make.
TextLayout laidOutWhole(const std::u32string& text, const BitmapFont& font) {
    constexpr double ENDLESS = std::numeric_limits<double>::infinity();
    return layOutText(text, font, designFormat(font), {.width = ENDLESS, .height = ENDLESS, .wordWrap = false});
}

/// Why a variant shows wrong whatever its box; empty when each of its characters has a glyph and one of them shows.
std::string problemInGlyphs(const std::u32string& variant, const BitmapFont& font) {
    const TextLayout layout = laidOutWhole(variant, font);
    for (const TextLayout::PlacedGlyph& placed : layout.glyphs) {
        if (placed.glyph == &font.replacement()) {
            return fmt::format("has a character that the font cannot show, U+{:04X}",
                               static_cast<std::uint32_t>(variant[placed.index]));
        }
    }
    const bool shows = std::ranges::any_of(
        layout.glyphs, [](const TextLayout::PlacedGlyph& placed) { return !placed.glyph->box.isEmpty(); });
    return shows ? std::string() : "is blank";
}

} // namespace

std::string problemInShownText(const Value& text, const Value& shipped) {
    if (!text.isText()) {
        return "is no text";
    }
    const std::vector<std::string> variants = core::Localization::variantsOf(text);
    if (variants.empty()) {
        return "is blank";
    }
    const std::shared_ptr<const BitmapFont> font = windowFont();
    if (!font) {
        const bool blank =
            std::ranges::any_of(variants, [](const std::string& variant) { return trim(variant).empty(); });
        return blank ? "is blank" : "";
    }
    for (const std::string& variant : variants) {
        if (std::string problem = problemInGlyphs(decodeUtf8(variant), *font); !problem.empty()) {
            return problem;
        }
    }
    // The smallest box that holds every variant of the shipped text, as any box that the windows show it in does.
    double width = 0;
    double height = 0;
    for (const std::string& variant : core::Localization::variantsOf(shipped)) {
        const Rect bounds = laidOutWhole(decodeUtf8(variant), *font).bounds;
        width = std::max(width, bounds.width);
        height = std::max(height, bounds.height);
    }
    if (width <= 0 || height <= 0) {
        return {};
    }
    constexpr double ROUNDING = 1; // font pixels, for the glyphs' own ends beyond their advances
    const TextBox box{.width = width + ROUNDING, .height = height + ROUNDING, .wordWrap = true, .autoScale = true};
    const TextFormat format = designFormat(*font);
    for (const std::string& variant : variants) {
        const double share = layOutText(decodeUtf8(variant), *font, format, box).fontSize / format.size;
        if (share < toolkit::ClipText::SMALLEST_SHARE) {
            return fmt::format("shrinks to {:.0f} % of its size where the shipped text fits", share * 100);
        }
    }
    return {};
}

} // namespace rollgrave::app
