#pragma once

#include "engine/base/Value.h"
#include "engine/display/DisplayObject.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace rollgrave::playtest {

/// Where the windows draw each text of a language: for each key, the box, font and size of every shrinking field that
/// shows its text, with the arguments filled into it. The game's check of a language update measures a new text in
/// these, so the table is written from the windows themselves and compared with them whenever they are checked.
class TextBoxes {
public:
    /// From now on in the present run, each text that the game translates can be traced back to its key.
    void traceTranslations();

    const std::string& language() const { return language_; }
    const Value& packed() const { return packed_; }
    /// Notes the box of each text field under `root` whose whole text one key gave. The first call also
    /// notes the language and the boxes packed for it.
    void note(const DisplayObject& root);

    /// Key to boxes, each box an object of "width", "height", "size", "font", "leading", "spacing", "wrap" and
    /// "arguments", in a fixed order.
    Value table() const;

    /// One key to a line, as the packer reads it.
    static std::string toSource(const Value& table);
    /// The keys whose boxes differ between two tables.
    static std::vector<std::string> differences(const Value& written, const Value& found);

private:
    struct Origin {
        std::string key;
        std::vector<std::string> arguments;
        auto operator<=>(const Origin&) const = default;
    };

    void noteField(const DisplayObject& node);

    std::string language_;
    Value packed_;
    std::map<std::string, std::set<Origin>, std::less<>> origins_; ///< by the text that a translation gave
    std::map<std::string, std::set<std::string>> boxes_;           ///< by key, each box as JSON
};

} // namespace rollgrave::playtest
