/*
 * Turns XML text into a tree of XmlElement values that own their data: pugixml parses into a
 * document that lives only as long as the call to parseXml, and convertElement copies the elements
 * out of it recursively.
 */
#include "engine/base/Xml.h"

#include <algorithm>
#include <fmt/format.h>
#include <pugixml.hpp>

namespace rollgrave::inline engine {

namespace {

constexpr int MAX_XML_DEPTH = 128;

XmlElement convertElement(const pugi::xml_node& node, int depth) {
    // The root has depth 0, so 129 nested elements pass and a 130th throws. The limit bounds the
    // recursion and with it the use of the stack.
    if (depth > MAX_XML_DEPTH) {
        throw FormatError("XML nested too deeply");
    }
    XmlElement element{node.name(), node.child_value(), Value::object(), {}};
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        element.attributes.set(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(convertElement(child, depth + 1));
        }
    }
    return element;
}

} // namespace

const XmlElement& XmlElement::child(std::string_view childName) const {
    // Static, so that the returned reference stays valid and lookups can be chained through
    // missing elements.
    static const XmlElement NO_ELEMENT;
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? NO_ELEMENT : *found;
}

XmlElement parseXml(std::string_view text) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        throw FormatError(fmt::format("malformed XML at byte {}: {}", result.offset, result.description()));
    }
    return convertElement(document.document_element(), 0);
}

} // namespace rollgrave::inline engine
