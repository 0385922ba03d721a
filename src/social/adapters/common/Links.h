#pragma once

#include "engine/base/Value.h"

namespace rollgrave::social {

/// A kind of link into the site of a network or portal.
struct SiteLink {
    std::string_view setting; ///< The build's setting that holds the site's address or host.
    std::string_view pattern; ///< With one "{}" for that, and one for the value.

    /// The value is percent-encoded.
    std::string to(std::string_view value) const;
    /// The same, but slashes stay.
    std::string toPath(std::string_view path) const;
    explicit operator bool() const { return !setting.empty(); }
};

/// An address that came from outside, when it is http or https (one without a scheme becomes https); else "".
std::string webAddressIn(const Value& value);

/// "a=1&b=2", percent-encoded, with `prefix` before each name. The separator never shows inside a name or value.
std::string joinPairs(const Value& parameters, std::string_view separator = "&", std::string_view prefix = {});
/// The object of such pairs, undecoded. A name without "=" has no value.
Value splitPairs(std::string_view text, std::string_view separator);

/// For an API path: each id percent-encoded, and commas between them.
std::string joinIds(const std::vector<std::string>& ids);
/// The pieces of a list in a text, less the empty ones.
std::vector<std::string> splitIds(std::string_view text, std::string_view separator = ",");

} // namespace rollgrave::social
