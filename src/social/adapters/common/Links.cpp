#include "social/adapters/common/Links.h"

#include "core/settings/BuildConfig.h"
#include "engine/base/Encoding.h"
#include "engine/base/Text.h"

#include <fmt/format.h>

namespace rollgrave::social {

namespace {

std::string linkTo(const SiteLink& link, const std::string& encoded) {
    return fmt::format(fmt::runtime(link.pattern), core::BuildConfig::current().get(link.setting), encoded);
}

} // namespace

std::string SiteLink::to(std::string_view value) const {
    return linkTo(*this, percentEncode(value));
}

std::string SiteLink::toPath(std::string_view path) const {
    return linkTo(*this, percentEncode(path, "-._~/"));
}

std::string webAddressIn(const Value& value) {
    const std::string address = value.textOr();
    if (address.starts_with("//")) {
        return "https:" + address;
    }
    return isWebAddress(address) ? address : "";
}

std::string joinPairs(const Value& parameters, std::string_view separator, std::string_view prefix) {
    const std::string plain = replaceAll("-._~", separator, "");
    std::vector<std::string> pairs;
    for (const auto& [name, value] : parameters) {
        pairs.push_back(
            fmt::format("{}{}={}", prefix, percentEncode(name, plain), percentEncode(value.toText(), plain)));
    }
    return join(pairs, separator);
}

Value splitPairs(std::string_view text, std::string_view separator) {
    Value parameters = Value::object();
    for (const std::string& pair : splitIds(text, separator)) {
        const std::vector<std::string> sides = split(pair, "=");
        parameters.set(sides[0], sides.size() > 1 ? Value(sides[1]) : Value());
    }
    return parameters;
}

std::string joinIds(const std::vector<std::string>& ids) {
    std::vector<std::string> encoded;
    for (const std::string& id : ids) {
        encoded.push_back(percentEncode(id));
    }
    return join(encoded, ",");
}

std::vector<std::string> splitIds(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces = split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

} // namespace rollgrave::social
