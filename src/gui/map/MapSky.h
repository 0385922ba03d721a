#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/draw/Mesh.h"

namespace rollgrave::gui {

/// The sky behind the levels map: a picture stretched over the node's size, which leaves out what the islands cover
/// whole, since those pixels would only be drawn over. Where an island is shown faded, hidden or cut off by the view,
/// the sky behind it is drawn after all.
class MapSky final : public DisplayObject {
public:
    /// A part that a node always paints opaque, in the node's coordinates.
    struct Cover {
        std::weak_ptr<const DisplayObject> node;
        Rect area;
    };

    explicit MapSky(TexturePtr texture) : texture_(std::move(texture)) {}

    /// Whether the node shows whole and unblended wherever it paints, up to the top of its tree: a faded, hidden or
    /// blended ancestor would let what lies under it show through.
    static bool showsOpaque(const DisplayObject& node);

    void setSize(double width, double height);
    /// The covers are drawn after the sky, and only where `view` reaches.
    void setCovers(std::vector<Cover> covers, std::weak_ptr<const DisplayObject> view);
    /// Off, the whole sky is drawn, as it is without covers.
    void setLeavesOutCovered(bool leavesOut) { changeLook(leavesOut_, leavesOut); }

    /// The parts of the node's area that are left out this frame, in its coordinates.
    std::vector<Rect> coveredParts() const;

    Rect localBounds() const override { return {0, 0, width_, height_}; }
    void render(Painter& painter) const override;

private:
    TexturePtr texture_;
    double width_ = 0;
    double height_ = 0;
    std::vector<Cover> covers_;
    std::weak_ptr<const DisplayObject> view_;
    bool leavesOut_ = true;
    mutable Mesh mesh_;
};

} // namespace rollgrave::gui
