#pragma once

#include "engine/base/Value.h"

/// The text rules that the game server and the portals expect to the byte.
namespace rollgrave::social::Utils {

/// The MD5 of the unescaped "name=value" texts, sorted as whole texts, joined and followed by the secret.
std::string generateSignature(const Value& arguments, std::string_view secret);

/// "name=value&...", sorted by name, the values passed through `escape`.
std::string sortedQueryText(const Value& arguments);

/// The `escape` of ECMA-262: "%XX" for UTF-16 code units below 256, "%uXXXX" for the others.
std::string escape(std::string_view text);

/// An HTML form body, in UTF-8.
std::string encodeForm(const Value& fields);

/// Decodes XML character entities. A text that is no XML content stays as it is.
std::string unescape(std::string_view text);

} // namespace rollgrave::social::Utils
