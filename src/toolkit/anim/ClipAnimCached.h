#pragma once

#include "toolkit/anim/ClipAnim.h"

namespace rollgrave::toolkit {

/// An armature clip that is used again and again: `dispose` takes it off the screen, wipes what its owner did to it,
/// and leaves it in the pool of its armature.
class ClipAnimCached final : public ClipAnim {
public:
    using ClipAnim::ClipAnim;

    /// Null for an unknown armature.
    static std::shared_ptr<ClipAnimCached> getFromCache(std::string_view className, AnimCallback onComplete,
                                                        std::string_view currentAnim, bool needCache);

    void dispose() override;

private:
    /// What a slot showed when the clip was new.
    struct Outfit {
        DisplayObjectPtr display;
        bool visible;
    };

    void init() override;
    bool keepsDisplayOf(const Slot& slot) const override;
    void resetLooks();
    void resetContent();

    std::map<const Slot*, Outfit> outfits_;
    bool isCached_ = false;
};

} // namespace rollgrave::toolkit
