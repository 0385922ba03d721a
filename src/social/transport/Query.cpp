/*
 * Brings a query's values into a uniform shape, so that lookups by name work whatever the caller
 * passed in.
 */
#include "social/transport/Query.h"

namespace rollgrave::social {

namespace {

Value fieldsOf(const Value& source) {
    Value fields = Value::object();
    fields.merge(source);
    return fields;
}

} // namespace

Arguments::Arguments(Value get, Value post)
    : getArgs(get.isObject() ? std::move(get) : fieldsOf(get)),
      postArgs(post.isObject() || post.isBytes() ? std::move(post) : fieldsOf(post)) {}

const Value& Arguments::getParam(std::string_view name) const {
    // Only an undefined GET value falls through to POST; a defined 0 still hides it.
    const Value& given = getArgs[name];
    return given.isUndefined() ? postArgs[name] : given;
}

} // namespace rollgrave::social
