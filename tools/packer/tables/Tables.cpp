/*
 * Compiles the source tables into one value and packs it as "data.amf". The schemas are worked
 * through in order against a single Design, which collects the rows and answers the lookups of
 * later ones. A line is split into cells, read column by column into a row and filed by the layout
 * of its schema. The economy rules run once at the end, as they need the finished tables.
 */
#include "packer/tables/Tables.h"

#include "engine/base/Amf3.h"
#include "packer/tables/EconomyRules.h"
#include "packer/tables/Schema.h"

#include <algorithm>

namespace rollgrave::packer {
namespace {

std::vector<std::string> cellTexts(const Line& line) {
    std::vector<std::string> texts;
    for (const std::string& text : split(line.text, '|')) {
        texts.emplace_back(trim(text));
    }
    return texts;
}

std::vector<std::string> readHeader(const Schema& schema, const Line& line) {
    const std::vector<std::string> names = cellTexts(line);
    for (const std::string& name : names) {
        // The header may leave columns out or reorder them, but a misspelt name must not pass
        // unnoticed.
        if (std::ranges::count(schema.columns, name, &Column::name) == 0 || std::ranges::count(names, name) > 1) {
            fail(line.place, "the column '{}' is unknown or given twice", name);
        }
    }
    return names;
}

Value readRow(const Schema& schema, const std::vector<std::string>& header, const Line& line, Design& design) {
    const std::vector<std::string> texts = cellTexts(line);
    // Fewer cells than columns are fine, and the rest count as empty.
    if (texts.size() > header.size()) {
        fail(line.place, "{} cells for {} columns", texts.size(), header.size());
    }
    Value row = Value::object();
    // Going by the schema instead of the header lets a reader rely on fields set by earlier
    // columns.
    for (const Column& column : schema.columns) {
        // A column that the header lacks gets the index past its end, which is never below the
        // number of cells, so it is treated like an empty cell.
        const auto index = static_cast<size_t>(std::ranges::find(header, column.name) - header.begin());
        if (index < texts.size() && !texts[index].empty()) {
            column.read({line.place, texts[index]}, design, row);
        } else if (column.required) {
            fail(line.place, "'{}' is missing", column.name);
        }
    }
    return row;
}

void fileRow(const Schema& schema, const Value& row, const Place& place, Design& design) {
    switch (schema.layout) {
    case Schema::Layout::Rows:
        // A table without ids is numbered by its size, so its first row gets 1.
        design.addRow(schema.table, row["id"].textOr(std::to_string(design.table(schema.table).size() + 1)), row,
                      place);
        break;
    case Schema::Layout::LevelSet:
        for (const auto& [index, level] : row["levels"]) {
            // The 1 only marks the level as present. A level listed twice is refused by addRow,
            // even across rows.
            design.addRow(schema.table, level.toText(), 1, place);
        }
        break;
    case Schema::Layout::Settings: design.addRow(schema.table, row["key"].toText(), row["value"], place); break;
    }
}

void readTable(const Schema& schema, const std::vector<Line>& lines, Design& design) {
    if (lines.empty()) {
        fail({Design::fileOf(schema.table)}, "a table starts with the names of its columns");
    }
    design.addTable(schema.table);
    const std::vector<std::string> header = readHeader(schema, lines.front());
    for (const Line& line : std::span(lines).subspan(1)) {
        // A row is filed before the next is read, which lets a drop name the ones above it.
        fileRow(schema, readRow(schema, header, line, design), line.place, design);
    }
}

} // namespace

Value compileDesignTables(const std::function<std::string(const std::string& file)>& read) {
    Design design;
    for (const Schema& schema : allSchemas()) {
        const std::string file = Design::fileOf(schema.table);
        readTable(schema, readLines(file, read(file)), design);
    }
    checkEconomyRules(design);
    return design.data();
}

void planTables(Plan& plan) {
    plan.add("data", [](Job& job) {
        job.write("data.amf",
                  encodeAmf3(compileDesignTables([&job](const std::string& file) { return job.read(file); })));
    });
}

} // namespace rollgrave::packer
