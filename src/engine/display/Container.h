#pragma once

#include "engine/display/DisplayObject.h"

namespace rollgrave::inline engine {

/// A node that holds other nodes; the last child is drawn on top. An index out of range throws std::out_of_range.
class Container : public DisplayObject {
public:
    ~Container() override;

    /// Takes the child from its former parent and gives it back for further use. Adding a child again to the same
    /// parent only reorders it. Throws std::invalid_argument for null and for an ancestor.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        return addChildAt(std::move(child), numChildren());
    }
    template <class T>
    std::shared_ptr<T> addChildAt(std::shared_ptr<T> child, int index) {
        insertChild(child, index);
        return child;
    }

    /// Does nothing when it is not a child.
    void removeChild(DisplayObject& child, bool dispose = false);
    DisplayObjectPtr removeChildAt(int index, bool dispose = false);
    /// From the first to the last.
    void removeChildren(bool dispose = false);

    int numChildren() const { return static_cast<int>(children_.size()); }
    /// Copy it before a loop that may add or remove children.
    const std::vector<DisplayObjectPtr>& children() const { return children_; }
    const DisplayObjectPtr& getChildAt(int index) const { return children_.at(static_cast<std::size_t>(index)); }
    /// The first child of that name, or null.
    DisplayObjectPtr getChildByName(std::string_view name) const;
    /// -1 when it is not a child.
    int getChildIndex(const DisplayObject& child) const;
    /// An index beyond the last means the top.
    void setChildIndex(const DisplayObject& child, int index);
    /// Stable.
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& isBelow);
    /// Whether the node is this container or lies anywhere below it.
    bool contains(const DisplayObject& node) const;

    void dispose() override;
    Rect localBounds() const override;
    DisplayObject* hitTest(Point local) override;
    void render(Painter& painter) const override;

protected:
    Container() = default;

private:
    void insertChild(const DisplayObjectPtr& child, int index);
    void setStage(Stage* stage) override;
    void announce(bool onStage) override;

    std::vector<DisplayObjectPtr> children_;
};

} // namespace rollgrave::inline engine
