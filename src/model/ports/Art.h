#pragma once

#include <memory>
#include <string>

namespace rollgrave::toolkit {
class Clip;
class ClipAnim;
} // namespace rollgrave::toolkit

namespace rollgrave::model {

using ClipPtr = std::shared_ptr<toolkit::Clip>;
using ClipAnimPtr = std::shared_ptr<toolkit::ClipAnim>;

/// Names a piece of artwork. The model chooses it; the Presenter builds it.
struct Art {
    enum class Kind {
        Empty,
        Symbol,
        /// A symbol with the "shine" armature in it: scale 0.5, label "idle", 60 above the centre, at a random frame.
        ShiningSymbol,
        Armature,
        /// An armature that bypasses the pool and the frame cache.
        UncachedArmature,
        /// A picture file, loaded at once, with its origin at the top left corner.
        Picture,
        CentredPicture,
        /// A centred picture that goes through the cache shared by all ball icons (100 unused pictures).
        BallPicture,
    };

    Kind kind = Kind::Empty;
    /// The name of the symbol or armature, or the path of the picture.
    std::string name{};
    double scale = 1;
    /// The animation that an armature plays; empty for its default.
    std::string label{};
    /// When not empty, the text of a symbol's child "text".
    std::string caption{};
    bool randomFrame = false;
};

} // namespace rollgrave::model
