#pragma once

#include <algorithm>
#include <vector>

namespace rollgrave::model {

/// The rows of one design table. Rows keep their address once the table is built, so `const Row*` identifies a row
/// for the whole run; null stands for none.
template <typename Row>
class Table {
public:
    Table() = default;
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const std::vector<Row>& getAll() const { return rows_; }

    const Row* getById(int id) const {
        return find([id](const Row& row) { return row.getId() == id; });
    }

protected:
    template <typename Test>
    const Row* find(Test test) const {
        const auto found = std::ranges::find_if(rows_, test);
        return found == rows_.end() ? nullptr : &*found;
    }

    template <typename Test>
    std::vector<const Row*> filter(Test test) const {
        std::vector<const Row*> matches;
        for (const Row& row : rows_) {
            if (test(row)) {
                matches.push_back(&row);
            }
        }
        return matches;
    }

    std::vector<Row> rows_;
};

} // namespace rollgrave::model
