#pragma once

#include "engine/animation/armature/Armature.h"
#include "engine/display/Image.h"
#include "engine/runtime/Scope.h"

#include <map>

namespace rollgrave::inline engine {

/// Holds the loaded skeletal sets and builds armatures from them by name.
class ArmatureFactory : public EventDispatcher {
public:
    /// Dispatched on a later turn after a parse from bytes.
    static constexpr std::string_view COMPLETE = "complete";

    /// Adds a data set under the name that it gives, in place of an earlier one. Throws `FormatError`.
    const SkeletonData& parseSkeletonData(const Value& stored);
    const SkeletonData& parseSkeletonBytes(ByteView amf3);
    /// Adds the pictures of the set that the description names. Throws `FormatError`.
    void parseTextureAtlasData(const Value& description, const TexturePtr& texture);

    /// Armatures that were built from the set live on.
    void removeSkeletonData(std::string_view name);
    void removeTextureAtlasData(std::string_view name);

    const SkeletonData* getSkeletonData(std::string_view name) const;
    /// In the order of parsing, which is the order in which a name is looked up.
    const std::vector<std::shared_ptr<const SkeletonData>>& getAllSkeletonData() const { return skeletons_; }
    const ArmatureData* getArmatureData(std::string_view name) const;

    /// In its rest pose and not playing; null when no set has it. A lacking picture is reported as missing content.
    std::shared_ptr<Armature> buildArmature(std::string_view name) { return build(name, 0); }

    /// Null when the set or the texture is not there.
    TexturePtr getTexture(std::string_view textureName, std::string_view setName) const;
    std::shared_ptr<Image> getTextureDisplay(std::string_view textureName, std::string_view setName);

protected:
    /// Makes every image that the factory hands out.
    virtual std::shared_ptr<Image> makeImage(TexturePtr texture);

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    std::shared_ptr<Armature> build(std::string_view name, int depth);
    std::shared_ptr<DisplayObject> buildDisplay(const SlotData& slot, const std::string& setName, int depth);

    std::vector<std::shared_ptr<const SkeletonData>> skeletons_;
    ByName<ByName<TexturePtr>> atlases_;
    Scope scope_;
};

} // namespace rollgrave::inline engine
