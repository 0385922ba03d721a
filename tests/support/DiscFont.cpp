/*
 * Draws one disc as a distance field, describes it as a font in XML and registers the result. All
 * visible characters share that single bitmap, so text layout can be worked out by hand.
 */
#include "support/DiscFont.h"

#include "engine/display/draw/Mesh.h"

#include <fmt/format.h>

namespace rollgrave::test {

std::shared_ptr<const BitmapFont> registerDiscFont() {
    constexpr int RADIUS = 5;
    constexpr int SPREAD = 8;
    constexpr int CENTRE = RADIUS + SPREAD;
    Bitmap field = Bitmap::filled(2 * CENTRE, 2 * CENTRE, WHITE);
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            const double inside = RADIUS - std::hypot(x + 0.5 - CENTRE, y + 0.5 - CENTRE);
            // The outline lies at 0.5 and the value falls to 0 at 8 pixels outside it. The pixel
            // at (12, 12) is about 4.3 inside, which gives 0.77.
            field.setPixel(x, y, WHITE, toVertexByte(0.5 + inside / (2 * SPREAD)));
        }
    }

    std::string xml = R"(<font name="disc" size="20" lineHeight="24" spread="8"><glyph code="32" advance="10"/>)";
    for (int code = '!'; code <= '~'; ++code) {
        // The 26 is twice `CENTRE`, and the offsets put the disc's centre at -8 + 13 = 5 and -1 +
        // 13 = 12. Numeric codes spare characters such as & and < from escaping.
        xml += fmt::format(R"(<glyph code="{}" width="26" height="26" left="-8" top="-1" advance="10"/>)", code);
    }
    xml += R"(<kerning first="65" second="86" amount="-2"/></font>)";
    const auto font = std::make_shared<BitmapFont>(Texture::fromBitmap(std::move(field)), parseXml(xml));
    registerFont(font);
    return font;
}

} // namespace rollgrave::test
