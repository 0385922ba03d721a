#pragma once

#include "engine/base/Value.h"

namespace rollgrave::inline engine {

/// An element of a parsed XML document.
struct XmlElement {
    std::string name;
    std::string text; ///< The character data directly inside the element.
    Value attributes; ///< An object of texts: `element.attributes["width"].toNumber()`.
    std::vector<XmlElement> children;

    /// The first child of that name, or an element with no name, attributes or children.
    const XmlElement& child(std::string_view childName) const;
    explicit operator bool() const { return !name.empty(); }
};

/// The root element. Throws `FormatError`.
XmlElement parseXml(std::string_view text);

} // namespace rollgrave::inline engine
