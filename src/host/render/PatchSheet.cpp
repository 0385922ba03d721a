/*
 * Rewrites a draw list so that its file pictures are sampled from one shared texture. `adapt`
 * copies the list, collects the quads that show such pictures, finds or uploads a reduced patch
 * for each, has the quads cut to their visible parts and moves the texture coordinates onto the
 * sheet. Patches stay for later lists, keyed by step and box within their picture, until the sheet
 * is emptied. Growing replaces the texture, so `empty` must run before anything is placed again.
 */
#include "host/render/PatchSheet.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <utility>

namespace rollgrave::host {
namespace {

/// Enough for a first picture, which so appears sooner; the sheet has its usual size from when that is full.
constexpr int FIRST_SHEET_SIDE = 1024;
constexpr int USUAL_SHEET_SIDE = 2048;
constexpr int SHEET_GROWTH = 512;
constexpr int LARGEST_SHEET_SIDE = 8192;
/// A sheet that one list fills further than this would have to start afresh too often.
constexpr double CROWDED_SHARE = 0.7;
/// Larger steps would mix neighbouring regions of an atlas.
constexpr int LARGEST_STEP = 8;
/// Sampling may reduce a patch by this much before a coarser one is used: less blurs outlines, more makes them flicker.
constexpr double MOST_TEXELS_PER_PIXEL = 1.8;
/// Patches end on multiples of this, so that a crop that moves does not need a new one in every frame.
constexpr int PATCH_GRID = 4;

// Gives the smallest power of two, up to `LARGEST_STEP`, that leaves at most 1.8 texels per pixel.
// At 3 texels per pixel, step 1 is too fine (3 > 1.8) and step 2 is kept (3 <= 3.6).
int stepFor(double texelsPerPixel) {
    int step = 1;
    while (step < LARGEST_STEP && texelsPerPixel > step * MOST_TEXELS_PER_PIXEL) {
        step *= 2;
    }
    return step;
}

/// The reduced pixels that sampling between two texture coordinates touches.
std::pair<int, int> spanOf(std::pair<float, float> range, int pictureSize, int step) {
    // Rounds outwards to the grid and adds a pixel on each side for samples that blend neighbours.
    // For 100 pixels at step 2 there are 12.5 cells, so the range 0.1 to 0.5 gives 1 * 4 - 1 = 3
    // and 7 * 4 + 1 = 29. A range from 0 begins at -1, so a box can reach outside the picture.
    const double cells = static_cast<double>(pictureSize) / step / PATCH_GRID;
    return {static_cast<int>(std::floor(range.first * cells)) * PATCH_GRID - 1,
            static_cast<int>(std::ceil(range.second * cells)) * PATCH_GRID + 1};
}

} // namespace

Patch PatchSheet::patchFor(const Vertex* corners, const Picture& picture, Point pixelsPerUnit) {
    Point texelsPerPixel;
    // These are the two edges that leave corner 0. Each texture axis takes its higher rate along
    // them, so a quad that shows its picture turned is measured correctly too.
    for (const Vertex* neighbour : {&corners[1], &corners[3]}) {
        const double dx = (neighbour->x - corners->x) * pixelsPerUnit.x;
        const double dy = (neighbour->y - corners->y) * pixelsPerUnit.y;
        const double pixels = std::sqrt(dx * dx + dy * dy);
        // An edge without length gives infinity and so the largest step, or NaN if the coordinate
        // does not change either; `std::max` then keeps its first argument.
        texelsPerPixel.x = std::max(texelsPerPixel.x, std::abs(neighbour->u - corners->u) * picture.width() / pixels);
        texelsPerPixel.y = std::max(texelsPerPixel.y, std::abs(neighbour->v - corners->v) * picture.height() / pixels);
    }
    const int stepX = stepFor(texelsPerPixel.x);
    const int stepY = stepFor(texelsPerPixel.y);
    const auto range = [corners](float Vertex::*axis) {
        return std::minmax({corners[0].*axis, corners[1].*axis, corners[2].*axis, corners[3].*axis});
    };
    const auto [left, right] = spanOf(range(&Vertex::u), picture.width(), stepX);
    const auto [top, bottom] = spanOf(range(&Vertex::v), picture.height(), stepY);
    return {stepX, stepY, {left, top, right, bottom}};
}

namespace {

/// Also turns what is not a number into 0.
float insidePicture(float coordinate) {
    return coordinate > 0 ? std::min(coordinate, 1.0F) : 0;
}

} // namespace

PatchSheet::PatchSheet() : surface_(std::in_place, FIRST_SHEET_SIDE, FIRST_SHEET_SIDE) {
    empty();
}

bool PatchSheet::serves(const Picture& picture) {
    return !picture.file().empty() && picture.paintings().empty();
}

const DrawList& PatchSheet::adapt(const DrawList& list, int width, int height) {
    adapted_ = list;
    uses_.clear();
    // `visibleParts_` was handed pointers to the pixels of these sources, which go with them. The
    // area of their patches still counts as used until the sheet is emptied.
    if (std::erase_if(sources_, [](const auto& entry) { return entry.first.expired(); }) > 0) {
        visibleParts_.forget();
    }
    for (DrawCommand& command : adapted_.commands) {
        if (auto* call = std::get_if<DrawCall>(&command)) {
            collectUses(*call);
        }
    }
    placeUses({width / list.area.width, height / list.area.height});
    // The callbacks below know a quad only by its index. `uses_` no longer grows here, so pointers
    // into it hold.
    useOfQuad_.assign(adapted_.vertices.size() / 4, nullptr);
    for (const Use& use : uses_) {
        useOfQuad_[use.quad] = &use;
    }
    // The coordinates refer to the picture until the last callback moves them, part by part. A
    // quad that does not draw from the sheet gives an empty source.
    visibleParts_.trim(
        adapted_,
        [this](const DrawCall&, std::size_t quad) -> VisibleParts::Source {
            const Use* use = useOfQuad_[quad];
            if (!use) {
                return {};
            }
            return {&use->source->pixels, VisibleParts::reachOf(use->patch.stepX),
                    VisibleParts::reachOf(use->patch.stepY)};
        },
        [this](std::size_t quad, std::span<Vertex> parts) { pointAtSheet(*useOfQuad_[quad], parts); });
    return adapted_;
}

// Rebuilds the call's slots so that pictures on the sheet share one, provided their slots agree in
// everything else. A file picture, a painted one and another file picture become the sheet and the
// painted one, and `newSlotOf` is 0, 1, 0.
void PatchSheet::collectUses(DrawCall& call) {
    const auto oldSlots = std::exchange(call.textures, {});
    const std::size_t oldCount = std::exchange(call.textureCount, 0);
    std::array<Source*, DrawCall::MAX_TEXTURES> sourceOf{};
    std::array<std::uint8_t, DrawCall::MAX_TEXTURES> newSlotOf{};
    for (std::size_t old = 0; old < oldCount; ++old) {
        TextureSlot slot = oldSlots[old];
        if (serves(*slot.picture)) {
            // A map leaves its elements in place when others are added, so this pointer outlasts
            // later insertions.
            sourceOf[old] = &sources_.try_emplace(slot.picture, *slot.picture, codec_).first->second;
            slot.picture = nullptr;
        }
        const auto taken = std::span(call.textures).first(call.textureCount);
        newSlotOf[old] = static_cast<std::uint8_t>(std::ranges::find(taken, slot) - taken.begin());
        // The search ends at `textureCount` when no equal slot is taken yet, which is just where
        // the new one goes.
        if (newSlotOf[old] == call.textureCount) {
            call.textures[call.textureCount++] = slot;
        }
    }

    for (std::size_t quad = call.firstQuad; quad < call.firstQuad + call.quadCount; ++quad) {
        const std::span corners(&adapted_.vertices[quad * 4], 4);
        const std::uint8_t old = corners.front().slot;
        if (old == Vertex::NO_TEXTURE) {
            continue;
        }
        for (Vertex& corner : corners) {
            corner.slot = newSlotOf[old];
            corner.u = insidePicture(corner.u);
            corner.v = insidePicture(corner.v);
        }
        if (sourceOf[old]) {
            // The use borrows the picture from the caller's list, since the adapted copy has given
            // up its reference.
            uses_.push_back({corners.data(), quad, oldSlots[old].picture.get(), sourceOf[old], {}, nullptr});
        }
    }
}

// Adds to the sheet as it stands if there is room. Otherwise it starts afresh, first in larger
// sheets at full sharpness and then, when the sheet cannot grow, at 1/2, 1/4 and 1/8.
void PatchSheet::placeUses(Point pixelsPerUnit) {
    if (addMissingPatches(pixelsPerUnit)) {
        return;
    }
    if (surface_->width() < USUAL_SHEET_SIDE) {
        grow();
    }
    // Only a list that would not fit into the largest sheet loses resolution.
    for (double sharpness = 1; sharpness * LARGEST_STEP >= 1;) {
        empty();
        const bool fits = addMissingPatches(pixelsPerUnit * sharpness);
        const bool crowded = !fits || usedPixels_ > CROWDED_SHARE * surface_->width() * surface_->height();
        // A list that fits but crowds the sheet, with more than about 2.9 million pixels at side
        // 2048, is also placed again in a larger one. If there is none, it stays as it is.
        if (crowded && grow()) {
            continue;
        }
        if (fits) {
            return;
        }
        sharpness /= 2;
    }
    empty();
    throw std::runtime_error("the graphics driver has no room for so many pictures at once");
}

bool PatchSheet::addMissingPatches(Point pixelsPerUnit) {
    std::vector<stbrp_rect> missing;
    for (std::size_t index = 0; index < uses_.size(); ++index) {
        Use& use = uses_[index];
        use.patch = patchFor(use.corners, *use.picture, pixelsPerUnit);
        // Quads with equal patches share one spot. A new one is a placeholder until the packing
        // below fills it in, and `use.spot` sees that because the map does not move it.
        const auto [entry, isNew] = use.source->spots.try_emplace(use.patch);
        use.spot = &entry->second;
        if (isNew) {
            missing.push_back({.id = static_cast<int>(index), .w = use.patch.box.width(), .h = use.patch.box.height()});
        }
    }
    if (!missing.empty() && !stbrp_pack_rects(&room_, missing.data(), static_cast<int>(missing.size()))) {
        // The new spots have no valid position now, which is why the sheet must be emptied.
        return false;
    }
    for (const stbrp_rect& cell : missing) {
        const Use& use = uses_[static_cast<std::size_t>(cell.id)];
        use.source->spots[use.patch] = {cell.x, cell.y};
        surface_->uploadPremultiplied({cell.x, cell.y, cell.x + cell.w, cell.y + cell.h},
                                      use.source->pixels.read(use.patch));
        usedPixels_ += cell.w * cell.h;
    }
    return true;
}

// The side goes from 1024 to 2048 and then up by 512 until 8192 or the driver's limit. The old
// texture and its content are lost.
bool PatchSheet::grow() {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    const int wanted = std::max(surface_->width() + SHEET_GROWTH, USUAL_SHEET_SIDE);
    const int side = std::min({wanted, LARGEST_SHEET_SIDE, largest});
    if (side <= surface_->width()) {
        return false;
    }
    surface_.emplace(side, side);
    return true;
}

void PatchSheet::empty() {
    for (auto& [picture, source] : sources_) {
        source.spots.clear();
    }
    usedPixels_ = 0;
    // The packer gets one node for each column, so that it need not round widths, and keeps
    // pointers into this vector. Resizing it therefore has to be followed by a new
    // `stbrp_init_target`.
    skyline_.resize(static_cast<std::size_t>(surface_->width()));
    stbrp_init_target(&room_, surface_->width(), surface_->height(), skyline_.data(), surface_->width());
}

// Goes from picture coordinates to reduced pixels, then to the patch, then to the sheet. With a
// picture 200 wide, step 2, a box from 19 and a spot at 300, u = 0.5 gives 50 - 19 = 31 and then
// 331 / 2048.
void PatchSheet::pointAtSheet(const Use& use, std::span<Vertex> corners) const {
    const Patch& patch = use.patch;
    for (Vertex& corner : corners) {
        const double x = static_cast<double>(corner.u) * use.picture->width() / patch.stepX - patch.box.left;
        const double y = static_cast<double>(corner.v) * use.picture->height() / patch.stepY - patch.box.top;
        corner.u = static_cast<float>((use.spot->x + x) / surface_->width());
        corner.v = static_cast<float>((use.spot->y + y) / surface_->height());
    }
}

} // namespace rollgrave::host
