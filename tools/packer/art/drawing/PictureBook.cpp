/*
 * Collects what drawings refer to by name, from pic statements and from SVG files parsed with
 * pugixml. SVG elements are stored as markup strings, so nothing depends on the parsed document
 * once addSvgFile returns.
 */
#include "packer/art/drawing/PictureBook.h"

#include <pugixml.hpp>
#include <sstream>

namespace rollgrave::packer {
namespace {

std::string markupOf(const pugi::xml_node& element) {
    std::ostringstream markup;
    element.print(markup, "", pugi::format_raw);
    return markup.str();
}

} // namespace

void PictureBook::declare(const Statement& pic) {
    pictures_.declare(pic.word(0), pic.home, pic.place, {pic, {}});
}

void PictureBook::addSvgFile(const std::string& file, std::string_view text) {
    const auto placeAt = [&](std::ptrdiff_t offset) {
        return Place{file, 1 + static_cast<int>(std::ranges::count(text.substr(0, static_cast<size_t>(offset)), '\n'))};
    };
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
        fail(placeAt(result.offset), "{}", result.description());
    }
    for (const pugi::xpath_node& found : document.select_nodes("/svg/defs/*[@id] | /svg/*[@id]")) {
        const pugi::xml_node element = found.node();
        const std::string id = element.attribute("id").value();
        const Place place = placeAt(element.offset_debug());
        definitions_.declare(id, file, place, markupOf(element));
        // Elements inside defs have another parent and remain definitions only.
        if (element.parent() == document.document_element()) {
            // The id goes first because word 0 of a pic statement is its name. Without a data-pic
            // attribute pugixml gives an empty string, and the id stands alone.
            const auto words = splitWords(place, id + " " + element.attribute("data-pic").value());
            pictures_.declare(id, file, place, {{place, file, file, {}, "pic", words, {}}, markupOf(element)});
        }
    }
}

// Looks from the origin, the file that wrote the keyword, whereas findDefinition looks from the
// home, which inside a template is the file of the outermost call.
const Picture* PictureBook::find(const Statement& user) const {
    return pictures_.find(user.keyword, user.origin, user.place);
}

const std::string* PictureBook::findDefinition(const std::string& id, const Statement& user) const {
    return definitions_.find(id, user.home, user.place);
}

} // namespace rollgrave::packer
