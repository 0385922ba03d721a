#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Small operations on UTF-8 text.
namespace rollgrave::inline engine {

/// Keeps empty pieces: the empty text gives one empty piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

/// Without the ASCII white space at both ends.
std::string_view trim(std::string_view text);
bool contains(std::string_view text, std::string_view part);

/// One pass from the left: what was put in is not searched again.
std::string replaceAll(std::string_view text, std::string_view part, std::string_view replacement);
std::string replaceFirst(std::string_view text, std::string_view part, std::string_view replacement);

/// For the Latin and Cyrillic alphabets.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

/// Each malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codePoints);

} // namespace rollgrave::inline engine
