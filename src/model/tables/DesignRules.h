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

/// The first rule broken that keeps the game from playing the design tables: a table given in another shape than its
/// reader expects, a reference that leads to no row, or a row that the game looks up by name or id and does not find.
/// A table left out reads as empty, save the daily chests. The game refuses to adopt a design that breaks one.
std::optional<DesignProblem> findUnplayable(const Value& design);

/// The first rule that the design tables break, or none for tables that the game can play and whose economy keeps its
/// own rules: every table given, and rewards, prices, offers and levels as their designer means them. The packer
/// refuses to ship a design that breaks one.
std::optional<DesignProblem> findDesignProblem(const Value& design);

} // namespace rollgrave::model
