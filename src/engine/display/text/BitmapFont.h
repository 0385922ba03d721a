#pragma once

#include "engine/base/Xml.h"
#include "engine/display/texture/Texture.h"

#include <unordered_map>

namespace rollgrave::inline engine {

/// One character of a font, in the font's pixels.
struct Glyph {
    Rect box; ///< from the pen at the top of the line, with the margin of a distance field
    Rect uv;
    double advance = 0;
    double inkRight = 0; ///< the right edge without that margin
};

/// The pictures and measures of a font's characters; docs/display-formats.md describes the XML.
class BitmapFont {
public:
    /// Throws `FormatError` when the description has no size, and std::invalid_argument without a texture.
    BitmapFont(TexturePtr texture, const XmlElement& description);

    const std::string& name() const { return name_; }
    const TexturePtr& texture() const { return texture_; }
    /// The font size at which one pixel of the texture is one unit.
    double size() const { return size_; }
    double lineHeight() const { return lineHeight_; }
    /// How many pixels the distance field reaches either side of an edge; 0 for a font of ordinary pictures.
    double spread() const { return spread_; }

    bool hasGlyph(char32_t code) const { return glyphs_.contains(code); }
    /// The replacement glyph for a character that the font lacks.
    const Glyph& glyph(char32_t code) const;
    /// That replacement, which shows nothing.
    const Glyph& replacement() const;
    double kerning(char32_t first, char32_t second) const;

private:
    void addGlyph(const Value& attributes);

    TexturePtr texture_;
    std::string name_;
    double size_;
    double lineHeight_;
    double spread_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, double> kernings_;
};

/// Makes the font known to the run's text fields under its own name, replacing one of that name.
void registerFont(std::shared_ptr<const BitmapFont> font);
/// Null when no font has that name.
std::shared_ptr<const BitmapFont> findFont(std::string_view name);
/// The font registered first, or null.
std::shared_ptr<const BitmapFont> defaultFont();

} // namespace rollgrave::inline engine
