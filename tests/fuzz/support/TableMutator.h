#pragma once

#include "engine/base/Random.h"
#include "engine/base/Value.h"

#include <cstddef>
#include <cstdint>

namespace rollgrave::fuzz {

/// Changes a table of the game's data files as a careless or hostile author would: it drops a table, a row or a field,
/// negates or scales a number, swaps or copies a value between two rows of one table, or repeats a row under new keys,
/// or some rows of a level, as often as the file's room allows. Every change keeps the file a table, so that each one
/// reaches the readers behind the decoder rather than its refusals.
class TableMutator {
public:
    /// `room` is the bytes by which a change may make the encoded table longer; none says a few kilobytes.
    explicit TableMutator(std::uint64_t seed, std::size_t room = 0) : random_(seed), room_(room) {}

    /// One change somewhere in `table`; false when it holds nothing to change.
    bool mutate(Value& table);

    /// For libFuzzer's custom mutator: changes the AMF3 table in `data` once to a few times, and writes the result back
    /// when it fits in `maxSize` bytes. Returns its size, or 0 when the bytes hold no table.
    static std::size_t mutateAmf3(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed);

private:
    /// A container reached from `top` by a walk of `depth` steps at most, each to a member chosen at random.
    Value* pickContainer(Value& top, int depth);
    /// A `number`, or else a text, of a row of `table` chosen at random, each of the row's as likely as any other
    /// however deep it lies: the count of a price in the row's list of prices as likely as the row's own count. None
    /// when the row holds none.
    Value* pickLeaf(Value& table, bool number);
    std::string pickKey(const Value& container);
    bool changeNumber(Value& number);
    /// How often to repeat what takes `bytes` encoded: a few times to some thousands, or as often as the room allows.
    std::size_t repeats(std::size_t bytes);
    bool repeatRow(Value& table);
    /// Repeats some rows of a level record, or of a level of a table of them, at its end.
    bool repeatLevelRows(Value& table);

    Random random_;
    std::size_t room_;
};

} // namespace rollgrave::fuzz
