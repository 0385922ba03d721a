/*
 * Shows a number of keys as a row of three animated places. put installs the closed figures, and
 * show later finds them by the same prefix and number, so put comes first.
 */
#include "gui/windows/shared/KeyRow.h"

#include "core/Game.h"
#include "gui/windows/shared/Figures.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"

#include <fmt/format.h>

namespace rollgrave::gui {
namespace {

constexpr int KEY_PLACES = 3;

} // namespace

int KeyRow::ownedKeys() {
    return core::Game::getUser().getItems().getCount(core::Game::getStaticData().getItems().getKey());
}

void KeyRow::put(toolkit::Clip& holder) const {
    for (int place = 1; place <= KEY_PLACES; ++place) {
        replaceByFigure(holder, fmt::format("{}{}", partPrefix, place), "Key", scale, "close");
    }
}

void KeyRow::show(toolkit::Clip& holder, int keys) const {
    for (int place = 1; place <= KEY_PLACES; ++place) {
        toolkit::ClipAnim& key = holder.anim(fmt::format("{}{}", partPrefix, place));
        // Two keys open places 1 and 2 and close 3; more than three simply open all. Comparing
        // labels first keeps an unchanged key from starting its animation over.
        if (const std::string_view label = place <= keys ? "open" : "close"; key.getLabel() != label) {
            key.gotoAndPlay(label);
        }
    }
}

} // namespace rollgrave::gui
