#include "app/ports/TextChecks.h"

#include "core/data/FileLoader.h"
#include "core/log/Log.h"
#include "core/text/Localization.h"
#include "engine/base/Text.h"
#include "engine/display/text/BitmapFont.h"
#include "engine/display/text/TextLayout.h"
#include "engine/runtime/Runtime.h"
#include "toolkit/clips/ClipText.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>
#include <map>

namespace rollgrave::app {
namespace {

/// The packed table, read at the first check of a run.
struct PackedTextBoxes {
    std::optional<Value> table;
};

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

/// Why a text laid out in a box does not read there; empty when it does. `designSize` is the format's size.
std::string problemInFit(const std::u32string& text, const TextLayout& layout, double designSize) {
    if (const double share = layout.fontSize / designSize; share < toolkit::ClipText::SMALLEST_SHARE) {
        return fmt::format("shrinks to {:.0f} % of its size", share * 100);
    }
    if (const std::u32string alone = toolkit::ClipText::loneNumberLine(text, layout); !alone.empty()) {
        return fmt::format("leaves \"{}\" alone on a line", trim(encodeUtf8(alone)));
    }
    return {};
}

/// As a window draws it in one of the boxes of its key.
std::string problemInBox(const std::vector<std::string>& variants, const Value& box, const BitmapFont& font) {
    const TextFormat format{.font = font.name(),
                            .size = box["size"].toNumber(),
                            .leading = box["leading"].toNumber(),
                            .letterSpacing = box["spacing"].toNumber()};
    const TextBox bounds{.width = box["width"].toNumber(),
                         .height = box["height"].toNumber(),
                         .wordWrap = box["wrap"].truthy(),
                         .autoScale = true};
    std::vector<std::string> arguments;
    for (const auto& [at, argument] : box["arguments"]) {
        arguments.push_back(argument.toText());
    }
    for (const std::string& variant : variants) {
        const std::u32string shown = decodeUtf8(core::Localization::filledIn(variant, arguments));

        if (std::string problem = problemInFit(shown, layOutText(shown, font, format, bounds), format.size);
            !problem.empty()) {
            return fmt::format("{} in a box of {:.0f}x{:.0f} at {:.0f}", problem, bounds.width, bounds.height,
                               format.size);
        }
    }
    return {};
}

/// For a key that no window was seen to draw: the smallest box that holds every variant of the shipped text.
std::string problemWhereShippedFits(const std::vector<std::string>& variants, const Value& shipped,
                                    const BitmapFont& font) {
    double width = 0;
    double height = 0;
    for (const std::string& variant : core::Localization::variantsOf(shipped)) {
        const Rect bounds = laidOutWhole(decodeUtf8(variant), font).bounds;
        width = std::max(width, bounds.width);
        height = std::max(height, bounds.height);
    }
    if (width <= 0 || height <= 0) {
        return {};
    }
    constexpr double ROUNDING = 1; // font pixels, for the glyphs' own ends beyond their advances
    const TextBox box{.width = width + ROUNDING, .height = height + ROUNDING, .wordWrap = true, .autoScale = true};
    const TextFormat format = designFormat(font);
    for (const std::string& variant : variants) {
        const std::u32string shown = decodeUtf8(variant);
        if (std::string problem = problemInFit(shown, layOutText(shown, font, format, box), format.size);
            !problem.empty()) {
            return problem + " where the shipped text fits";
        }
    }
    return {};
}

/// Null, after logging the fault, when no font of that name is registered.
std::shared_ptr<const BitmapFont> registeredFont(std::string_view name) {
    std::shared_ptr<const BitmapFont> font = findFont(name);
    if (!font) {
        core::logE(fmt::format("the windows draw texts in the font '{}', which is not registered", name));
    }
    return font;
}

} // namespace

const Value& textBoxesOf(std::string_view language) {
    std::optional<Value>& table = runState<PackedTextBoxes>().table;
    if (!table) {
        table = core::FileLoader::getInstance().loadShipped(TEXT_BOXES_FILE);
    }
    return (*table)[language];
}

std::string mostUsedFont(const Value& languageBoxes) {
    std::map<std::string, int> uses;
    for (const auto& [key, boxes] : languageBoxes) {
        for (const auto& [at, box] : boxes) {
            ++uses[box["font"].toText()];
        }
    }
    const auto most = std::ranges::max_element(uses, {}, [](const auto& entry) { return entry.second; });
    return most == uses.end() ? std::string() : most->first;
}

std::string problemInShownText(const Value& text, const Value& shipped, const Value& boxes, std::string_view font) {
    if (!text.isText()) {
        return "is no text";
    }
    const std::vector<std::string> variants = core::Localization::variantsOf(text);
    if (variants.empty()) {
        return "is blank";
    }
    std::vector<Value> places;
    for (const auto& [at, box] : boxes) {
        places.push_back(box);
    }
    if (places.empty()) {
        places.push_back(Value::object());
    }
    for (const Value& box : places) {
        const std::string name = box.has("font") ? box["font"].toText() : std::string(font);
        const std::shared_ptr<const BitmapFont> found = registeredFont(name);
        if (!found) {
            return fmt::format("cannot be measured: its font '{}' is not registered", name);
        }
        for (const std::string& variant : variants) {
            if (std::string problem = problemInGlyphs(decodeUtf8(variant), *found); !problem.empty()) {
                return problem;
            }
        }
        std::string problem =
            box.has("font") ? problemInBox(variants, box, *found) : problemWhereShippedFits(variants, shipped, *found);
        if (!problem.empty()) {
            return problem;
        }
    }
    return {};
}

} // namespace rollgrave::app
