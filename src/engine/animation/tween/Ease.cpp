/*
 * Computes the easing curves. Most are built from a few accelerating curves, which mirrored()
 * turns into decelerating ones and inAndOut() joins into symmetrical ones. applyEase() answers
 * both ends itself, so the curves only ever see times strictly between 0 and 1.
 */
#include "engine/animation/tween/Ease.h"

#include "engine/base/Numbers.h"

namespace rollgrave::inline engine {

namespace {

using Curve = double (*)(double);

double quadIn(double t) {
    return t * t;
}

double cubicIn(double t) {
    return t * t * t;
}

double expoIn(double t) {
    return std::exp2(10 * (t - 1));
}

// Negative until t is about 0.63, so the motion first backs away from its goal.
double backIn(double t) {
    constexpr double TEN_PERCENT_OVERSHOOT = 1.70158;
    return t * t * ((TEN_PERCENT_OVERSHOOT + 1) * t - TEN_PERCENT_OVERSHOOT);
}

/// A fall that takes one unit of time, then three bounces, each half as long as the one before.
double bounceOut(double t) {
    // The fall and the bounces last 1 + 1 + 0.5 + 0.25 = 2.75 units. For t = 0.8, time is 2.2:
    // less the fall and the first bounce, 0.2 remains in a span of 0.5, which gives 1 - 0.2 * 0.3
    // = 0.94.
    double time = t * 2.75;
    if (time < 1) {
        return time * time;
    }
    time -= 1;
    double span = 1;
    for (; time > span; span /= 2) {
        time -= span;
    }
    return 1 - time * (span - time);
}

double mirrored(Curve in, double t) {
    return 1 - in(1 - t);
}

double inAndOut(Curve in, double t) {
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

double applyEase(Ease ease, double time) {
    // Some curves miss the ends slightly, such as expoIn, which is 2^-10 at 0.
    if (time <= 0 || time >= 1) {
        return time <= 0 ? 0 : 1;
    }
    switch (ease) {
    case Ease::Linear: break;
    case Ease::QuadIn: return quadIn(time);
    case Ease::QuadOut: return mirrored(quadIn, time);
    case Ease::QuadInOut: return inAndOut(quadIn, time);
    case Ease::CubicIn: return cubicIn(time);
    case Ease::CubicOut: return mirrored(cubicIn, time);
    case Ease::CubicInOut: return inAndOut(cubicIn, time);
    case Ease::SineInOut: return (1 - std::cos(PI * time)) / 2;
    case Ease::ExpoInOut: return inAndOut(expoIn, time);
    case Ease::BackIn: return backIn(time);
    case Ease::BackOut: return mirrored(backIn, time);
    case Ease::BounceOut: return bounceOut(time);
    case Ease::ElasticOut: return 1 - std::exp2(-10 * time) * std::cos(time * 2 * PI / 0.3);
    }
    return time;
}

} // namespace rollgrave::inline engine
