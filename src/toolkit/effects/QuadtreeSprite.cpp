/*
 * Sorts nodes into nested quarters of a world rectangle, so that a viewport change need not test
 * each node. `add` files a node's index in the smallest quad that holds it whole, `collect`
 * gathers the indices in view, and `setVisibleViewport` applies the difference to the nodes.
 * Indices into one growing list tie these steps together, so nodes are never taken out of that
 * list. `pushToQuadTreeDict` fills such a container from the children of an existing one.
 */
#include "toolkit/effects/QuadtreeSprite.h"

#include <regex>

namespace rollgrave::toolkit {

void QuadtreeSprite::add(DisplayObjectPtr node) {
    constexpr int DEEPEST_LEVEL = 6;
    const Rect bounds = node->bounds();
    Quad* quad = &root_;
    for (int level = 0; level < DEEPEST_LEVEL; ++level) {
        // All four quarters are made at once and the list never grows again, so the pointer into
        // it stays valid on the way down.
        if (quad->quarters.empty()) {
            const Point middle = quad->area.center();
            for (const double x : {quad->area.x, middle.x}) {
                for (const double y : {quad->area.y, middle.y}) {
                    quad->quarters.push_back({{x, y, quad->area.width / 2, quad->area.height / 2}});
                }
            }
        }
        const auto holder = std::ranges::find_if(quad->quarters, [&](const Quad& quarter) {
            return quarter.area.contains({bounds.x, bounds.y}) &&
                   quarter.area.contains({bounds.right(), bounds.bottom()});
        });
        // A node across a border stays here: in a world 800 wide, one from 350 to 450 fits neither
        // half. A node outside the world stays at the root.
        if (holder == quad->quarters.end()) {
            break;
        }
        quad = &*holder;
    }
    // The index must be taken before the node joins the list, while the size is still its future
    // place.
    quad->nodes.push_back(nodes_.size());
    shown_.push_back(nodes_.size());
    nodes_.push_back(addChild(std::move(node)));
}

void QuadtreeSprite::setVisibleViewport(const Rect& viewport) {
    std::vector<std::size_t> inView;
    collect(root_, viewport, inView);
    // The binary search below needs this order, and it is also the order of adding, in which the
    // nodes are put back.
    std::ranges::sort(inView);
    for (const std::size_t index : shown_) {
        if (!std::ranges::binary_search(inView, index)) {
            useVisible_ ? nodes_[index]->setVisible(false) : nodes_[index]->removeFromParent();
        }
    }
    shown_ = std::move(inView);
    for (const std::size_t index : shown_) {
        if (useVisible_) {
            nodes_[index]->setVisible(true);
        } else {
            addChild(nodes_[index]);
        }
    }
}

// A quarter out of view is skipped with all that it holds. The root's own area is not tested, so
// nodes outside the world are still found.
void QuadtreeSprite::collect(const Quad& quad, const Rect& viewport, std::vector<std::size_t>& found) const {
    std::ranges::copy_if(quad.nodes, std::back_inserter(found),
                         [&](std::size_t index) { return nodes_[index]->bounds().intersects(viewport); });
    for (const Quad& quarter : quad.quarters) {
        if (quarter.area.intersects(viewport)) {
            collect(quarter, viewport, found);
        }
    }
}

void QuadtreeSprite::dispose() {
    // Nodes taken out of the container while out of view are no longer its children, so they are
    // disposed from the list.
    for (const DisplayObjectPtr& node : nodes_) {
        node->dispose();
    }
    Sprite::dispose();
}

void SpriteUtils::pushToQuadTreeDict(NodeRef<Container> clip, bool useVisible, const std::string& ignoreRegexp,
                                     QuadTreeDict* quadTreeDict) {
    if (!clip) {
        return;
    }
    const Rect bounds = clip->bounds();
    const auto tree =
        create<QuadtreeSprite>(Rect{0, 0, bounds.x + 2 * bounds.width, bounds.y + 2 * bounds.height}, useVisible);
    const std::regex ignored(ignoreRegexp);
    // Goes through a copy, because adding a child to the tree takes it away from the clip.
    for (const DisplayObjectPtr& child : std::vector(clip->children())) {
        if (ignoreRegexp.empty() || !std::regex_search(child->name(), ignored)) {
            tree->add(child);
        }
    }
    clip->addChildAt(tree, 0);
    if (quadTreeDict) {
        (*quadTreeDict)[&*clip] = tree;
    }
}

} // namespace rollgrave::toolkit
