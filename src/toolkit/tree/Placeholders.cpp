/*
 * Fills placeholders in a built display tree, reading from each child's name what belongs there.
 * The walks descend through nested containers but do not enter a placeholder once it has been
 * matched, so requests inside a newly inserted clip are not handled by the same walk. Masks are
 * paired by name as well, between siblings in one clip.
 */
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "toolkit/Lookups.h"
#include "toolkit/tree/SpriteUtils.h"

namespace rollgrave::toolkit::SpriteUtils {
namespace {

std::optional<std::string> nameAfter(const DisplayObject& node, std::string_view prefix) {
    return node.name().starts_with(prefix) ? std::optional(node.name().substr(prefix.size())) : std::nullopt;
}

void replaceByArmature(DisplayObject& placeholder, std::string armature) {
    constexpr std::string_view UNTOUCHABLE = "_d";
    // "anim_hero_d" asks for the armature "hero" with touch switched off; the ending is cut before
    // the lookup.
    const bool touchable = !armature.ends_with(UNTOUCHABLE);
    if (!touchable) {
        armature.resize(armature.size() - UNTOUCHABLE.size());
    }
    if (const ClipAnimPtr anim = makeAnimNoCache(armature)) {
        anim->setPosition(placeholder.position());
        anim->setName(placeholder.name());
        anim->setTouchable(touchable);
        // The animation takes the placeholder's index to keep the drawing order. Removal comes
        // last because parent and index are read from the placeholder, which stays in place if no
        // animation was built.
        placeholder.parent()->addChildAt(anim, placeholder.parent()->getChildIndex(placeholder));
        removeFromParent(placeholder);
    }
}

} // namespace

void applyAnims(Container& container) {
    // Walks a copy, because a replacement changes the child list; the copy also keeps the removed
    // placeholder alive until its turn is over.
    for (const DisplayObjectPtr& child : std::vector(container.children())) {
        if (const auto armature = nameAfter(*child, "anim_")) {
            replaceByArmature(*child, *armature);
        } else if (const auto inner = child->as<Container>()) {
            applyAnims(*inner);
        }
    }
}

void applyAnimsNew(Container& container, std::string_view defaultAnimName, bool needTouchable) {
    for (const DisplayObjectPtr& child : container.children()) {
        const auto inner = child->as<Container>();
        if (const auto armature = nameAfter(*child, "$anim_"); armature && inner) {
            // Here the placeholder itself stays and just its content is exchanged, so the list
            // being walked does not change. It is left empty if no animation can be built.
            removeAllChilds(inner);
            inner->setTouchable(needTouchable);
            if (const ClipAnimPtr anim = makeAnim(*armature, {}, defaultAnimName)) {
                inner->addChild(anim);
            }
        } else if (child->as<Clip>()) {
            applyAnimsNew(*inner, defaultAnimName, needTouchable);
        }
    }
}

void loadClips(Container& container) {
    for (const DisplayObjectPtr& child : container.children()) {
        const auto inner = child->as<Container>();
        if (const auto request = nameAfter(*child, "$clip_"); request && inner) {
            // "$clip_tree$scale_50" gives "tree" and "50", hence a scale of 0.5; without the
            // second part the scale is 1. The container keeps its name, so a second walk would add
            // another clip.
            const std::vector<std::string> symbolAndPercent = split(*request, "$scale_");
            const ClipPtr clip = inner->addChild(makeClip(symbolAndPercent[0]));
            clip->setScale(symbolAndPercent.size() > 1 ? parseNumber(symbolAndPercent[1]) / 100 : 1);
        } else if (inner) {
            loadClips(*inner);
        }
    }
}

void applyMask(NodeRef<DisplayObject> node, bool inverted) {
    const Clip* parent = node ? dynamic_cast<Clip*>(node->parent()) : nullptr;
    // A node named "photo" is masked by "photo_mask" of the same parent clip. Without a node, a
    // parent clip or such a part, nothing changes.
    if (auto* mask = parent ? parent->find<DisplayObject>(node->name() + "_mask") : nullptr) {
        node->setMask(mask->shared_from_this(), inverted);
    }
}

} // namespace rollgrave::toolkit::SpriteUtils
