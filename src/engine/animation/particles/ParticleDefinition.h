#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Xml.h"
#include "engine/display/Color.h"

namespace rollgrave::inline engine {

/// What a particle effect looks like, read from XML.
///
///     <particles rate="40" limit="60" blend="add">
///         <life value="1" spread="0.25"/> <gravity y="600"/> <color start="#fff6c8ff" end="#ffb02e00"/>
///     </particles>
///
/// Every other field below is an element of its own name and may be left out.
struct ParticleDefinition {
    /// Each particle draws its own number, uniformly within `spread` on either side of `value`.
    struct Range {
        double value = 0;
        double spread = 0;
    };

    struct Tint {
        Color rgb = WHITE;
        double alpha = 1;
    };

    double rate = 0;       ///< Particles per second.
    std::size_t limit = 0; ///< No particle is born while this many live.
    bool additive = false;

    Range life{1, 0};  ///< Seconds.
    Point area;        ///< Half the size of the rectangle in which particles are born.
    Range direction;   ///< Degrees; 0 is right and 90 down.
    Range speed;       ///< Pixels per second.
    Point gravity;     ///< Pixels per second squared.
    double drag = 0;   ///< Speed falls to 1/e in 1/drag seconds.
    Range startRadius; ///< Pixels; the circle on which a particle turns.
    Range endRadius;
    Range orbit;     ///< Degrees per second along that circle.
    Range startSize; ///< Width in pixels.
    Range endSize;
    Range spin;        ///< Degrees per second.
    double fadeIn = 0; ///< The part of its life over which a particle appears.
    Tint startColor;
    Tint endColor;

    /// Throws `FormatError`, naming the fault, for anything but a well-formed definition.
    static ParticleDefinition parse(const XmlElement& xml);

    /// The colour of a particle at `progress` (0 to 1) of its life.
    Tint tintAt(double progress) const;
};

} // namespace rollgrave::inline engine
