#pragma once

namespace rollgrave::inline engine {

enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    SineInOut,
    ExpoInOut,
    BackIn,
    BackOut,
    BounceOut,
    ElasticOut,
};

/// Maps the share of the time that has passed to the share of the way gone. Exactly 0 at 0 and 1 at 1.
double applyEase(Ease ease, double time);

} // namespace rollgrave::inline engine
