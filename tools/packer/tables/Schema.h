#pragma once

#include "packer/tables/Design.h"

#include <functional>

namespace rollgrave::packer {

/// A column of a source table, and what a cell of it writes into the packed row.
struct Column {
    using Read = std::function<void(const Cell&, Design&, Value& row)>;

    std::string name;
    Read read;
    bool required = false;
};

/// How one source table becomes a table of "data.amf".
struct Schema {
    enum class Layout {
        Rows,     ///< Filed under their "id", or numbered from 1 when they have none.
        LevelSet, ///< Every level in a row's "levels" is a key.
        Settings, ///< A row is one key and its value.
    };

    std::string table;
    std::vector<Column> columns; ///< Read in this order, whatever their order in the file.
    Layout layout = Layout::Rows;
};

/// Every table, each after those that it refers to.
std::vector<Schema> allSchemas();

} // namespace rollgrave::packer
