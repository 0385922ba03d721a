#pragma once

#include <optional>
#include <string>

namespace rollgrave::model {
class Item;
} // namespace rollgrave::model

namespace rollgrave::gameplay {

/// One card of the tutorial.
struct TutorStep {
    /// The boost that the card hands over, or null.
    const model::Item* boost = nullptr;
    std::optional<std::string> text;  ///< a language key
    std::optional<std::string> title; ///< a language key
    std::optional<std::string> img;   ///< the address of its picture
};

} // namespace rollgrave::gameplay
