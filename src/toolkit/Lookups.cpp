/*
 * Turns names into display objects, mostly by passing them on to the stores in Resources,
 * SpriteCreator or the anim builder. The functions differ in how they fail: some return null,
 * makeAnim() falls back to an empty clip, and getBitmap() falls back to its own input.
 */
#include "toolkit/Lookups.h"

#include "core/log/Log.h"
#include "core/resources/Resources.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "toolkit/anim/AnimBuilder.h"
#include "toolkit/anim/ClipAnimCached.h"
#include "toolkit/symbols/SpriteCreator.h"
#include "toolkit/tree/SpriteUtils.h"

namespace rollgrave::toolkit {

ClipPtr makeClip(std::string_view className) {
    // The name is exchanged first, so that the description and the name handed on belong to the
    // same symbol.
    const std::string name = SpriteCreator::getChanged(className);
    return std::dynamic_pointer_cast<Clip>(SpriteCreator::getDisplayObjectByData(clipData(name), false, name));
}

DisplayObjectPtr makeDisplayObject(std::string_view className, bool common, std::string_view clipName) {
    return SpriteCreator::getDisplayObjectByName(className, common, clipName);
}

const Value* clipData(std::string_view className) {
    return clipData(core::Resources::require().getAssetManager(), className);
}

const Value* clipData(const AssetManager& assets, std::string_view className) {
    return assets.getObject(className);
}

ClipAnimPtr makeAnim(std::string_view className, AnimCallback onComplete, std::string_view currentAnim,
                     bool needCache) {
    // Nested builds throw up to this point, so one broken part gives one log entry and one empty
    // clip for the whole. An unknown armature does not throw: its null passes straight through.
    // Only runtime errors are caught.
    try {
        return buildAnim(className, std::move(onComplete), currentAnim, needCache);
    } catch (const std::runtime_error& error) {
        core::logE(fmt::format("### anim {} error {}", className, error.what()));
        runtime().reportMissing("armature", className);
        return create<ClipAnim>(nullptr);
    }
}

ClipAnimPtr makeAnimNoCache(std::string_view className, double scale, std::string_view currentAnim,
                            AnimCallback onComplete) {
    ClipAnimPtr anim = makeAnim(className, std::move(onComplete), currentAnim, false);
    // An unknown armature gives null, which has no scale to set.
    if (anim) {
        anim->setScale(scale);
    }
    return anim;
}

ClipAnimPtr makeAnimCached(std::string_view className, AnimCallback onComplete, std::string_view currentAnim,
                           bool needCache) {
    return ClipAnimCached::getFromCache(className, std::move(onComplete), currentAnim, needCache);
}

const ArmatureData* animData(std::string_view className) {
    return animData(core::Resources::require().getFactory(), className);
}

const ArmatureData* animData(const ArmatureFactory& factory, std::string_view className) {
    return factory.getArmatureData(className);
}

std::shared_ptr<ParticleSystem> makeParticle(std::string_view particleName, TexturePtr texture) {
    const XmlElement* definition = core::Resources::require().getAssetManager().getXml(particleName);
    if (!definition) {
        core::logE(fmt::format("Particle \"{}\" not found!", particleName));
        runtime().reportMissing("particle", particleName);
        return nullptr;
    }
    // The definition is parsed again for each effect, so effects of the same name share no parsed
    // definition.
    return create<ParticleSystem>(ParticleDefinition::parse(*definition), std::move(texture));
}

DisplayObjectPtr getBitmap(const DisplayObjectPtr& node, std::optional<Rect> bounds, bool useExtraContainer) {
    try {
        // With the node's own matrix the picture includes its scale and rotation; with the
        // identity it shows the node in its local coordinates. Bounds passed in must use the same
        // coordinates as the choice made here.
        const Matrix placement = useExtraContainer ? node->transformationMatrix() : Matrix{};
        const Rect area = bounds.value_or(placement.apply(node->localBounds()));
        MeshBatch copy;
        copy.addMesh(*node, placement);
        // Position and size are each rounded up to whole numbers: x 2.2 and width 10.1 become 3
        // and 11.
        return SpriteUtils::drawToBitmap(
            copy, Rect{std::ceil(area.x), std::ceil(area.y), std::ceil(area.width), std::ceil(area.height)});
    } catch (const std::exception& error) {
        core::logE(fmt::format("can't make bitmap \n{}", error.what()));
        // The caller then holds the node itself and not a copy, so changing or disposing the
        // result affects the original.
        return node;
    }
}

} // namespace rollgrave::toolkit
