/*
 * Builds armatures by name and wraps them in clips, counting how deeply such builds are nested.
 */
#include "toolkit/anim/AnimBuilder.h"

#include "core/log/Log.h"
#include "core/resources/Resources.h"
#include "toolkit/NestingGuard.h"
#include "toolkit/symbols/SpriteCreator.h"

namespace rollgrave::toolkit {

std::shared_ptr<Armature> buildArmature(std::string_view name, bool needCache, std::string_view logPrefix) {
    constexpr int CACHE_FRAME_RATE = 24;
    auto armature = core::Resources::require().getFactory().buildArmature(name);
    if (!armature) {
        core::logE(fmt::format("{}{} not found!", logPrefix, name));
        runtime().reportMissing("armature", name);
    } else if (needCache) {
        // Without the cache the frame rate is left as the factory set it.
        armature->setCacheFrameRate(CACHE_FRAME_RATE);
    }
    return armature;
}

ClipAnimPtr buildAnim(std::string_view className, AnimCallback onComplete, std::string_view currentAnim,
                      bool needCache) {
    // Must stay a named local: it counts until the clip is created, so builds started meanwhile
    // lie one level deeper. 32 levels pass and the 33rd throws.
    const NestingGuard nesting(className);
    auto armature = buildArmature(SpriteCreator::getChanged(className), needCache, "### anim ");
    return armature ? create<ClipAnim>(std::move(armature), std::move(onComplete), currentAnim) : nullptr;
}

} // namespace rollgrave::toolkit
