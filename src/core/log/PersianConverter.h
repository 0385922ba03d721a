#pragma once

#include <optional>
#include <string>

/// Turns Persian and Arabic-Indic digits into ASCII ones.
namespace rollgrave::core::PersianConverter {

/// None for an empty text.
std::optional<std::string> convert(std::string text);

} // namespace rollgrave::core::PersianConverter
