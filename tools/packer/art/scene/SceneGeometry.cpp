/*
 * Turns the placement and size of scene parts into matrices and boxes; `pictureMatrix` builds on
 * `pictureBox`, so both agree on where a picture lies.
 */
#include "packer/art/scene/SceneGeometry.h"

#include <numbers>

namespace rollgrave::packer {

Matrix toMatrix(const Placement& placement) {
    return Matrix::scaling(placement.scale.x, placement.scale.y)
        .then(Matrix::rotation(placement.rotation * std::numbers::pi / 180))
        .then(Matrix::translation(placement.position.x, placement.position.y));
}

Rect pictureBox(const PictureContent& picture, const Atlas::Entry& entry) {
    // With neither size nor anchor the drawn box stands, which need not be centred on the node.
    if (!picture.size && picture.anchor == Point{}) {
        return entry.raster.box;
    }
    const Point size = picture.size.value_or(Point{entry.raster.box.width, entry.raster.box.height});
    // An anchor of 0.5 gives x = 0, so the left edge lies on the node.
    return {(picture.anchor.x - 0.5) * size.x, (picture.anchor.y - 0.5) * size.y, size.x, size.y};
}

Matrix pictureMatrix(const PictureContent& picture, const Atlas::Entry& entry) {
    const Rect box = pictureBox(picture, entry);
    return {box.width / entry.place.width, 0, 0, box.height / entry.place.height, box.x, box.y};
}

} // namespace rollgrave::packer
