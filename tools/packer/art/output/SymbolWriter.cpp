/*
 * Writes scenes as clip descriptions in which one clip places others by path. add describes the
 * root, and addItems walks its children, folding nameless groups into the surrounding clip and
 * combining matrices and alphas on the way. Other groups, and tiled or sliced pictures, become
 * clips of their own through reference, which stores each distinct description once under a name
 * made from its contents. Such parts are appended to descriptions_ before the clip that uses them,
 * because the inner description is finished first.
 */
#include "packer/art/output/SymbolWriter.h"

#include "packer/core/Files.h"

namespace rollgrave::packer {
namespace {

constexpr Matrix UNMOVED;
/// A glow stronger than 5 is drawn as an outline.
constexpr int OUTLINE_STRENGTH = 10;
/// A tiled item is wider than its texture by a / 10 * tx.
constexpr double TILE_FACTOR = 10;

Document describeMatrix(const Matrix& m) {
    return {{"a", rounded(m.a)}, {"b", rounded(m.b)},   {"c", rounded(m.c)},
            {"d", rounded(m.d)}, {"tx", rounded(m.tx)}, {"ty", rounded(m.ty)}};
}

// A clip with a single frame that holds all the items.
Document containerOf(const char* type, Document items) {
    return {{"type", type}, {"frames", Document::array({{{"items", std::move(items)}}})}};
}

Document imageOf(const char* type, const std::string& texture, const Matrix& transform) {
    return {{"type", type}, {"path", texture}, {"smoothing", true}, {"matrix", describeMatrix(transform)}};
}

Document describeText(const TextContent& text, const Matrix& transform) {
    // Moves the text from its anchor to the top left corner of its box. For a box 100 wide, an
    // anchor of 0 gives x = -50 and centred text, 0.5 gives 0 and text aligned left, and -0.5
    // gives -100 and text aligned right.
    const Matrix corner{1, 0, 0, 1, (text.anchor.x - 0.5) * text.box.x, (text.anchor.y - 0.5) * text.box.y};
    Document item = {{"type", "text"},
                     {"face", text.font},
                     {"size", text.size},
                     {"fillColor", text.colour},
                     {"alignment", text.anchor.x == 0 ? "center" : (text.anchor.x > 0 ? "left" : "right")},
                     {"isMultiline", text.wraps},
                     {"width", text.box.x},
                     {"height", text.box.y},
                     {"matrix", describeMatrix(corner.then(transform))}};
    if (text.outline > 0) {
        item["filters"].push_back({{"type", "GlowFilter"},
                                   {"color", text.edgeColour},
                                   {"alpha", 1},
                                   {"blurX", rounded(text.outline)},
                                   {"blurY", rounded(text.outline)},
                                   {"strength", OUTLINE_STRENGTH}});
    }
    if (!text.sample.empty()) {
        item["sample"] = text.sample;
    }
    return item;
}

/// Whether "name: thing" is the thing itself rather than a clip around it.
bool givesWayToChild(const SceneNode& group) {
    // A pressable group has to stay a clip to become a button, and a child with a name of its own
    // must keep it. The same test is repeated for each nested group, so the whole chain down to
    // the leaf has one child per level.
    if (!group.shorthand || group.pressable || group.children.size() != 1 || !group.children[0].name.empty()) {
        return false;
    }
    const SceneNode& child = group.children[0];
    const auto* picture = std::get_if<PictureContent>(&child.content);
    return child.isGroup() ? givesWayToChild(child) : !picture || picture->bare;
}

} // namespace

void SymbolWriter::add(const std::string& name, const SceneNode& scene) {
    // No item refers to the root, so its matrix is worked into those of its children instead.
    Document description = describeContainer(scene, toMatrix(scene.placement));
    description["className"] = name;
    description["libraryName"] = name;
    descriptions_.push_back(std::move(description));
}

Document SymbolWriter::describeContainer(const SceneNode& group, const Matrix& transform) {
    Document items = Document::array();
    for (const SceneNode& child : group.children) {
        addItems(child, transform, 1, items);
    }
    return containerOf(group.pressable ? "button" : "symbol", std::move(items));
}

void SymbolWriter::addItems(const SceneNode& node, const Matrix& parent, double parentAlpha, Document& items) {
    if (node.additive) {
        fail(node.place, "only the parts of an armature can be added to what is behind them");
    }
    const Matrix transform = toMatrix(node.placement).then(parent);
    // Alphas multiply on the way down: a leaf at 0.5 in a folded group at 0.5 is written with
    // 0.25.
    const double alpha = parentAlpha * node.placement.alpha;
    if (node.isGroup() && (node.name.empty() || givesWayToChild(node))) {
        for (const SceneNode& child : node.children) {
            addItems(child, transform, alpha, items);
        }
    } else {
        // A group kept as a clip is described unmoved, and its children start again at alpha 1,
        // because the item that refers to it carries both. Passing them down as well would apply
        // them twice.
        items.push_back(node.isGroup() ? reference(describeContainer(node, UNMOVED), transform)
                                       : describeLeaf(node, transform));
        if (alpha != 1) {
            items.back()["alpha"] = rounded(alpha);
        }
    }
    // A named group that was folded has one child per level and so added exactly one item; the
    // last item is therefore the right one to name.
    if (!node.name.empty()) {
        items.back()["name"] = node.name;
    }
}

Document SymbolWriter::describeLeaf(const SceneNode& leaf, const Matrix& transform) {
    if (const auto* picture = std::get_if<PictureContent>(&leaf.content)) {
        if (picture->tint) {
            fail(leaf.place, "only an armature can tint; replace a colour instead");
        }
        return describePicture(*picture, transform);
    }
    if (const auto* text = std::get_if<TextContent>(&leaf.content)) {
        return describeText(*text, transform);
    }
    if (const auto* symbol = std::get_if<SymbolContent>(&leaf.content)) {
        return {{"type", "symbol"}, {"path", symbol->name}, {"matrix", describeMatrix(transform)}};
    }
    // The kinds tested above are ruled out by now; std::get throws if the content is anything but
    // an armature.
    const auto& armature = std::get<ArmatureContent>(leaf.content);
    if (!armature.label.empty()) {
        fail(leaf.place, "in a symbol an armature plays its label 'cur', or else its first");
    }
    return {{"type", "animation"}, {"path", armature.name}, {"matrix", describeMatrix(transform)}};
}

// Tiled and sliced pictures are sized by entry.place, which Atlas::build fills in, so the atlas
// must be built before they are described.
Document SymbolWriter::describePicture(const PictureContent& picture, const Matrix& transform) {
    const Atlas::Entry& entry = atlas_.entries()[picture.entry];
    if (!picture.slice && !picture.tiled) {
        return imageOf("bitmap", entry.name, pictureMatrix(picture, entry).then(transform));
    }
    // The image is laid out in the texture's pixels, inside a clip that scales those to units.
    const Rect box = pictureBox(picture, entry);
    // With a density of 2, a box of 50 by 20 units is laid out as 100 by 40 pixels and then scaled
    // by a half.
    const double density = entry.density;
    const Matrix toUnits = Matrix{1 / density, 0, 0, 1 / density, box.x, box.y}.then(transform);
    const Point size{box.width * density, box.height * density};
    if (picture.tiled) {
        // A scale of 10 makes a / 10 equal to 1, so tx is just the width still missing: a texture
        // 64 pixels wide that must fill 100 gets 100 - 64 = 36.
        const Matrix growth{TILE_FACTOR, 0, 0, TILE_FACTOR, size.x - entry.place.width, size.y - entry.place.height};
        return reference(containerOf("symbol", Document::array({imageOf("bitmap_tiled", entry.name, growth)})),
                         toUnits);
    }
    const auto [left, top, right, bottom] = *picture.slice;
    Document sliced = containerOf("scale9", Document::array({imageOf("bitmap", entry.name, UNMOVED)}));
    // The slice holds insets in units, while the rect is the middle part in pixels. A texture 64
    // wide with insets of 8 left and right at density 2 gives x = 16 and width = 64 - 32 = 32.
    sliced["rect"] = {{"x", left * density},
                      {"y", top * density},
                      {"width", entry.place.width - (left + right) * density},
                      {"height", entry.place.height - (top + bottom) * density}};
    const Matrix stretch{size.x / entry.place.width, 0, 0, size.y / entry.place.height, 0, 0};
    // A bare picture is referred to directly, with both matrices joined in one item. Otherwise
    // another clip lies between, whose only item keeps the stretch to itself.
    if (picture.bare) {
        return reference(std::move(sliced), stretch.then(toUnits));
    }
    return reference(containerOf("symbol", Document::array({reference(std::move(sliced), stretch)})), toUnits);
}

Document SymbolWriter::reference(Document description, const Matrix& transform) {
    // The fingerprint is taken before libraryName is added, so it depends on the contents alone
    // and equal parts meet under one name. For a part that is already stored, only a new item
    // pointing to it is made.
    const std::string name = "part/" + fingerprint(description.dump());
    if (storedParts_.insert(name).second) {
        description["libraryName"] = name;
        descriptions_.push_back(std::move(description));
    }
    return {{"type", "symbol"}, {"path", name}, {"matrix", describeMatrix(transform)}};
}

} // namespace rollgrave::packer
