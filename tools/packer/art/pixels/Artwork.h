#pragma once

#include "engine/base/Geometry.h"
#include "packer/art/pixels/Pixels.h"
#include "packer/core/Job.h"

namespace rollgrave::packer {

/// A drawing turned into pixels.
struct Raster {
    Pixels pixels;
    Rect box; ///< The part of the drawing that the pixels cover.
};

/// A drawing on its way to pixels. The work is kept in the job's cache, so only changed drawings are drawn again.
struct Artwork {
    /// In units: about what `measure` leaves on each side of a drawing.
    static constexpr double MEASURE_SLACK = 18;

    Place place;
    std::string markup;      ///< The contents of an <svg> element.
    std::optional<Rect> box; ///< Without one, the picture is cut to what is drawn.

    /// Equal for artworks that look the same.
    std::string key() const;

    /// The box, or else bounds that hold the drawing with some room to spare.
    Rect measure(Job& job) const;

    /// `density` is in pixels per unit.
    Raster rasterize(Job& job, double density) const;
};

} // namespace rollgrave::packer
