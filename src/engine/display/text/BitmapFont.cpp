/*
 * Builds a font's glyph and kerning tables from its XML description and keeps the fonts of a run
 * in a list, in order of registration. Lookups do not fail on unknown characters or pairs: they
 * fall back to the replacement glyph and to a kerning of 0.
 */
#include "engine/display/text/BitmapFont.h"

#include "engine/display/texture/XmlGeometry.h"
#include "engine/runtime/Runtime.h"

namespace rollgrave::inline engine {
namespace {

constexpr char32_t REPLACEMENT_CODE = 0;
constexpr double DEFAULT_SPACE_EMS = 0.25;

struct RegisteredFonts {
    std::vector<std::shared_ptr<const BitmapFont>> fonts;

    auto find(std::string_view name) { return std::ranges::find(fonts, name, &BitmapFont::name); }
};

// Packs an ordered pair into one key, the first code in the upper 32 bits, so "AV" and "VA" have
// kernings of their own.
std::uint64_t pairOf(char32_t first, char32_t second) {
    return std::uint64_t{first} << 32 | second;
}

char32_t codeOf(const Value& attribute) {
    return static_cast<char32_t>(attribute.toInt());
}

} // namespace

// `lineHeight_` falls back to `size_`, so `size_` must stay declared before it in the class.
BitmapFont::BitmapFont(TexturePtr texture, const XmlElement& description)
    : texture_(std::move(texture)), name_(description.attributes["name"].textOr()),
      size_(readNumber(description.attributes, "size")),
      lineHeight_(readNumber(description.attributes, "lineHeight", size_)),
      spread_(readNumber(description.attributes, "spread")) {
    if (!texture_) {
        throw std::invalid_argument("the font \"" + name_ + "\" has no texture");
    }
    if (size_ <= 0) {
        throw FormatError("the font \"" + name_ + "\" has no size");
    }
    for (const XmlElement& child : description.children) {
        const Value& attributes = child.attributes;
        if (child.name == "glyph") {
            addGlyph(attributes);
        } else if (child.name == "kerning") {
            kernings_[pairOf(codeOf(attributes["first"]), codeOf(attributes["second"]))] =
                readNumber(attributes, "amount");
        }
    }
    // Entries from the XML win, since `try_emplace` leaves them alone. The replacement must exist,
    // or the `at` calls below would throw. At size 32 the default space is 8 wide.
    glyphs_.try_emplace(REPLACEMENT_CODE);
    glyphs_.try_emplace(U' ', Glyph{.advance = size_ * DEFAULT_SPACE_EMS});
}

void BitmapFont::addGlyph(const Value& attributes) {
    const Rect region = readRect(attributes);
    const Rect box{readNumber(attributes, "left"), readNumber(attributes, "top"), region.width, region.height};
    const Rect uv = texture_->uvOf(Matrix::scaling(1 / texture_->scale(), 1 / texture_->scale()).apply(region));
    // A later glyph with the same code replaces the earlier one. With left 1, width 10 and spread
    // 2, the ink ends at 9; an empty box gets 0, not a negative edge.
    glyphs_[codeOf(attributes["code"])] = {box, uv, readNumber(attributes, "advance"),
                                           box.isEmpty() ? 0 : box.right() - spread_};
}

const Glyph& BitmapFont::glyph(char32_t code) const {
    const auto found = glyphs_.find(code);
    return found != glyphs_.end() ? found->second : glyphs_.at(REPLACEMENT_CODE);
}

const Glyph& BitmapFont::replacement() const {
    return glyphs_.at(REPLACEMENT_CODE);
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = kernings_.find(pairOf(first, second));
    return found != kernings_.end() ? found->second : 0;
}

void registerFont(std::shared_ptr<const BitmapFont> font) {
    auto& registered = runState<RegisteredFonts>();
    // Replacing in place keeps the order, so the default font stays first when it is registered
    // again.
    if (const auto known = registered.find(font->name()); known != registered.fonts.end()) {
        *known = std::move(font);
    } else {
        registered.fonts.push_back(std::move(font));
    }
}

std::shared_ptr<const BitmapFont> findFont(std::string_view name) {
    auto& registered = runState<RegisteredFonts>();
    const auto known = registered.find(name);
    return known != registered.fonts.end() ? *known : nullptr;
}

std::shared_ptr<const BitmapFont> defaultFont() {
    const auto& fonts = runState<RegisteredFonts>().fonts;
    return fonts.empty() ? nullptr : fonts.front();
}

} // namespace rollgrave::inline engine
