#pragma once

#include "engine/runtime/Scope.h"
#include "toolkit/clips/Clip.h"

namespace rollgrave::gui {

/// A count on show that rises by counting up to its new value, so that a reward is seen arriving; it falls at once.
class CountUp {
public:
    /// Shows `count` in the text at `path` of `holder`, whose scope runs the counting.
    void show(toolkit::Clip& holder, std::string_view path, int count);

private:
    std::optional<int> shown_; ///< None before the first count.
    Handle counting_;
};

} // namespace rollgrave::gui
