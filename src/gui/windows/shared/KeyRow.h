#pragma once

#include "toolkit/clips/Clip.h"

namespace rollgrave::gui {

/// Three places for keys, numbered from 1, of which the first few are filled.
struct KeyRow {
    std::string_view partPrefix;
    double scale;

    /// Of the player.
    static int ownedKeys();

    /// Replaces the row's parts in `holder` by empty places.
    void put(toolkit::Clip& holder) const;
    /// Keys that show already go on undisturbed.
    void show(toolkit::Clip& holder, int keys) const;
};

/// The row of the windows in which keys are spent.
constexpr KeyRow KEYS_TO_SPEND{.partPrefix = "key_", .scale = 2};

} // namespace rollgrave::gui
