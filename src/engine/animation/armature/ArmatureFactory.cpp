/*
 * Keeps skeletal sets and texture atlases by name and assembles armatures from them. The skeleton
 * and atlas may be parsed in either order, but both must be there before a build that is to show
 * pictures, and they are matched by an equal set name. A build makes the display of each slot
 * first, going into itself for nested armatures, and then dresses the new armature with them.
 */
#include "engine/animation/armature/ArmatureFactory.h"

#include "engine/base/Amf3.h"
#include "engine/runtime/Runtime.h"

namespace rollgrave::inline engine {
namespace {

// The outermost armature has depth 0, so nine levels can be built and a tenth throws. This ends
// the recursion when armatures refer to each other in a circle.
constexpr int MAX_ARMATURE_NESTING = 8;

} // namespace

const SkeletonData& ArmatureFactory::parseSkeletonData(const Value& stored) {
    // Reading comes before removing, so data that throws leaves the earlier set in place. The
    // returned reference survives growth of the vector, since the set lives behind a shared
    // pointer, but not necessarily the removal of the set.
    auto skeleton = std::make_shared<const SkeletonData>(SkeletonData::read(stored));
    removeSkeletonData(skeleton->name);
    return *skeletons_.emplace_back(std::move(skeleton));
}

const SkeletonData& ArmatureFactory::parseSkeletonBytes(ByteView amf3) {
    const SkeletonData& skeleton = parseSkeletonData(decodeAmf3(amf3));
    // Posting lets a caller add its listener after this call returns and still hear the event.
    scope_.post([this] { dispatchEventWith(COMPLETE); });
    return skeleton;
}

void ArmatureFactory::parseTextureAtlasData(const Value& description, const TexturePtr& texture) {
    if (!texture || !description["name"].isText()) {
        throw FormatError("a skeletal atlas needs a description with a name, and a texture");
    }
    ByName<TexturePtr> textures;
    for (const auto& [index, region] : description["regions"]) {
        const Rect area{region["x"].toNumber(), region["y"].toNumber(), region["width"].toNumber(),
                        region["height"].toNumber()};
        textures[region["name"].textOr()] = Texture::fromRegion(texture, area);
    }
    // Replaces the whole earlier atlas of that name; regions are not merged. Within one
    // description, a later region takes the place of an earlier one with the same name.
    atlases_[description["name"].toText()] = std::move(textures);
}

void ArmatureFactory::removeSkeletonData(std::string_view name) {
    // The copy keeps the comparison valid when the caller passes the name out of the set that is
    // being erased.
    std::erase_if(skeletons_, [name = std::string(name)](const auto& skeleton) { return skeleton->name == name; });
}

void ArmatureFactory::removeTextureAtlasData(std::string_view name) {
    atlases_.erase(std::string(name));
}

const SkeletonData* ArmatureFactory::getSkeletonData(std::string_view name) const {
    const auto found = std::ranges::find(skeletons_, name, &SkeletonData::name);
    return found == skeletons_.end() ? nullptr : found->get();
}

const ArmatureData* ArmatureFactory::getArmatureData(std::string_view name) const {
    for (const auto& skeleton : skeletons_) {
        if (const ArmatureData* data = skeleton->getArmature(name)) {
            return data;
        }
    }
    return nullptr;
}

TexturePtr ArmatureFactory::getTexture(std::string_view textureName, std::string_view setName) const {
    const auto atlas = atlases_.find(setName);
    if (atlas == atlases_.end()) {
        return nullptr;
    }
    const auto texture = atlas->second.find(textureName);
    return texture == atlas->second.end() ? nullptr : texture->second;
}

std::shared_ptr<Image> ArmatureFactory::getTextureDisplay(std::string_view textureName, std::string_view setName) {
    TexturePtr texture = getTexture(textureName, setName);
    return texture ? makeImage(std::move(texture)) : nullptr;
}

std::shared_ptr<Image> ArmatureFactory::makeImage(TexturePtr texture) {
    return create<Image>(std::move(texture));
}

std::shared_ptr<Armature> ArmatureFactory::build(std::string_view name, int depth) {
    if (depth > MAX_ARMATURE_NESTING) {
        throw FormatError("the armature " + std::string(name) + " contains itself");
    }
    for (const auto& skeleton : skeletons_) {
        if (const ArmatureData* data = skeleton->getArmature(name)) {
            std::vector<std::shared_ptr<DisplayObject>> displays;
            for (const SlotData& slot : data->slots) {
                // Pictures come from the atlas named like this set, while a nested armature is
                // looked up by name through all the sets, in parsing order.
                displays.push_back(buildDisplay(slot, skeleton->name, depth));
            }
            // The pointer aims at one armature's data but shares ownership of its whole set, so
            // the data outlives removeSkeletonData.
            auto armature = create<Armature>(std::shared_ptr<const ArmatureData>(skeleton, data));
            armature->dress(displays);
            return armature;
        }
    }
    return nullptr;
}

std::shared_ptr<DisplayObject> ArmatureFactory::buildDisplay(const SlotData& slot, const std::string& setName,
                                                             int depth) {
    if (slot.shows == SlotData::Shows::Image) {
        if (auto image = getTextureDisplay(slot.source, setName)) {
            return image;
        }
        runtime().reportMissing("texture", slot.source);
    } else if (slot.shows == SlotData::Shows::Armature) {
        if (auto nested = build(slot.source, depth + 1)) {
            return nested;
        }
        runtime().reportMissing("armature", slot.source);
    }
    // Also reached when the picture or armature is lacking. The slot needs a real object here,
    // because Slot::showOwn dereferences it.
    return create<Sprite>();
}

} // namespace rollgrave::inline engine
