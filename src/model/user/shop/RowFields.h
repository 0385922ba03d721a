#pragma once

#include "engine/base/KeyText.h"
#include "engine/base/Value.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace rollgrave::model {

/// The named fields of a design row that a reader wants, found in one walk of the row's members rather than in a
/// search of them for each field: an answer can hold tens of thousands of shop and bank rows. A field that the row
/// lacks reads as undefined, as `row[name]` would; so does every field of what is no container. `Field` numbers the
/// names from 0.
template <typename Field, std::size_t N>
class RowFields {
public:
    using Names = std::array<std::string_view, N>;

    /// No name is empty or a number, and none comes twice. Rows mostly hold their fields in one order: listed in it,
    /// the names are mostly found at the first one tried.
    RowFields(const Value& row, const Names& names) {
        fields_.fill(&none());
        std::size_t left = N;
        std::size_t next = 0;
        for (const auto& [key, member] : row) {
            for (std::size_t tried = 0; tried < N; ++tried) {
                const std::size_t field = (next + tried) % N;
                if (keytext::same(key, names[field])) {
                    fields_[field] = &member;
                    next = field + 1;
                    --left;
                    break;
                }
            }
            if (left == 0) {
                break;
            }
        }
    }

    const Value& operator[](Field field) const { return *fields_[static_cast<std::size_t>(field)]; }

private:
    static const Value& none() {
        static const Value UNDEFINED;
        return UNDEFINED;
    }

    std::array<const Value*, N> fields_;
};

} // namespace rollgrave::model
