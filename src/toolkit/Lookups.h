#pragma once

#include "engine/runtime/Runtime.h"
#include "toolkit/anim/ClipAnim.h"
#include "toolkit/clips/ButtonClip.h"

namespace rollgrave::inline engine {
class ArmatureFactory;
class AssetManager;
class ParticleSystem;
class Texture;
} // namespace rollgrave::inline engine

/// Builds symbols, armatures and particle effects by name. Whatever is asked for and missing is reported to the
/// runtime; where something may be absent, ask `clipData` or `animData` first. All of them need `Resources`.
namespace rollgrave::toolkit {

/// Throws for an unknown symbol; null for one that is no clip, such as a bare image.
ClipPtr makeClip(std::string_view className);
/// A symbol of any kind; throws for an unknown one. The other arguments are those of `SpriteCreator`.
DisplayObjectPtr makeDisplayObject(std::string_view className, bool common = false, std::string_view clipName = {});
/// The stored description of a symbol, or null.
const Value* clipData(std::string_view className);
/// The same among the symbols of another store than the run's.
const Value* clipData(const AssetManager& assets, std::string_view className);

/// Null for an unknown armature; an empty clip for one that cannot be built. `needCache` poses it 24 times a second.
ClipAnimPtr makeAnim(std::string_view className, AnimCallback onComplete = {},
                     std::string_view currentAnim = ClipAnim::DEFAULT_ANIM, bool needCache = true);
/// The same, posed on every frame.
ClipAnimPtr makeAnimNoCache(std::string_view className, double scale = 1,
                            std::string_view currentAnim = ClipAnim::DEFAULT_ANIM, AnimCallback onComplete = {});
/// From the pool, to which `dispose` returns it: let go of it then, as it will soon be somebody else's.
ClipAnimPtr makeAnimCached(std::string_view className, AnimCallback onComplete = {},
                           std::string_view currentAnim = ClipAnim::DEFAULT_ANIM, bool needCache = true);
/// Null for an unknown armature.
const ArmatureData* animData(std::string_view className);
/// The same among the skeletal sets of another factory than the run's.
const ArmatureData* animData(const ArmatureFactory& factory, std::string_view className);

/// An effect that runs while it is on the stage, once started; null for an unknown definition.
std::shared_ptr<ParticleSystem> makeParticle(std::string_view particleName, std::shared_ptr<const Texture> texture);

/// A picture of a node as it looks in its parent, or the node itself when it cannot be drawn.
DisplayObjectPtr getBitmap(const DisplayObjectPtr& node, std::optional<Rect> bounds = {},
                           bool useExtraContainer = true);

/// A function that ignores its own arguments and calls `callback` with these.
template <class Function, class... Args>
auto wrap(Function callback, Args... args) {
    return [callback = std::move(callback), ... args = std::move(args)](auto&&...) {
        return std::invoke(callback, args...);
    };
}

} // namespace rollgrave::toolkit
