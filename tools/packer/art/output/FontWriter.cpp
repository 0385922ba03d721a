/*
 * Draws the letters of a font statement onto one page and describes where each of them lies. Both
 * forms of writeFont() rest on buildFont(), which reads the wanted codes, draws the glyphs,
 * arranges them and writes the XML. The form for a font of its own caches the result and writes
 * the page as a PNG next to the description. The other puts the page into a set's atlas, so it has
 * to run before that atlas is built.
 */
#include "packer/art/output/FontWriter.h"

#include "packer/art/language/Arguments.h"
#include "packer/art/pixels/Typeface.h"
#include "packer/core/Files.h"

#include <bit>
#include <cmath>
#include <fmt/ranges.h>

namespace rollgrave::packer {
namespace {

/// In ems; chosen so that capitals and digits stand in the middle of a line.
constexpr double LINE_HEIGHT = 1.2;
constexpr double BASELINE = 0.98;
constexpr int GLYPH_MARGIN = 1;
constexpr int MAX_FONT_PAGE_HEIGHT = 4096;

// The glyph positions in the description count from the corner of this page, also when the page
// later becomes part of an atlas.
struct BuiltFont {
    std::string description;
    Pixels page;
};

/// The lines under a font list code points in hexadecimal, alone or as ranges: "20-7e 20ac".
std::u32string readCodes(const Statement& font) {
    // Code 0 always comes first, so the list is not empty even for a font without lines.
    std::u32string codes(1, 0);
    for (const Statement& line : font.children) {
        for (const std::string& word : line.words) {
            // A code alone has the same front and back and so makes a range of one. "20-7e" runs
            // from 32 to 126, which is 95 codes, and "-7e" or "20-" fails for want of an end.
            const std::vector<std::string> ends = split(word, '-');
            if (word.find_first_not_of("0123456789abcdef-") != std::string::npos || ends.front().empty() ||
                ends.back().empty()) {
                fail(line.place, "'{}' is no range of code points", word);
            }
            // Both ends are included. A range whose end lies below its start adds nothing.
            for (auto code = std::stoul(ends.front(), nullptr, 16); code <= std::stoul(ends.back(), nullptr, 16);
                 ++code) {
                codes += static_cast<char32_t>(code);
            }
        }
    }
    return codes;
}

BuiltFont buildFont(const Statement& font, const std::string& fontFile, bool hasPageImage) {
    Arguments arguments(font, 2);
    // Size and spread lose any fraction here, while the weight keeps it.
    const GlyphStyle style{static_cast<int>(arguments.require(arguments.number(), "a letter size")),
                           static_cast<int>(arguments.numberOption("spread").value_or(0)),
                           arguments.numberOption("weight").value_or(0)};
    // The set plays no part in drawing the letters; it is writeSkeletalSet() that compares it.
    arguments.option("set");
    arguments.finish();

    const std::vector<Glyph> glyphs = drawGlyphs(font.place, fontFile, readCodes(font), style);
    // These point into glyphs, which must therefore stay unchanged until the page is composed.
    // Places, pictures and glyphs share one index.
    std::vector<const Pixels*> pictures;
    size_t area = 0;
    for (const Glyph& glyph : glyphs) {
        pictures.push_back(&glyph.pixels);
        area += glyph.pixels.data.size();
    }
    // Aims at a roughly square page, rounded down to a power of two: an area of 40000 at size 32
    // gives 200 + 64 = 264, so 256. The added double size keeps the page wider than one letter
    // size however small the area is.
    const auto width = std::bit_floor(static_cast<unsigned>(std::sqrt(area)) + 2u * static_cast<unsigned>(style.size));
    const std::optional<Page> page =
        Page::arrange(pictures, static_cast<int>(width), MAX_FONT_PAGE_HEIGHT, GLYPH_MARGIN);
    if (!page) {
        fail(font.place, "the letters do not fit on one page");
    }

    const std::string name = fileStem(font.word(0));
    const double base = BASELINE * style.size;
    std::string xml = fmt::format(R"(<font name="{}" size="{}" lineHeight="{:.2f}" base="{:.2f}" spread="{}"{}>)"
                                  "\n",
                                  name, style.size, LINE_HEIGHT * style.size, base, style.spread,
                                  hasPageImage ? fmt::format(R"( image="{}.png")", name) : "");
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const PixelRect& place = page->places[i];
        // The top is moved from the baseline to the top of the line: at size 20 the base is 19.6,
        // so a glyph with top -14 gets 5.60.
        xml += fmt::format(
            R"(<glyph code="{}" x="{}" y="{}" width="{}" height="{}" left="{}" top="{:.2f}" advance="{:.2f}"/>)"
            "\n",
            static_cast<std::uint32_t>(glyphs[i].code), place.x, place.y, place.width, place.height, glyphs[i].left,
            base + glyphs[i].top, glyphs[i].advance);
    }
    return {xml + "</font>\n", page->compose(pictures, 0)};
}

} // namespace

void writeFont(const Statement& font, Job& job) {
    const std::string fontFile = job.read(font.word(1));
    // The key covers the statement's words, the contents of the font file and the codes, which
    // stand on lines of their own and so are not among those words.
    const std::string key =
        fmt::format("font {} {} {}", font.words, fingerprint(fontFile), std::hash<std::u32string>()(readCodes(font)));
    // The description holds no zero byte, so one parts it from the image.
    const std::string both = job.cached(key, [&] {
        const BuiltFont built = buildFont(font, fontFile, true);
        return built.description + '\0' + built.page.toPng();
    });
    const std::string file = font.word(0);
    // Only the first zero byte is the divider, since the PNG after it holds zero bytes too.
    job.write(file, both.substr(0, both.find('\0')));
    job.write(file.substr(0, file.rfind('.')) + ".png", both.substr(both.find('\0') + 1));
}

void writeFont(const Statement& font, Job& job, Atlas& atlas) {
    // The description names no image of its own. The page goes into the atlas under the same name
    // that the description bears.
    BuiltFont built = buildFont(font, job.read(font.word(1)), false);
    job.write(font.word(0), built.description);
    atlas.add(fileStem(font.word(0)), std::move(built.page));
}

} // namespace rollgrave::packer
