#pragma once

#include "engine/base/Geometry.h"

namespace rollgrave::inline engine {

/// A placement by its parts: moved by minus the pivot, scaled, skewed, turned, then moved to the position.
struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double skewX = 0;
    double skewY = 0;
    double pivotX = 0;
    double pivotY = 0;
};

/// A placement that can be read and written both as a pose and as a matrix; each is worked out only when asked for.
class Transform {
public:
    const Pose& pose() const {
        if (poseStale_) {
            decompose();
        }
        return pose_;
    }
    const Matrix& matrix() const {
        if (matrixStale_) {
            compose();
        }
        return matrix_;
    }

    /// Says whether the value differed.
    bool set(double Pose::*property, double value);
    /// The pose then has positive scales; a flip shows as a skew of half a turn.
    void setMatrix(const Matrix& matrix);

private:
    void compose() const;
    void decompose() const;

    mutable Pose pose_;
    mutable Matrix matrix_;
    mutable bool poseStale_ = false;
    mutable bool matrixStale_ = false;
};

} // namespace rollgrave::inline engine
