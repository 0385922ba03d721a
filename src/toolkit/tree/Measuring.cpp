/*
 * Measures display objects against their parents, each other and the stage, and copies them into
 * images. Centring works in the holder's own space, while conversions between two nodes,
 * rectangles and the screen test go through global coordinates. Functions that take a `NodeRef`
 * accept a missing node and answer with a neutral value, such as a scale of 1, an empty rectangle
 * or no image.
 */
#include "engine/base/Numbers.h"
#include "engine/display/Stage.h"
#include "engine/display/draw/Rasterizer.h"
#include "engine/runtime/Runtime.h"
#include "toolkit/tree/SpriteUtils.h"

namespace rollgrave::toolkit::SpriteUtils {
namespace {

/// Where `node` starts along one side when it is centred in `parent`, or else in its own parent.
std::optional<double> centredStart(const DisplayObject& node, NodeRef<Container> parent, double Rect::*side) {
    const Container* holder = parent ? &*parent : node.parent();
    if (!holder) {
        // With no holder to centre in, the callers keep the node's present coordinate.
        return std::nullopt;
    }
    const auto* stage = dynamic_cast<const Stage*>(holder);
    // The stage is measured by its area, any other holder by the bounds of its content, so a node
    // that is itself inside the holder counts towards them.
    const Rect available = stage ? stage->area() : holder->localBounds();
    // The holder's size loses its fraction before the halving: 101.7 against a node of 40 gives
    // (101 - 40) / 2 = 30.5, rounded to 31.
    return roundHalfUp((std::trunc(available.*side) - node.bounds().*side) / 2);
}

double scaleToStage(NodeRef<DisplayObject> node, double (DisplayObject::*axis)() const) {
    // Multiplies the scales from the node upwards and stops before the stage, whose own scale is
    // left out: 0.5 inside a parent of 2 gives 1. A detached node yields the product up to its
    // root.
    return node && !node->as<Stage>() ? std::invoke(axis, *node) * scaleToStage(node->parent(), axis) : 1;
}

} // namespace

void alignCenterWidth(DisplayObject& node, NodeRef<Container> parent) {
    node.setX(centredStart(node, parent, &Rect::width).value_or(node.x()));
}

void alignCenterHeight(DisplayObject& node, NodeRef<Container> parent) {
    node.setY(centredStart(node, parent, &Rect::height).value_or(node.y()));
}

Point translateCoords(const DisplayObject& source, const DisplayObject& target, Point point) {
    return target.globalToLocal(source.localToGlobal(point));
}

bool isFlippedHorizontally(const DisplayObject& node) {
    return node.transformationMatrix().a / node.scaleX() == -1;
}

double getGlobalScaleX(NodeRef<DisplayObject> node) {
    return scaleToStage(node, &DisplayObject::scaleX);
}

double getGlobalScaleY(NodeRef<DisplayObject> node) {
    return scaleToStage(node, &DisplayObject::scaleY);
}

Rect getRectangleFromDisplayObject(NodeRef<DisplayObject> node) {
    if (!node) {
        return {};
    }
    const Rect own = node->localBounds();
    const Point from = node->localToGlobal({own.x, own.y});
    const Point to = node->localToGlobal({own.right(), own.bottom()});
    return Rect::fromEdges(from.x, from.y, to.x, to.y);
}

bool isInSignOfCamera(NodeRef<DisplayObject> node) {
    if (!node || !node->stage()) {
        return false;
    }
    const Point origin = node->localToGlobal();
    const Rect screen = node->stage()->area();
    // The node's origin alone is tested, with the screen's edges included; a node whose origin
    // lies just outside counts as out of view even if its body reaches in.
    return origin.x >= 0 && origin.y >= 0 && origin.x <= screen.width && origin.y <= screen.height;
}

std::shared_ptr<Image> drawToBitmap(const DisplayObject& node, std::optional<Rect> bounds) {
    Rasterizer* rasterizer = port<Rasterizer>();
    if (!rasterizer) {
        // Rasterizing is an optional ability of the host, so callers, including
        // `getImageFromDisplayObject`, must expect this exception.
        throw std::runtime_error("this host cannot draw into a bitmap");
    }
    auto image = create<Image>(Texture::fromBitmap(rasterizer->drawToBitmap(node, bounds)));
    image->setScaleX(node.scaleX());
    image->setScaleY(node.scaleY());
    return image;
}

std::shared_ptr<Image> getImageFromDisplayObject(NodeRef<DisplayObject> node) {
    if (!node) {
        return nullptr;
    }
    auto image = drawToBitmap(*node);
    // The image has no parent yet, so the global position fits a holder whose space matches the
    // stage's.
    image->setPosition(node->localToGlobal());
    return image;
}

} // namespace rollgrave::toolkit::SpriteUtils
