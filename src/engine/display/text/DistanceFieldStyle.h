#pragma once

#include "engine/base/Geometry.h"
#include "engine/display/Color.h"

namespace rollgrave::inline engine {

/// The one effect drawn behind a text in a distance-field font. Other fonts ignore it.
struct DistanceFieldStyle {
    enum class Mode : std::uint8_t { Basic, Outline, Glow, Shadow };

    /// Width of the letters' soft edge as a share of the field's range; anti-aliasing widens it where it must.
    double softness = 0;
    Mode mode = Mode::Basic;
    /// Width of the outline or blur of the glow or shadow, in ems (1 = the font size); capped by the font's spread.
    double reach = 0;
    Color outerColor = BLACK;
    double outerAlpha = 1;
    Point shadowOffset{}; ///< in the text field's units

    void setupBasic() { mode = Mode::Basic; }
    void setupOutline(double width, Color color, double alpha = 1) { setup(Mode::Outline, width, color, alpha); }
    void setupGlow(double blur, Color color, double alpha = 0.5) { setup(Mode::Glow, blur, color, alpha); }
    void setupDropShadow(double blur, double offsetX, double offsetY, Color color, double alpha = 0.5) {
        setup(Mode::Shadow, blur, color, alpha);
        shadowOffset = {offsetX, offsetY};
    }

    bool operator==(const DistanceFieldStyle&) const = default;

private:
    void setup(Mode newMode, double newReach, Color color, double alpha) {
        mode = newMode;
        reach = newReach;
        outerColor = color;
        outerAlpha = alpha;
    }
};

} // namespace rollgrave::inline engine
