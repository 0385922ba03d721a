/*
 * Walks a display tree from a root downwards and gives at most one report line for a text field,
 * built from its path, its text and the first check that it fails. The box and the stage are
 * checked first, then how far the text had to shrink, then whether a number stands alone on a
 * line. Hidden and empty fields are passed over. Nothing in the tree is changed, and the layout
 * has to reflect the present text, since the checks compare the two.
 */
#include "playtest/gallery/TextFit.h"

#include "core/Game.h"
#include "engine/base/Text.h"
#include "engine/display/Container.h"
#include "engine/display/Stage.h"
#include "engine/display/text/TextField.h"
#include "toolkit/clips/ClipText.h"

#include <fmt/format.h>

namespace rollgrave::playtest {
namespace {

/// Of the font size: the outline and the glyphs' own overhang may pass the box by this much.
constexpr double OVERHANG = 0.2;
/// Stage pixels.
constexpr double STAGE_TOLERANCE = 1;

bool holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

/// A text that does not fit its box is laid out without what does not fit.
bool isCut(const TextField& field) {
    // Glyph indices are compared with positions in this string, so it holds code points and not
    // UTF-8 bytes.
    const std::u32string text = decodeUtf8(field.text());
    // Trailing spaces and control characters leave no ink, so losing them is no cut.
    const auto inked = std::ranges::find_if(text.rbegin(), text.rend(), [](char32_t code) { return code > U' '; });
    if (inked == text.rend()) {
        return false;
    }
    // For "Hi " the search stops at the "i": two characters lie between it and the front, itself
    // included, so the index is 1.
    const auto lastInked = static_cast<std::size_t>(text.rend() - inked - 1);
    const std::vector<TextLayout::PlacedGlyph>& placed = field.layout().glyphs;
    // This relies on the glyphs standing in text order, so that the last one placed tells how far
    // the layout got.
    return placed.empty() || placed.back().index < lastInked;
}

// One invisible or fully transparent ancestor is enough to hide a node, so the climb goes to the
// very top, beyond the root of the search.
bool isShown(const DisplayObject& node) {
    for (const DisplayObject* up = &node; up; up = up->parent()) {
        if (!up->visible() || up->alpha() <= 0) {
            return false;
        }
    }
    return true;
}

// Nameless ancestors are skipped: "label" in a nameless holder in "panel" gives "panel.label".
std::string pathOf(const DisplayObject& node, const DisplayObject& root) {
    std::string path = node.name();
    for (const DisplayObject* up = node.parent(); up && up != &root; up = up->parent()) {
        path = up->name().empty() ? path : up->name() + "." + path;
    }
    return path;
}

void collect(const DisplayObject& node, const DisplayObject& root, std::vector<std::string>& spills) {
    if (const auto* field = dynamic_cast<const TextField*>(&node); field && !field->text().empty() && isShown(*field)) {
        const Rect lines = field->textBounds();
        // At a fitted size of 20 the allowance is 4. It follows the fitted size and not the
        // format's, so it shrinks with the text.
        const Rect box = field->localBounds().inflated(OVERHANG * field->fittedSize());
        const Rect stage = core::Game::getStage().area().inflated(STAGE_TOLERANCE);
        // The box is compared in the field's own coordinates, but the stage check needs the lines
        // as they lie after every parent's position and scale.
        const Rect drawn = field->getTransformationMatrix(nullptr).apply(lines);
        const bool inBox = !isCut(*field) && (lines.isEmpty() || holds(box, lines));
        const bool onStage = lines.isEmpty() || holds(stage, drawn);
        const double share = field->fittedSize() / field->format().size;
        // A text that fails both checks is reported as leaving its box.
        if (!inBox || !onStage) {
            spills.push_back(fmt::format("{} \"{}\" {}", pathOf(*field, root), field->text(),
                                         inBox ? "leaves the screen" : "leaves its box"));
        } else if (share < toolkit::ClipText::SMALLEST_SHARE) {
            // A format size of 20 fitted down to 8 is a share of 0.4, printed as 40 %.
            spills.push_back(fmt::format("{} \"{}\" shrinks to {:.0f} % of its size to fit its box",
                                         pathOf(*field, root), field->text(), share * 100));
        } else if (const std::u32string alone =
                       toolkit::ClipText::loneNumberLine(decodeUtf8(field->text()), field->layout());
                   !alone.empty()) {
            spills.push_back(fmt::format("{} \"{}\" leaves \"{}\" alone on a line", pathOf(*field, root), field->text(),
                                         trim(encodeUtf8(alone))));
        }
    }
    if (const auto* holder = dynamic_cast<const Container*>(&node)) {
        for (const DisplayObjectPtr& child : holder->children()) {
            collect(*child, root, spills);
        }
    }
}

} // namespace

std::vector<std::string> spilledTexts(const DisplayObject& root) {
    std::vector<std::string> spills;
    collect(root, root, spills);
    return spills;
}

} // namespace rollgrave::playtest
