/*
 * Parses JSON text into a `Value` tree and writes such a tree back as compact text. The parser
 * reports events to a builder, which puts each value straight into its place in the tree.
 * Malformed or too deeply nested text ends in a `FormatError`, which `tryParseJson` turns into an
 * empty result. Writing is a recursion that appends to one string.
 */
#include "engine/base/Json.h"

#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace rollgrave::inline engine {

namespace {

constexpr std::size_t MAX_JSON_DEPTH = 128;
/// An array with more holes than this is written as an object, so that one huge index cannot exhaust the memory.
constexpr std::size_t MAX_JSON_HOLES = 1 << 16;

/// Builds a `Value` straight from the parser's events.
class JsonValueBuilder final : public nlohmann::json::json_sax_t {
public:
    explicit JsonValueBuilder(LongWholeNumbers longNumbers) : longNumbers_(longNumbers) {}

    Value take() { return std::move(root_); }

    bool null() override { return add(nullptr); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(number_integer_t number) override { return add(number); }
    bool number_unsigned(number_unsigned_t number) override {
        // 2^63 - 1 still fits; from 2^63 on, `Digits` and `Written` both keep the number as text.
        if (std::in_range<std::int64_t>(number)) {
            return add(number);
        }
        return longNumbers_ == LongWholeNumbers::Rounded ? add(static_cast<double>(number))
                                                         : add(std::to_string(number));
    }
    bool number_float(number_float_t number, const string_t& written) override {
        // The parser gives a whole number beyond 64 bits as a double, along with what the text wrote.
        const bool whole = written.find_first_not_of("-0123456789") == std::string::npos;
        // "1e5" is not whole, so only `Written` keeps it as text; 123456789012345678901 is whole,
        // so `Digits` keeps it too.
        const bool asWritten =
            longNumbers_ == LongWholeNumbers::Written || (longNumbers_ == LongWholeNumbers::Digits && whole);
        return asWritten ? add(written) : add(number);
    }
    bool string(string_t& text) override { return add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool key(string_t& name) override {
        key_ = std::move(name);
        return true;
    }
    bool start_object(std::size_t) override { return open(Value::object()); }
    bool start_array(std::size_t) override { return open(Value::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    // Throws instead of returning false, so `parseJson` need not look at the parser's result.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
        throw FormatError(fmt::format("malformed JSON at byte {}", position));
    }

private:
    // The place for the next value: the root when nothing is open, one past the end of an open
    // array, or the member named by the last key.
    Value& nextSlot() {
        if (open_.empty()) {
            return root_;
        }
        Value& parent = *open_.back();
        return parent.isArray() ? parent.edit(parent.length()) : parent.edit(key_);
    }
    bool add(Value value) {
        nextSlot() = std::move(value);
        return true;
    }
    bool open(Value container) {
        if (open_.size() >= MAX_JSON_DEPTH) {
            throw FormatError("JSON nested too deeply");
        }
        // Points at the container in its place in the tree, not at the argument, which is gone
        // after this call.
        open_.push_back(&(nextSlot() = std::move(container)));
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    LongWholeNumbers longNumbers_;
    Value root_;
    // The containers being filled, outermost first. A parent gets no new member while its child is
    // open, so the child pointed to is not shifted by one.
    std::vector<Value*> open_;
    // One name is enough: `nextSlot` uses it for the value that follows, before a nested object
    // brings names of its own.
    std::string key_;
};

std::string quoteJson(const std::string& text) {
    // Malformed UTF-8 becomes U+FFFD; the library's default handler would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void appendJson(std::string& out, const Value& value) {
    const char* separator = "";
    // With length 1000001 and size 1, the limit is 1 + 65536, so the array is written as an object
    // instead of a million nulls.
    if (value.isArray() && value.length() <= value.size() + MAX_JSON_HOLES) {
        out += '[';
        for (std::size_t index = 0; index < value.length(); ++index) {
            out += std::exchange(separator, ",");
            appendJson(out, value[index]);
        }
        out += ']';
    } else if (value.isContainer()) {
        out += '{';
        for (const auto& [key, member] : value) {
            if (!member.isUndefined()) {
                // The separator is taken only for a member that is written, so a skipped one
                // leaves no stray comma.
                out += std::exchange(separator, ",");
                out += quoteJson(key) + ':';
                appendJson(out, member);
            }
        }
        out += '}';
    } else if (value.isText() || value.isBytes()) {
        out += quoteJson(value.toText());
    } else {
        out += std::isfinite(value.toNumber()) ? value.toText() : "null";
    }
}

} // namespace

Value parseJson(std::string_view text, LongWholeNumbers longNumbers) {
    JsonValueBuilder builder(longNumbers);
    nlohmann::json::sax_parse(text, &builder);
    return builder.take();
}

std::optional<Value> tryParseJson(std::string_view text, LongWholeNumbers longNumbers) {
    try {
        return parseJson(text, longNumbers);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

std::string toJson(const Value& value) {
    std::string text;
    appendJson(text, value);
    return text;
}

} // namespace rollgrave::inline engine
