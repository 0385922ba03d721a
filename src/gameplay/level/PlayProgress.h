#pragma once

namespace rollgrave::gameplay {

/// How far a play has come: the part of its statistics that a resume or a revert brings back.
struct PlayProgress {
    int movesPast = 0;
    int score = 0;
    int keys = 0;
    int tickets = 0;
};

} // namespace rollgrave::gameplay
