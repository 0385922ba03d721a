#pragma once

#include "engine/base/Value.h"

#include <functional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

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

/// Whether an encoding leaves out a named member, as if it were erased: asked of each member written under its name,
/// with the depth of its container below the value that is encoded (0 for that value's own members) and its place
/// among the named members there. The elements of an array's dense part are never left out.
using Amf3Omission = std::function<bool(std::string_view name, std::size_t depth, std::size_t place)>;
/// The same for an omission whose verdict depends on the name and the depth alone. A large table repeats the same
/// few names row after row, and the verdict on a name is taken as given where it was asked of the same name at the
/// same depth before in the same encoding, so that it is asked far less often than once for each member.
using Amf3NameOmission = std::function<bool(std::string_view name, std::size_t depth)>;

/// Writes an object member by member, so that a table need not be held whole to be written: what it gives decodes as
/// an object with the members added, in their order.
class Amf3ObjectEncoder {
public:
    Amf3ObjectEncoder();
    ~Amf3ObjectEncoder();

    /// The empty name, which the format cannot hold, is left out.
    void add(Key key, const Value& member);
    /// The same, but for what `omit` leaves out of the member, in one pass: the bytes that `add` gives for a copy of
    /// the member with those erased.
    void add(Key key, const Value& member, const Amf3Omission& omit);
    /// The same for an omission by name and depth.
    void addOmittingNames(Key key, const Value& member, const Amf3NameOmission& omit);
    /// The object's bytes; the encoder starts a new, empty object.
    Bytes finish();

private:
    struct Members;
    std::unique_ptr<Members> members_;
};

/// Takes the members of a container one at a time, in the order of the bytes. What it throws ends the decoding.
using Amf3MemberTaker = std::function<void(std::string key, Value member)>;

/// The first value of `bytes`; what follows it is ignored. Safe for hostile input: the depth is bounded, the memory
/// that the value holds is bounded by a multiple of the input's size (a reference counts at all that it copies), and
/// anything malformed, cyclic, unsupported or beyond those bounds throws `FormatError`.
Value decodeAmf3(ByteView bytes);
std::optional<Value> tryDecodeAmf3(ByteView bytes);
/// As `decodeAmf3`, except that each member of the container at `path` (names from the top; empty for the top itself)
/// is handed to `take` as soon as it is read and is left out of the result, where that container stays empty. A member
/// stops counting against the memory bound once handed over, so that a table far larger decoded than encoded can be
/// read into a compact form of the caller's. A reference to what was handed over is read again from its bytes, and so
/// is a later reference to that container or to one that holds it, which gives them whole. All that copies and readings
/// again cost stays within the bound, as when decoding whole, and a member that refers to its own container is a cycle.
Value decodeAmf3Streamed(ByteView bytes, std::span<const std::string_view> path, const Amf3MemberTaker& take);
/// The members of the object that `bytes` begin with, each written again alone so that `decodeAmf3` gives it as it
/// stands there, without decoding any: in time and memory that grow with the bytes. None for bytes of a form that it
/// does not take (anything but anonymous dynamic objects, arrays and plain values, or a reference to an object), and
/// for bytes that end too early; what follows the object is ignored. It does not judge what a member holds.
std::optional<std::vector<std::pair<std::string, Bytes>>> splitAmf3Object(ByteView bytes);
/// None unless one value takes up the bytes exactly.
std::optional<Value> tryDecodeWholeAmf3(ByteView bytes);
/// The value of `tryDecodeWholeAmf3`, and the bytes that reading it went through: all of them when it was read, else
/// those up to where it ended too early or could go no further.
struct Amf3Reading {
    std::optional<Value> value;
    std::size_t read = 0;
};
Amf3Reading readWholeAmf3(ByteView bytes);
/// What `readWholeAmf3` learns of the bytes, without building the value: in far less time and memory, with the same
/// refusals and the same bytes read. The type of the value when one takes up the bytes exactly, else none.
struct Amf3Check {
    std::optional<Value::Type> type;
    std::size_t read = 0;
};
Amf3Check checkWholeAmf3(ByteView bytes);

} // namespace rollgrave::inline engine
