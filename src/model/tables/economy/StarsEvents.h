#pragma once

#include "engine/base/Value.h"
#include "model/tables/Table.h"

namespace rollgrave::model {

/// The design of a stars event: per step n, the stars needed ("st_n") and the drop ("drop_n").
class StarsEvent {
public:
    explicit StarsEvent(Value row) : row_(std::move(row)) {}

    int getId() const { return row_["id"].toInt(); }
    const Value& getData() const { return row_; }

private:
    Value row_;
};

/// The table of stars events, sorted by id.
class StarsEvents : public Table<StarsEvent> {
public:
    explicit StarsEvents(const Value& table);

    /// The event after the completed one. The last event repeats; past the end, the first comes again.
    const StarsEvent* getNextAvailable(int lastCompletedId) const;
};

} // namespace rollgrave::model
