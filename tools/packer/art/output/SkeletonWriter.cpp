/*
 * Flattens a scene tree into the lists of bones, slots and animations that make up one armature. A
 * SkeletonBuilder walks the tree depth first: addBone records a bone and hands its children to
 * addChild, which either calls addBone again or folds the node's placement into slots of the
 * nearest bone. Bones refer to their parent by index, and a parent is stored before its children.
 * The animations are described last, because they are given the complete list of bone names.
 */
#include "packer/art/output/SkeletonWriter.h"

#include "packer/art/output/MotionWriter.h"

#include <numbers>

namespace rollgrave::packer {
namespace {

constexpr std::string_view NESTED_CLIP_PREFIX = "anim_";

class SkeletonBuilder {
public:
    SkeletonBuilder(const Atlas& atlas, const ArtLibrary& library) : atlas_(atlas), library_(library) {}

    // One builder serves one scene, since nothing here empties the lists that the walk fills.
    Document describe(const Statement& declaration, const SceneNode& scene) {
        addBone(scene, "root", -1, false);
        return {{"name", declaration.word(0)},
                {"bones", bones_},
                {"slots", slots_},
                {"animations", describeAnimations(declaration, boneNames_)}};
    }

private:
    // The new bone's index is the number of names before its own is added, so boneNames_ and
    // bones_ must grow together. `stored` points into bones_ and is done with before the recursion
    // appends more bones, which may move it.
    void addBone(const SceneNode& group, const std::string& name, int parent, bool additive) {
        const int bone = static_cast<int>(boneNames_.size());
        const Placement& rest = group.placement;
        boneNames_.push_back(name);
        Document& stored = bones_.emplace_back(Document{{"name", name}, {"parent", parent}});
        setUnlessUsual(stored, "x", rest.position.x, 0);
        setUnlessUsual(stored, "y", rest.position.y, 0);
        // Degrees become radians: 90 turns into about 1.5708.
        setUnlessUsual(stored, "rotation", rest.rotation * std::numbers::pi / 180, 0);
        setUnlessUsual(stored, "scaleX", rest.scale.x, 1);
        setUnlessUsual(stored, "scaleY", rest.scale.y, 1);
        setUnlessUsual(stored, "alpha", rest.alpha, 1);
        // The name "anim_walk:idle" asks for the armature "walk" with the label "idle". Without a
        // colon, npos makes substr take the whole name, and the label is empty.
        if (const size_t colon = name.find(':'); name.starts_with(NESTED_CLIP_PREFIX)) {
            library_.requireArmature(group.place, name.substr(0, colon).substr(NESTED_CLIP_PREFIX.size()),
                                     colon == std::string::npos ? "" : name.substr(colon + 1));
        }
        if (group.children.empty() && !group.name.empty()) {
            addSlot(bone, Document::object(), false); // For the game to fill.
        }
        // Children start from a fresh matrix and an alpha of 1, since the bone itself already
        // carries this group's placement.
        for (const SceneNode& child : group.children) {
            addChild(child, bone, Matrix{}, 1, additive || group.additive);
        }
    }

    void addChild(const SceneNode& node, int bone, const Matrix& parent, double parentAlpha, bool additive) {
        // addBone gets neither the matrix nor the alpha, and nothing is lost by it: a group is
        // folded away only when nothing below it has a name, so no bone is reached through a
        // folded group.
        if (node.isGroup() && (!node.name.empty() || holdsBones(node))) {
            addBone(node, node.name, bone, additive);
            return;
        }
        // A group that no motion can name needs no bone of its own.
        const Matrix transform = toMatrix(node.placement).then(parent);
        const double alpha = parentAlpha * node.placement.alpha;
        for (const SceneNode& child : node.children) {
            addChild(child, bone, transform, alpha, additive || node.additive);
        }
        if (!node.isGroup()) {
            Document& slot = addSlot(bone, describeDisplay(node, transform), additive || node.additive);
            setUnlessUsual(slot, "alpha", alpha, 1);
            if (const auto* picture = std::get_if<PictureContent>(&node.content); picture && picture->tint) {
                slot["color"] = *picture->tint;
            }
        }
    }

    // A named leaf counts as well, so a nameless group around one becomes a bone with an empty
    // name.
    static bool holdsBones(const SceneNode& group) {
        return std::ranges::any_of(group.children,
                                   [](const SceneNode& child) { return !child.name.empty() || holdsBones(child); });
    }

    Document describeDisplay(const SceneNode& leaf, const Matrix& transform) const {
        const auto numbers = [](const Matrix& m) {
            return Document{rounded(m.a), rounded(m.b), rounded(m.c), rounded(m.d), rounded(m.tx), rounded(m.ty)};
        };
        if (const auto* nested = std::get_if<ArmatureContent>(&leaf.content)) {
            return {{"armature", nested->name}, {"label", nested->label}, {"matrix", numbers(transform)}};
        }
        const auto* picture = std::get_if<PictureContent>(&leaf.content);
        // A slice without a size is let through and stored like a plain picture.
        if (!picture || picture->tiled || (picture->slice && picture->size)) {
            fail(leaf.place, "an armature holds no texts, symbols, or tiled or sliced pictures");
        }
        const Atlas::Entry& entry = atlas_.entries()[picture->entry];
        return {{"image", entry.name}, {"matrix", numbers(pictureMatrix(*picture, entry).then(transform))}};
    }

    /// A bone's first slot has the bone's name.
    Document& addSlot(int bone, Document display, bool additive) {
        const std::string& boneName = boneNames_[static_cast<size_t>(bone)];
        // Counted by name and not by bone index: two bones that are both called "arm" share one
        // count, so their slots become "arm" and "arm#1" and do not clash.
        const int earlier = slotCounts_[boneName]++;
        display["name"] = earlier == 0 ? boneName : fmt::format("{}#{}", boneName, earlier);
        display["bone"] = bone;
        display["additive"] = additive;
        return slots_.emplace_back(std::move(display));
    }

    const Atlas& atlas_;
    const ArtLibrary& library_;
    Document bones_ = Document::array();
    Document slots_ = Document::array();
    std::vector<std::string> boneNames_;
    std::map<std::string, int> slotCounts_;
};

} // namespace

Document describeArmature(const Statement& declaration, const SceneNode& scene, const Atlas& atlas,
                          const ArtLibrary& library) {
    return SkeletonBuilder(atlas, library).describe(declaration, scene);
}

} // namespace rollgrave::packer
