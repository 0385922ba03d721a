#pragma once

#include "engine/base/Value.h"

#include <optional>
#include <string>

namespace rollgrave::model {

/// A rule of the design that "data.amf" breaks, and where.
struct DesignProblem {
    std::string table;
    std::string key; ///< of the row; empty when the rule concerns the whole table
    std::string message;
};

/// The first rule that the design tables break, or none for tables that the game can read and play as a whole: every
/// table of the shape that its reader expects, every reference leading to a row, every row that the game looks up by
/// name or id present, and the economy's own rules kept. The packer refuses to ship, and the game to adopt, a design
/// that breaks one.
std::optional<DesignProblem> findDesignProblem(const Value& design);

} // namespace rollgrave::model
