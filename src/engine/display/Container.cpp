/*
 * Keeps the tree of nodes consistent while listeners may change it. A parent shares ownership of
 * its children, and each child points back through parent_, which is set and cleared together with
 * its place in children_. The stage is passed down the tree before an arrival is announced, and
 * taken away only after a departure is announced. Because announcing and disposing can run code
 * that alters the tree, those methods hold references, walk copies of the list and check parent_
 * again afterwards.
 */
#include "engine/display/Container.h"

#include "engine/display/draw/Painter.h"
#include "engine/runtime/Runtime.h"

#include <ranges>

namespace rollgrave::inline engine {
namespace {

/// The code that removes a node often runs inside it.
void keepUntilEndOfTurn(DisplayObjectPtr node) {
    // The posted callback does nothing but own the node, which therefore lives at least until the
    // loop lets go of the callback. Without a current Runtime nothing extends its life.
    if (Runtime* run = Runtime::current()) {
        run->loop().post([node = std::move(node)] {});
    }
}

} // namespace

Container::~Container() {
    // Children may outlive the container through other owners, so their links to it must be
    // cleared.
    for (const auto& child : children_) {
        child->parent_ = nullptr;
        if (child->stage_) {
            child->setStage(nullptr);
        }
    }
}

void Container::insertChild(const DisplayObjectPtr& child, int index) {
    const auto* branch = dynamic_cast<const Container*>(child.get());
    // A container contains itself, so this also refuses adding a node to itself. For a null child
    // the cast gives null, and the first test catches it.
    if (!child || (branch && branch->contains(*this))) {
        throw std::invalid_argument("a child must exist and cannot be its own ancestor");
    }
    if (index < 0 || index > numChildren()) {
        throw std::out_of_range("invalid child index");
    }
    if (child->parent_ == this) {
        setChildIndex(*child, index);
        return;
    }
    while (child->parent_) { // a listener may hand it to another parent
        child->removeFromParent();
    }
    // The index was checked before the removal above, whose listeners may have shortened this
    // list: index 3 of 3 children becomes 2 if one has gone.
    children_.insert(children_.begin() + std::min(index, numChildren()), child);
    child->parent_ = this;
    setRequiresRedraw();
    if (stage_) {
        // The stage comes first, as a container without one announces nothing.
        child->setStage(stage_);
        child->announce(true);
    }
}

void Container::removeChild(DisplayObject& child, bool dispose) {
    if (child.parent_ != this) {
        return;
    }
    // Listeners may drop the last outside reference to either node, so both are held until the
    // end. Locking the weak pointer gives null, where shared_from_this would throw, if no shared
    // pointer owns this container.
    const auto self = weak_from_this().lock();
    const auto held = child.shared_from_this();
    child.announce(false);
    // A listener may already have removed the child, and then the list and links must not be
    // touched again.
    if (child.parent_ == this) {
        children_.erase(std::ranges::find(children_, held));
        child.parent_ = nullptr;
        child.setStage(nullptr);
        setRequiresRedraw();
    }
    keepUntilEndOfTurn(held);
    if (dispose) {
        child.dispose();
    }
}

DisplayObjectPtr Container::removeChildAt(int index, bool dispose) {
    auto child = getChildAt(index);
    removeChild(*child, dispose);
    return child;
}

void Container::removeChildren(bool dispose) {
    for (const auto& child : std::vector(children_)) {
        removeChild(*child, dispose);
    }
}

DisplayObjectPtr Container::getChildByName(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &DisplayObject::name);
    return found == children_.end() ? nullptr : *found;
}

int Container::getChildIndex(const DisplayObject& child) const {
    const auto found = std::ranges::find(children_, &child, &DisplayObjectPtr::get);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

void Container::setChildIndex(const DisplayObject& child, int index) {
    const int from = getChildIndex(child);
    // For a node that is not a child, the index -1 becomes a huge unsigned number and getChildAt
    // throws std::out_of_range.
    auto moved = getChildAt(from);
    const int to = std::clamp(index, 0, numChildren() - 1);
    if (to != from) {
        // The target counts in the finished list: moving A to 2 in A, B, C, D leaves B, C, D and
        // then gives B, C, A, D.
        children_.erase(children_.begin() + from);
        children_.insert(children_.begin() + to, std::move(moved));
        setRequiresRedraw();
    }
}

void Container::sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& isBelow) {
    std::ranges::stable_sort(children_, [&](const auto& left, const auto& right) { return isBelow(*left, *right); });
    setRequiresRedraw();
}

bool Container::contains(const DisplayObject& node) const {
    return &node == this || (node.parent_ && contains(*node.parent_));
}

void Container::dispose() {
    const auto self = weak_from_this().lock();
    DisplayObject::dispose();
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this && !child->isDisposed()) {
            child->dispose();
        }
    }
}

Rect Container::localBounds() const {
    std::optional<Rect> all;
    for (const auto& child : children_) {
        if (const Rect area = child->bounds(); area.width > 0 || area.height > 0) {
            all = all ? all->united(area) : area;
        }
    }
    return all.value_or(Rect{});
}

DisplayObject* Container::hitTest(Point local) {
    if (!visible_ || !touchable_) {
        return nullptr;
    }
    // From the top down, so that the child drawn last is hit first.
    for (const auto& child : std::views::reverse(children_)) {
        const Matrix& placement = child->transformationMatrix();
        // A determinant of 0, as from a scale of 0, leaves no inverse to map the point with.
        if (child->isMask() || placement.determinant() == 0) {
            continue;
        }
        const Point inChild = placement.inverted().apply(local);
        if (DisplayObject* hit = child->hitTestMask(inChild) ? child->hitTest(inChild) : nullptr) {
            return hit;
        }
    }
    return nullptr;
}

void Container::render(Painter& painter) const {
    for (const auto& child : children_) {
        painter.draw(*child);
    }
}

void Container::setStage(Stage* stage) {
    DisplayObject::setStage(stage);
    for (const auto& child : children_) {
        child->setStage(stage);
    }
}

void Container::announce(bool onStage) {
    if (!stage_) {
        return;
    }
    DisplayObject::announce(onStage);
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this && announcedOnStage_ == onStage) { // a listener may have moved either
            child->announce(onStage);
        }
    }
}

} // namespace rollgrave::inline engine
