/*
 * Paints a stretched picture as a set of quads that leave out the rectangles hidden behind opaque
 * covers. On each render, coveredParts works out those rectangles afresh from the covers' present
 * place and look, and render cuts the sky into horizontal bands around them. Covers and view are
 * held weakly: a cover that is gone hides nothing, and without the view the whole sky is drawn.
 */
#include "gui/map/MapSky.h"

#include "engine/display/Container.h"
#include "engine/display/draw/Painter.h"
#include "engine/display/texture/Texture.h"

#include <algorithm>

namespace rollgrave::gui {
namespace {

/// The stretches of [from, to) that none of the spans covers.
std::vector<std::pair<double, double>> uncovered(std::vector<std::pair<double, double>> spans, double from, double to) {
    // Sorted by start, the spans can be walked once: in [0, 100), (20, 50) and (40, 70) leave (0,
    // 20) and (70, 100). The spans must lie within the range, as coveredParts ensures by clipping.
    std::ranges::sort(spans);
    std::vector<std::pair<double, double>> gaps;
    double reached = from;
    for (const auto& [start, end] : spans) {
        if (start > reached) {
            gaps.emplace_back(reached, start);
        }
        // The maximum keeps a short span inside a longer one from pulling the reached point back.
        reached = std::max(reached, end);
    }
    if (reached < to) {
        gaps.emplace_back(reached, to);
    }
    return gaps;
}

} // namespace

bool MapSky::showsOpaque(const DisplayObject& node) {
    for (const DisplayObject* at = &node; at; at = at->parent()) {
        // A colour matrix counts as plain; any other filter makes the node count as not opaque.
        const bool plainFilter = !at->filter() || std::holds_alternative<ColorMatrixFilter>(*at->filter());
        const bool plainBlend = at->blendMode() == BlendMode::Auto || at->blendMode() == BlendMode::Normal;
        if (!at->visible() || at->alpha() < 1 || !plainFilter || !plainBlend) {
            return false;
        }
    }
    return true;
}

void MapSky::setSize(double width, double height) {
    changeLook(width_, width);
    changeLook(height_, height);
}

void MapSky::setCovers(std::vector<Cover> covers, std::weak_ptr<const DisplayObject> view) {
    covers_ = std::move(covers);
    view_ = std::move(view);
    setRequiresRedraw();
}

std::vector<Rect> MapSky::coveredParts() const {
    std::vector<Rect> parts;
    const auto view = view_.lock();
    if (!leavesOut_ || !view || !showsOpaque(*this)) {
        return parts;
    }
    // Clipped to the sky and the view, a part never reaches past the sky's edges, nor into a
    // stretch where the view cuts the island off.
    const Rect shown = localBounds().intersection(view->getBounds(this));
    for (const Cover& cover : covers_) {
        const auto node = cover.node.lock();
        if (!node || node->stage() != stage() || !showsOpaque(*node)) {
            continue;
        }
        // Only moved and scaled, so that the rectangle stays one.
        const Matrix toSky = node->getTransformationMatrix(this);
        if (toSky.b == 0 && toSky.c == 0) {
            if (const Rect part = toSky.apply(cover.area).intersection(shown); !part.isEmpty()) {
                parts.push_back(part);
            }
        }
    }
    return parts;
}

void MapSky::render(Painter& painter) const {
    // The size check also keeps uvOf from dividing by zero.
    if (!texture_ || width_ <= 0 || height_ <= 0) {
        return;
    }
    const std::vector<Rect> covered = coveredParts();
    // Cutting at every part's top and bottom means a part either spans a band fully or misses it.
    // On a 100 by 100 sky, a part at x 20 to 60 and y 30 to 80 gives three bands and four quads,
    // two of them beside the part.
    std::vector<double> edges{0, height_};
    for (const Rect& part : covered) {
        edges.push_back(part.y);
        edges.push_back(part.bottom());
    }
    std::ranges::sort(edges);
    // Parts that share an edge would otherwise give bands of no height; unique drops only
    // neighbours, so the sort comes first.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    // Each quad samples the picture where the whole stretched sky would, so that the pixels stay the same.
    const Rect& uv = texture_->uv();
    const auto uvOf = [&](const Rect& area) {
        return Rect::fromEdges(uv.x + uv.width * area.x / width_, uv.y + uv.height * area.y / height_,
                               uv.x + uv.width * area.right() / width_, uv.y + uv.height * area.bottom() / height_);
    };
    mesh_.texture = {texture_->picture(), TextureSmoothing::Bilinear};
    mesh_.vertices.clear();
    for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
        const double top = edges[band];
        const double bottom = edges[band + 1];
        std::vector<std::pair<double, double>> spans;
        for (const Rect& part : covered) {
            if (part.y <= top && part.bottom() >= bottom) {
                spans.emplace_back(part.x, part.right());
            }
        }
        for (const auto& [left, right] : uncovered(std::move(spans), 0, width_)) {
            const Rect area = Rect::fromEdges(left, top, right, bottom);
            mesh_.addQuad(area, uvOf(area), WHITE);
        }
    }
    if (!mesh_.vertices.empty()) {
        painter.drawMesh(mesh_);
    }
}

} // namespace rollgrave::gui
