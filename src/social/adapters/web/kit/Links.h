#pragma once

#include "engine/base/Value.h"

namespace rollgrave::social {

/// The build's setting "portals.<name>".
const std::string& portalSetting(std::string_view name);

/// A kind of link into a portal's site.
struct PortalLink {
    std::string_view site;    ///< The portal setting that holds the site's address.
    std::string_view pattern; ///< With one "{}" for that address, and one for the value.

    /// The value is percent-encoded, except for its slashes.
    std::string to(std::string_view value) const;
    explicit operator bool() const { return !site.empty(); }
};

/// An address that came from outside, when it is http or https (one without a scheme becomes https); else "".
std::string webAddressIn(const Value& value);

/// "a=1&b=2", percent-encoded, with `prefix` before each name. The separator never shows inside a name or value.
std::string joinPairs(const Value& parameters, std::string_view separator = "&", std::string_view prefix = {});
/// The object of such pairs, undecoded. A name without "=" has no value.
Value splitPairs(std::string_view text, std::string_view separator);

/// The pieces of a list in a text, less the empty ones.
std::vector<std::string> splitIds(std::string_view text, std::string_view separator = ",");

} // namespace rollgrave::social
