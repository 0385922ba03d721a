#pragma once

#include "engine/base/Geometry.h"
#include "engine/display/BlendMode.h"
#include "engine/display/Filter.h"
#include "engine/display/texture/Texture.h"

#include <array>
#include <optional>
#include <variant>
#include <vector>

namespace rollgrave::inline engine {

/// One corner of a quad, laid out as the GPU reads it. A quad is four vertices in order around its edge.
struct Vertex {
    static constexpr std::uint8_t NO_TEXTURE = 255;

    float x;
    float y;
    float u;
    float v;
    std::array<std::uint8_t, 4> color; ///< red, green, blue, straight alpha
    std::uint8_t slot;                 ///< index into the call's textures, or NO_TEXTURE
    std::uint8_t additive;             ///< 1 adds instead of covering, so that both share a call
    std::uint8_t edge;                 ///< the distance-field value that is the shape's edge; 0 for a plain picture
    std::uint8_t softness;             ///< how far either side of `edge` the shape fades, beyond anti-aliasing
};

/// A picture as one draw call samples it.
struct TextureSlot {
    std::shared_ptr<const Picture> picture;
    TextureSmoothing smoothing = TextureSmoothing::Bilinear;

    bool operator==(const TextureSlot&) const = default;
};

/// What a draw call does with the count of masks that cover each pixel.
enum class MaskAction : std::uint8_t {
    Draw,  ///< paints where the count equals the level
    Raise, ///< paints nothing; raises the count where it equals the level
    Lower, ///< paints nothing; lowers the count where it equals the level
};

/// Everything but the textures that the quads of one call must share.
struct DrawState {
    BlendMode blendMode = BlendMode::Normal; ///< never Auto or Add
    Rect clip;
    std::optional<ColorMatrixFilter> colorMatrix;
    MaskAction maskAction = MaskAction::Draw;
    int maskLevel = 0;

    bool operator==(const DrawState&) const = default;
};

/// Draws consecutive quads of the list.
struct DrawCall {
    static constexpr std::size_t MAX_TEXTURES = 4;

    DrawState state;
    std::array<TextureSlot, MAX_TEXTURES> textures;
    std::size_t textureCount = 0;
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
};

/// Sends the commands up to the matching EndLayer to a transparent layer without masks.
struct BeginLayer {};

/// Draws the layer onto what lies below it, over its own blurred silhouette.
struct EndLayer {
    DrawState state; ///< its clip is the area that the layer and the silhouette can reach
    Color color = BLACK;
    double alpha = 1;
    double blur = 0;
    double strength = 1;
    Point offset;
};

using DrawCommand = std::variant<DrawCall, BeginLayer, EndLayer>;

/// The first commands of a frame, which draw a window's back and what lies under it. A renderer that kept the picture
/// of a backdrop of the same version shows that picture instead of carrying them out.
struct Backdrop {
    std::size_t commands = 0;  ///< they leave no layer open and no mask in force
    std::uint64_t version = 0; ///< unique in the process; a new one whenever the picture must be drawn anew
};

/// One frame, ready for a renderer and free of any graphics API. All lengths are in the units of `area`.
struct DrawList {
    Rect area;                       ///< what is stretched over the renderer's viewport
    std::optional<Color> background; ///< nothing leaves the target as it is
    std::vector<Vertex> vertices;
    std::vector<DrawCommand> commands;
    std::optional<Backdrop> backdrop;
};

} // namespace rollgrave::inline engine
