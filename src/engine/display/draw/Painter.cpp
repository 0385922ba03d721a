/*
 * Flattens a tree of nodes into the commands and vertices of a DrawList. `draw` sets the matrix,
 * opacity and blend mode for a node, passes it through its mask and filter to its `render`, and
 * restores them afterwards. Meshes and textures end in `addQuads`, which moves them to list
 * coordinates, drops those outside the clip and appends the rest to a call from `prepareCall`.
 * Masks work by a count at each pixel, which is raised, drawn at and lowered again, so these steps
 * must stay paired.
 */
#include "engine/display/draw/Painter.h"

#include "engine/display/Quad.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rollgrave::inline engine {
namespace {

bool isOutside(const std::array<Vertex, 4>& quad, const Rect& clip) {
    const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
    const auto [top, bottom] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
    // Quads that just touch the clip count as outside. The test uses the bounds of the corners, so
    // a turned quad may pass although it misses the clip.
    return right <= clip.x || left >= clip.right() || bottom <= clip.y || top >= clip.bottom();
}

/// Such a mask needs no more than a clip rectangle.
bool isUprightRectangle(const DisplayObject& mask, const Matrix& toList) {
    // With b and c at 0, the mask is neither turned nor skewed.
    return toList.b == 0 && toList.c == 0 && dynamic_cast<const Quad*>(&mask) != nullptr;
}

} // namespace

// Empties the list, so a painter starts a new frame; the clip begins as the whole area.
Painter::Painter(DrawList& list, const Rect& area) : list_(list) {
    list_.area = area;
    list_.background.reset();
    list_.vertices.clear();
    list_.commands.clear();
    list_.backdrop.reset();
    state_.clip = area;
}

void Painter::draw(const DisplayObject& node) {
    // A mask is not drawn as a node of its own. `stampMask` calls the other overload, which does
    // not ask.
    if (node.visible() && !node.isMask()) {
        draw(node, node.transformationMatrix());
    }
}

void Painter::draw(const DisplayObject& node, const Matrix& placement, double alpha) {
    const bool stamping = state_.maskAction != MaskAction::Draw;
    // A mask's opacity does not count: it stamps at full strength even at alpha 0.
    const double nodeAlpha = stamping ? 1 : alpha_ * alpha * node.alpha();
    if (nodeAlpha <= 0) {
        return;
    }
    const Matrix outerToList = std::exchange(toList_, placement.then(toList_));
    const double outerAlpha = std::exchange(alpha_, nodeAlpha);
    const BlendMode outerBlendMode = blendMode_;
    setBlendMode(node.blendMode());

    // Within a mask, nodes stamp their bare shape; their own masks and filters are passed over.
    if (stamping) {
        node.render(*this);
    } else if (node.mask()) {
        drawMasked(node);
    } else {
        drawFiltered(node);
    }
    // Comes after the node has rendered, so that the backdrop includes all it drew.
    closeBackdrop(node, nodeAlpha);

    setBlendMode(outerBlendMode);
    alpha_ = outerAlpha;
    toList_ = outerToList;
}

void Painter::drawMesh(const Mesh& mesh) {
    addQuads(mesh.texture.picture, mesh.texture.smoothing, mesh.vertices, toList_);
}

void Painter::drawTexture(const Texture& texture, const Matrix& placement, Color color, double alpha) {
    addQuads(texture.picture(), TextureSmoothing::Bilinear, makeQuad(texture.content(), texture.uv(), color, alpha),
             placement.then(toList_));
}

void Painter::setBlendMode(BlendMode mode) {
    if (mode == BlendMode::Auto || mode == blendMode_) {
        return;
    }
    blendMode_ = mode;
    // Adding is marked on each vertex instead, so that additive and normal quads can share a call.
    state_.blendMode = mode == BlendMode::Add ? BlendMode::Normal : mode;
    stateChanged_ = true;
}

void Painter::drawMasked(const DisplayObject& node) {
    const DisplayObject& mask = *node.mask();
    const Matrix maskToList = node.maskMatrix().then(toList_);
    const DrawState outer = state_;
    if (!node.maskInverted()) {
        // Nothing shows outside the mask's bounds, so the smaller clip also limits the area that
        // is stamped and lowered again.
        state_.clip = state_.clip.intersection(maskToList.apply(mask.localBounds()));
        stateChanged_ = true;
    }

    if (state_.clip.isEmpty()) {
        // Nothing shows through.
    } else if (node.maskInverted()) {
        // From level 0, the whole clip rises to 1 and the mask's shape falls back to 0. The node
        // then draws at level 1, which is everywhere but under the mask, and the last stamp
        // returns the rest to 0.
        stampClip(MaskAction::Raise);
        ++state_.maskLevel;
        stampMask(mask, maskToList, MaskAction::Lower);
        drawFiltered(node);
        stampClip(MaskAction::Lower);
    } else if (isUprightRectangle(mask, maskToList)) {
        drawFiltered(node);
    } else {
        // Raising acts only where the count equals the level, so overlapping quads of a mask raise
        // a pixel once.
        stampMask(mask, maskToList, MaskAction::Raise);
        ++state_.maskLevel;
        drawFiltered(node);
        // Lowering must happen before the old state returns, because it looks for the raised
        // level.
        stampClip(MaskAction::Lower);
    }
    setState(outer);
}

void Painter::stampMask(const DisplayObject& mask, const Matrix& toList, MaskAction action) {
    const Matrix outerToList = std::exchange(toList_, toList);
    state_.maskAction = action;
    stateChanged_ = true;
    // The identity matrix suffices, as `toList_` already holds the mask's full placement.
    draw(mask, Matrix{});
    state_.maskAction = MaskAction::Draw;
    stateChanged_ = true;
    toList_ = outerToList;
}

void Painter::stampClip(MaskAction action) {
    const Quad cover(state_.clip.width, state_.clip.height);
    stampMask(cover, Matrix::translation(state_.clip.x, state_.clip.y), action);
}

void Painter::drawFiltered(const DisplayObject& node) {
    const Filter* filter = node.filter();
    if (!filter) {
        node.render(*this);
    } else if (const auto* recolor = std::get_if<ColorMatrixFilter>(filter)) {
        const DrawState outer = state_;
        // Nested recolorings merge into one matrix, since a draw state holds just one.
        state_.colorMatrix = ColorMatrixFilter(*recolor).concat(outer.colorMatrix.value_or(ColorMatrixFilter{}));
        stateChanged_ = true;
        node.render(*this);
        setState(outer);
    } else if (const auto* glow = std::get_if<GlowFilter>(filter)) {
        // A glow is drawn as a shadow at distance 0.
        drawOverSilhouette(node, {0, 0, glow->color, glow->alpha, glow->blur, glow->strength});
    } else {
        drawOverSilhouette(node, std::get<DropShadowFilter>(*filter));
    }
}

void Painter::drawOverSilhouette(const DisplayObject& node, const DropShadowFilter& shadow) {
    // The mean scale of both axes: stretching by 2 and 8 gives a determinant of 16 and a scale of
    // 4. The absolute value covers mirrored nodes.
    const double scale = std::sqrt(std::abs(toList_.determinant()));
    const double distance = shadow.distance * scale;
    EndLayer end{.state = state_,
                 .color = shadow.color,
                 .alpha = shadow.alpha * alpha_,
                 .blur = shadow.blur * scale,
                 .strength = shadow.strength,
                 .offset = {distance * std::cos(shadow.angle), distance * std::sin(shadow.angle)}};
    // A blur of 4 and a distance of 3 widen the bounds by 7 on every side, enough for any angle.
    const double reach = end.blur + std::abs(distance);
    end.state.clip = state_.clip.intersection(toList_.apply(node.localBounds()).inflated(reach));
    // Returns before a layer is begun, so that none is left without its end.
    if (end.state.clip.isEmpty()) {
        return;
    }

    const DrawState outer = state_;
    const BlendMode outerBlendMode = blendMode_;
    list_.commands.emplace_back(BeginLayer{});
    ++openLayers_;
    setBlendMode(BlendMode::Normal);
    // A layer starts without masks, so its content draws at level 0. The outer level was copied to
    // `end` above and applies when the layer is drawn back.
    state_.maskLevel = 0;
    stateChanged_ = true;
    node.render(*this);
    list_.commands.emplace_back(end);
    --openLayers_;
    setBlendMode(outerBlendMode);
    setState(outer);
}

void Painter::addQuads(const std::shared_ptr<const Picture>& picture, TextureSmoothing smoothing,
                       std::span<const Vertex> vertices, const Matrix& toList) {
    // Asked for at the first visible quad, so a mesh wholly outside the clip starts no call.
    std::optional<std::uint8_t> slot;
    for (std::size_t first = 0; first + 4 <= vertices.size(); first += 4) {
        std::array<Vertex, 4> quad{vertices[first], vertices[first + 1], vertices[first + 2], vertices[first + 3]};
        for (Vertex& vertex : quad) {
            const Point position = toList.apply(Point{vertex.x, vertex.y});
            vertex.x = static_cast<float>(position.x);
            vertex.y = static_cast<float>(position.y);
        }
        if (isOutside(quad, state_.clip)) {
            continue;
        }
        if (!slot) {
            slot = prepareCall(picture, smoothing);
        }
        for (Vertex& vertex : quad) {
            vertex.slot = *slot;
            // Opacity multiplies and rounds: 255 at an opacity of 0.5 gives 128.
            vertex.color[3] = static_cast<std::uint8_t>(vertex.color[3] * alpha_ + 0.5);
            vertex.additive = vertex.additive || blendMode_ == BlendMode::Add;
        }
        list_.vertices.insert(list_.vertices.end(), quad.begin(), quad.end());
        ++std::get<DrawCall>(list_.commands.back()).quadCount;
    }
}

std::uint8_t Painter::prepareCall(const std::shared_ptr<const Picture>& picture, TextureSmoothing smoothing) {
    const auto startCall = [this] {
        list_.commands.emplace_back(DrawCall{state_, {}, 0, list_.vertices.size() / 4, 0});
        return &std::get<DrawCall>(list_.commands.back());
    };
    DrawCall* call = list_.commands.empty() ? nullptr : std::get_if<DrawCall>(&list_.commands.back());
    // The flag only says that the state may differ. Comparing as well lets a call go on when a
    // state was changed and then restored.
    if (!call || callClosed_ || (stateChanged_ && call->state != state_)) {
        call = startCall();
    }
    stateChanged_ = false;
    callClosed_ = false;
    // Quads without a picture take no slot, so they fit even into a call whose slots are full.
    if (!picture) {
        return Vertex::NO_TEXTURE;
    }

    for (std::uint8_t slot = 0; slot < call->textureCount; ++slot) {
        if (call->textures[slot].picture == picture && call->textures[slot].smoothing == smoothing) {
            return slot;
        }
    }
    // A fifth picture needs a new call in the same state. `call` must be set anew, because growing
    // the list may move the old one.
    if (call->textureCount == DrawCall::MAX_TEXTURES) {
        call = startCall();
    }
    call->textures[call->textureCount] = {picture, smoothing};
    return static_cast<std::uint8_t>(call->textureCount++);
}

void Painter::setState(const DrawState& state) {
    state_ = state;
    stateChanged_ = true;
}

void Painter::closeBackdrop(const DisplayObject& node, double nodeAlpha) {
    const BackdropRole role = node.backdropRole();
    // A cover that fades hides too little.
    if (role != BackdropRole::None && (role == BackdropRole::Still || nodeAlpha >= 1) && openLayers_ == 0 &&
        state_.maskLevel == 0 && state_.maskAction == MaskAction::Draw) {
        // Later nodes overwrite this, so the backdrop ends at the last node that qualifies.
        backdropEnd_ = list_.commands.size();
        backdropNode_ = &node;
        // Otherwise the next quads could join the backdrop's last call and become part of it.
        callClosed_ = true;
        // A still node above a cover moves the end of the backdrop but leaves the mark of what is
        // covered where it was.
        if (role == BackdropRole::Cover) {
            coveredEnd_ = *backdropEnd_;
            coverNode_ = &node;
        }
    }
}

} // namespace rollgrave::inline engine
