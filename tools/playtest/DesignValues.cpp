/*
 * Fills in the "$(...)" parts of a script line with numbers from the design tables. The line is
 * scanned from left to right, each expression is cut into words and looked up as a drop or an
 * area, and the number takes its place. A name that cannot be resolved to a drop or an area throws
 * a Failure, so a script does not run on with a wrong number.
 */
#include "playtest/DesignValues.h"

#include "core/Game.h"
#include "engine/base/Amf3.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/runtime/Runtime.h"
#include "model/tables/StaticData.h"
#include "playtest/Session.h"

#include <fmt/format.h>
#include <optional>

namespace rollgrave::playtest {
namespace {

/// The game's design once it has loaded, and the shipped one before.
Value shippedDesign() {
    const std::optional<Bytes> packed = runtime().applicationFolder().read("swf/data.amf");
    if (!packed) {
        throw Failure("the game has not loaded, and there is no swf/data.amf to read the design from");
    }
    return decodeAmf3(*packed);
}

const model::Area& areaNamed(const model::StaticData& design, const std::string& id) {
    const double number = parseNumber(id);
    // An id with a fraction, such as "1.5", becomes no area instead of being cut down to area 1.
    const model::Area* area =
        number == static_cast<int>(number) ? design.getAreas().getById(static_cast<int>(number)) : nullptr;
    if (!area) {
        throw Failure(fmt::format("the design has no area \"{}\"", id));
    }
    return *area;
}

// Adds up all entries of the item, as a drop may list it more than once. A missing drop counts 0,
// and so does an item that the drop does not hold, even if its name is misspelt.
int countIn(const model::Drop* drop, std::string_view modelId) {
    int count = 0;
    for (const model::ItemCount& entry : drop ? drop->getItems() : model::ItemList{}) {
        count += entry.getItem()->getModelId() == modelId ? entry.getCount() : 0;
    }
    return count;
}

int valueOf(const model::StaticData& design, const std::string& expression) {
    const std::vector<std::string> words = split(expression, " ");
    if (words.size() == 4 && words[1] == "of" && words[2] == "area") {
        const model::Area& area = areaNamed(design, words[3]);
        // These two words are taken before item names, but for areas alone: "first of drop NAME"
        // would count an item called "first".
        if (words[0] == "first" || words[0] == "last") {
            return words[0] == "first" ? area.getFromLevel() : area.getToLevel();
        }
        return countIn(area.getDrop(), words[0]);
    }
    if (words.size() == 4 && words[1] == "of" && words[2] == "drop") {
        const model::Drop* drop = design.getDrops().getByModelId(words[3]);
        if (!drop) {
            throw Failure(fmt::format("the design has no drop \"{}\"", words[3]));
        }
        return countIn(drop, words[0]);
    }
    throw Failure(fmt::format("\"$({})\" is no design value: write \"ITEM of drop NAME\", \"ITEM of area ID\" or "
                              "\"first of area ID\"",
                              expression));
}

} // namespace

std::string withDesignValues(std::string_view line) {
    // Lines without an expression return before any table is needed, so they work even where no
    // design can be read.
    if (line.find("$(") == std::string_view::npos) {
        return std::string(line);
    }
    // Keeps the decoded tables alive while `design` refers to them. It stays empty when the loaded
    // game provides its own.
    std::optional<model::StaticData> shipped;
    const model::StaticData& design =
        core::Game::isLoaded() ? core::Game::getStaticData() : shipped.emplace(shippedDesign());
    std::string result;
    for (std::size_t at = 0;;) {
        const std::size_t open = line.find("$(", at);
        if (open == std::string_view::npos) {
            return result.append(line.substr(at));
        }
        // The first bracket closes the expression, so expressions cannot be nested. In "wait
        // $(first of area 2)" the opening is at 5 and the closing at 22, which leaves 15
        // characters from 7 on.
        const std::size_t close = line.find(')', open);
        if (close == std::string_view::npos) {
            throw Failure("a \"$(\" is never closed");
        }
        result.append(line.substr(at, open - at));
        result += std::to_string(valueOf(design, std::string(trim(line.substr(open + 2, close - open - 2)))));
        at = close + 1;
    }
}

} // namespace rollgrave::playtest
