/*
 * Builds display trees from stored symbol descriptions. A name goes through the substitutions to
 * its stored data, and `getDisplayObjectByData` picks a builder by type; containers call it again
 * for each item, and items with a path lead back to a lookup by name. A symbol is first placed by
 * its own matrix, then by that of the reference to it. Mesh batches take a path of their own that
 * flattens the items into one batch. The settings, substitutions included, are shared by the run.
 */
#include "toolkit/symbols/SpriteCreator.h"

#include "core/log/Log.h"
#include "core/resources/Resources.h"
#include "toolkit/Lookups.h"
#include "toolkit/NestingGuard.h"
#include "toolkit/clips/ClipImage.h"
#include "toolkit/symbols/Placement.h"

namespace rollgrave::toolkit::SpriteCreator {
namespace {

/// The names of a node's own properties, which no part can take.
constexpr std::string_view RESERVED_NAMES[] = {"x", "y", "name", "width", "height", "alpha", "visible", "rotation"};

// Only the first frame is ever built.
const Value& itemsOf(const Value& data) {
    return data["frames"][0]["items"];
}

// Never returns without data: an unknown name is reported and then thrown.
const Value& storedSymbol(std::string_view name) {
    const Value* data = clipData(name);
    if (!data) {
        runtime().reportMissing("symbol", name);
        throw std::runtime_error(std::string(name) + " not found!");
    }
    return *data;
}

std::shared_ptr<ClipImage> imageOf(const Value& path, bool smooth) {
    const TexturePtr texture = core::Resources::require().getAssetManager().getTexture(path.textOr());
    if (!texture) {
        runtime().reportMissing("texture", path.textOr());
    }
    auto image = create<ClipImage>(texture);
    image->setTextureSmoothing(smooth ? TextureSmoothing::Bilinear : TextureSmoothing::None);
    return image;
}

DisplayObjectPtr buildImage(const Value& data) {
    auto image = imageOf(data["path"], data["smoothing"].truthy());
    applyDefault(*image, data);
    applyMatrix(*image, data);
    return image;
}

DisplayObjectPtr buildTiledImage(const Value& data) {
    auto image = imageOf(data["path"], data["smoothing"].truthy());
    image->setTileGrid(Rect{});
    // Here the matrix places nothing: it says by how much the image outgrows its texture.
    const Matrix growth = matrixOf(data).value_or(Matrix{});
    // With `a` at 2 and `tx` at 50 the image gains 2 / 10 * 50 = 10 units of width. Without a
    // matrix it gains nothing.
    image->setWidth(image->width() + growth.a / 10 * growth.tx);
    image->setHeight(image->height() + growth.d / 10 * growth.ty);
    return image;
}

// The picture is the first item of the symbol, and `rect` gives the grid. Name and alpha are not
// read here; a reference to the symbol applies its own.
DisplayObjectPtr buildNineSlice(const Value& data) {
    auto image = imageOf(itemsOf(data)[0]["path"], true);
    const auto side = [&data](Key key) { return data["rect"][key].toNumber(); };
    image->setScale9Grid(Rect{side("x"), side("y"), side("width"), side("height")});
    applyMatrix(*image, data);
    return image;
}

/// `named` is the container again, or null for one without named parts.
DisplayObjectPtr fillContainer(const std::shared_ptr<ClipCommon>& container, Clip* named, const Value& data) {
    for (const auto& [index, item] : itemsOf(data)) {
        // A container without named parts asks for its children to be built the same way, so the
        // whole branch below it goes without names.
        const DisplayObjectPtr child = getDisplayObjectByData(&item, !named);
        if (!child) {
            continue;
        }
        container->addChild(child);
        const std::string name = item["name"].textOr();
        // When a name repeats, the first child keeps it. A child whose name is taken, reserved or
        // empty is still shown, but cannot be reached as a part.
        if (named && !name.empty() && !named->has(name) && std::ranges::count(RESERVED_NAMES, name) == 0) {
            named->setPart(name, child);
        }
    }
    applyMatrix(*container, data);
    return container;
}

DisplayObjectPtr fillClip(const ClipPtr& clip, const Value& data) {
    clip->setSymbolName(data["libraryName"].textOr());
    return fillContainer(clip, clip.get(), data);
}

// The node arrives already placed by its symbol's own matrix. The reference's matrix, when there
// is one, replaces that placement, and its name and alpha are set here.
DisplayObjectPtr buildReference(const Value& data, bool common) {
    const std::string path = data["path"].toText();
    const DisplayObjectPtr node = data["type"].textOr() == ElementType::ANIMATION
                                      ? makeAnim(path)
                                      : getDisplayObjectByName(path, common, data["name"].textOr());
    if (node) {
        applyDefault(*node, data);
        applyMatrix(*node, data);
    }
    return node;
}

// Looks the path up as it stands, without substitutions. It does not pass through
// `getDisplayObjectByName`, so it holds a nesting guard of its own while the inner batch is built.
void addSymbolToMesh(MeshBatch& batch, const Value& item) {
    const std::string path = item["path"].textOr();
    const NestingGuard nesting(path);
    const Value& placed = storedSymbol(path);
    const bool isNineSlice = placed["type"].textOr() == ElementType::SPRITE_SCALE9;
    const DisplayObjectPtr node = isNineSlice ? buildNineSlice(placed) : getMeshBatch(placed);
    // Replaces any matrix that the builder has set, so the item alone says where the symbol goes
    // in the batch.
    node->setTransformationMatrix(matrixOf(item).value_or(Matrix{}));
    batch.addMesh(*node);
}

} // namespace

Settings& settings() {
    return runState<Settings>();
}

void setChanged(Substitutions changed) {
    settings().changed = std::move(changed);
}

// Keeps the earlier substitutions, unlike `setChanged`; for a name in both, the new one wins.
void addChanged(const Substitutions& changed) {
    for (const auto& [name, substitute] : changed) {
        settings().changed[name] = substitute;
    }
}

// Follows one step only: with A to B and B to C, A gives B.
std::string getChanged(std::string_view name) {
    const auto found = settings().changed.find(name);
    return found == settings().changed.end() ? std::string(name) : found->second;
}

DisplayObjectPtr getDisplayObjectByData(const Value* data, bool common, std::string_view clipName) {
    if (!data) {
        const std::string message = fmt::format("no data for clip {}", clipName);
        core::logE(message);
        runtime().reportMissing("symbol", clipName);
        throw std::runtime_error(message);
    }
    const std::string type = data->get("type").textOr();
    // Both image types must be tested before the path, since they carry one too: theirs names a
    // texture, and a reference's names a symbol.
    if (type == ElementType::IMAGE) {
        return buildImage(*data);
    }
    if (type == ElementType::TILED_IMAGE) {
        return buildTiledImage(*data);
    }
    if (data->get("path").truthy()) {
        return buildReference(*data, common);
    }
    // Must come before the plain sprite test. The name is the one passed in by a reference or a
    // caller, so a sprite described in place among a container's items is not flattened by its
    // name.
    if (type == ElementType::SPRITE && clipName.starts_with("mesh_")) {
        return getMeshBatch(*data);
    }
    if (type == ElementType::SPRITE) {
        return common ? fillContainer(create<ClipCommon>(), nullptr, *data) : fillClip(create<Clip>(), *data);
    }
    if (type == ElementType::BUTTON) {
        return fillClip(settings().makeButton(), *data);
    }
    if (type == ElementType::SPRITE_SCALE9) {
        return buildNineSlice(*data);
    }
    // Null for a type that is not known; `fillContainer` skips such items.
    return type == ElementType::TEXT_FIELD ? getTextField(*data) : nullptr;
}

DisplayObjectPtr getDisplayObjectByName(std::string_view className, bool common, std::string_view clipName) {
    // Lives until the return, so it covers the build of everything inside the symbol. It is given
    // the name asked for, not its substitute.
    const NestingGuard nesting(className);
    return getDisplayObjectByData(&storedSymbol(getChanged(className)), common, clipName);
}

std::shared_ptr<MeshBatch> getMeshBatch(const Value& data) {
    auto batch = create<MeshBatch>();
    std::map<std::string, std::shared_ptr<ClipImage>> images;
    for (const auto& [index, item] : itemsOf(data)) {
        const std::string type = item["type"].textOr();
        if (type == ElementType::IMAGE) {
            // One image for each path serves all its items, because the matrix is passed with each
            // call and not set on the image. Tiled images are made anew, since each has a size of
            // its own.
            auto& image = images[item["path"].textOr()];
            if (!image) {
                image = imageOf(item["path"], true);
            }
            batch->addMesh(*image, matrixOf(item));
        } else if (type == ElementType::SPRITE) {
            // The item may stand for a nine-slice symbol as well; the stored symbol's type
            // decides. Items of types not listed here are left out of the batch.
            addSymbolToMesh(*batch, item);
        } else if (type == ElementType::TILED_IMAGE) {
            batch->addMesh(*buildTiledImage(item));
        }
    }
    return batch;
}

} // namespace rollgrave::toolkit::SpriteCreator
