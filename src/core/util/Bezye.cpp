/*
 * Computes points on a quadratic Bezier curve and estimates its length from them.
 */
#include "core/util/Bezye.h"

namespace rollgrave::core {

Point Bezye::get(double t) const {
    return p0_ * ((1 - t) * (1 - t)) + p1_ * (2 * t * (1 - t)) + p2_ * (t * t);
}

double Bezye::getLength() const {
    constexpr int CHORDS = 100;
    double length = 0;
    for (int chord = 0; chord < CHORDS; ++chord) {
        // A chord is never longer than its arc, so the sum can fall slightly short of the true
        // length.
        length += (get((chord + 1.0) / CHORDS) - get((chord + 0.0) / CHORDS)).length();
    }
    return length;
}

} // namespace rollgrave::core
