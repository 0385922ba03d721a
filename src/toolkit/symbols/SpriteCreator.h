#pragma once

#include "engine/display/MeshBatch.h"
#include "toolkit/clips/ButtonClip.h"

namespace rollgrave::toolkit {

/// The values of "type" in a symbol description.
namespace ElementType {
constexpr std::string_view SPRITE = "symbol";
constexpr std::string_view BUTTON = "button";
constexpr std::string_view IMAGE = "bitmap";
constexpr std::string_view TILED_IMAGE = "bitmap_tiled";
constexpr std::string_view SPRITE_SCALE9 = "scale9";
constexpr std::string_view TEXT_FIELD = "text";
constexpr std::string_view ANIMATION = "animation";
} // namespace ElementType

/// Builds display trees from stored symbol descriptions. Callers normally go through `makeClip`.
namespace SpriteCreator {

/// For the name of a symbol or armature, the name of the one to build instead.
using Substitutions = std::map<std::string, std::string, std::less<>>;

struct Settings {
    /// Glows and shadows of texts are effects of the distance field, and not filters.
    bool IS_DTF = false;
    std::function<double(double size)> softnesBySizeFunc = [](double size) { return 1 / (size * 0.4); };
    std::function<ClipPtr()> makeButton = [] { return create<ButtonClip>(); };
    Substitutions changed;
};

Settings& settings();
template <std::derived_from<Clip> Button>
void setButtonClass() {
    settings().makeButton = [] { return create<Button>(); };
}
void setChanged(Substitutions changed);
void addChanged(const Substitutions& changed);
/// The name itself unless it has a substitute.
std::string getChanged(std::string_view name);

/// Null for a kind that builds nothing. `common` builds clips without named parts; a symbol whose `clipName` begins
/// with "mesh_" becomes one mesh batch. Throws without `data`, and for a symbol that places an unknown one or itself.
DisplayObjectPtr getDisplayObjectByData(const Value* data, bool common = false, std::string_view clipName = {});
/// The same for a stored symbol.
DisplayObjectPtr getDisplayObjectByName(std::string_view className, bool common, std::string_view clipName);
std::shared_ptr<ClipText> getTextField(const Value& data);
std::shared_ptr<MeshBatch> getMeshBatch(const Value& data);
std::shared_ptr<TextField> newTextField(double width, double height, std::string text = {}, TextFormat format = {});

} // namespace SpriteCreator
} // namespace rollgrave::toolkit
