#pragma once

namespace rollgrave::gameplay {

/// Whether an effect runs along a row or along a column.
enum class Axis { Horizontal, Vertical };

} // namespace rollgrave::gameplay
