#pragma once

#include <string>
#include <string_view>

namespace rollgrave::playtest {

/// Replaces each `$(...)` of a script line with what the loaded design tables say, so that a script follows the content
/// as a designer tunes it:
///
///     $(Money1 of drop drop_mapend)   the count of an item in a named drop
///     $(Money1 of area 1)             the same in an area's reward
///     $(first of area 2)              an area's first level, or `last`
/// Before the game has loaded, they come from the shipped design.
std::string withDesignValues(std::string_view line);

} // namespace rollgrave::playtest
