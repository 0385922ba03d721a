#pragma once

#include "packer/core/SourceText.h"

#include <algorithm>

namespace rollgrave::packer {

/// One line of an art source after its templates, loops and variables have been worked out.
struct Statement {
    static constexpr std::string_view GROUP = "g";

    Place place;
    std::string home;   ///< The file of the declaration that it ended up in.
    std::string origin; ///< The file that spelled its keyword, which may be a template's.
    std::string name;   ///< Only groups have one.
    std::string keyword;
    std::vector<std::string> words;
    std::vector<Statement> children;
    bool shorthand = false; ///< Written as "name: thing", so the group may give way to the thing.

    bool isGroup() const { return keyword == GROUP; }

    bool isShape() const {
        constexpr std::string_view SHAPES[] = {"circle", "oval", "rect", "poly", "burst", "path", "line", "label"};
        return std::ranges::find(SHAPES, keyword) != std::end(SHAPES);
    }

    bool holdsNames() const { return !name.empty() || std::ranges::any_of(children, &Statement::holdsNames); }

    std::string word(size_t index) const {
        if (index >= words.size()) {
            fail(place, "something is missing after '{}'", words.empty() ? keyword : words.back());
        }
        return unquote(words[index]);
    }
};

} // namespace rollgrave::packer
