#pragma once

#include "engine/base/Value.h"

/// AMF3, the binary format of the data tables, the storage files and the server's answers.
namespace rollgrave::inline engine {

/// Whole numbers beyond 29 bits are written as doubles. The empty name, which the format cannot hold, is left out.
Bytes encodeAmf3(const Value& value);

/// A list that only grows, kept in encoded form: adding to it costs no more than encoding the new element.
class Amf3ListEncoder {
public:
    Amf3ListEncoder();
    ~Amf3ListEncoder();

    void push(const Value& element);
    void clear();
    bool empty() const { return size_ == 0; }
    /// What `encodeAmf3` gives for the whole list.
    Bytes bytes() const;

private:
    struct Elements;
    std::unique_ptr<Elements> elements_;
    std::size_t size_ = 0;
};

/// The first value of `bytes`; what follows it is ignored. Safe for hostile input: the depth is bounded, the memory
/// that the value holds is bounded by a multiple of the input's size (a reference counts at all that it copies), and
/// anything malformed, cyclic, unsupported or beyond those bounds throws `FormatError`.
Value decodeAmf3(ByteView bytes);
std::optional<Value> tryDecodeAmf3(ByteView bytes);
/// None unless one value takes up the bytes exactly.
std::optional<Value> tryDecodeWholeAmf3(ByteView bytes);

} // namespace rollgrave::inline engine
