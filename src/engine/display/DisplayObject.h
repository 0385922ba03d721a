#pragma once

#include "engine/display/Align.h"
#include "engine/display/BlendMode.h"
#include "engine/display/Filter.h"
#include "engine/display/Transform.h"
#include "engine/runtime/Scope.h"

namespace rollgrave::inline engine {

/// How a node ends the frame's backdrop.
enum class BackdropRole : std::uint8_t {
    None,
    Still, ///< it and what lies under it seldom change; a change shows at once
    Cover, ///< it hides nearly all that lies under it, as a window's dark back does; a change under it may show late
};

class Container;
class DisplayObject;
class Painter;
class Stage;
class TouchEvent;

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

/// Makes a display node: constructs it, then runs its `init`.
template <class T, class... Args>
std::shared_ptr<T> create(Args&&... args);

/// A node of the display tree. Its parent owns it; a node that was removed lives at least until the end of the turn,
/// so a callback may remove and dispose its own node and carry on.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    /// Sent to a node and then to its descendants; `stage()` is set during both.
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";

    ~DisplayObject() override;

    /// How many nodes exist, on a stage or not; for finding leaks.
    static int liveCount();

    /// Ends the scope, drops listeners, filter and mask, and disposes the children. The node stays in its parent.
    /// May be called twice, and from the node's own callback. An override ends by calling this one.
    virtual void dispose();
    bool isDisposed() const { return scope_.isEnded(); }
    /// Owns the node's listeners, tweens and delayed calls until it is disposed.
    Scope& scope() { return scope_; }

    /// This node as a `T`, shared; null when it is none.
    template <class T>
    std::shared_ptr<T> as() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    Container* parent() const { return parent_; }
    /// Null while the node is not on a stage.
    Stage* stage() const { return stage_; }
    void removeFromParent(bool dispose = false);

    // Placement, in the parent's coordinates. Angles are radians.
    double x() const { return pose().x; }
    double y() const { return pose().y; }
    Point position() const { return {x(), y()}; }
    double scaleX() const { return pose().scaleX; }
    double scaleY() const { return pose().scaleY; }
    double scale() const { return scaleX(); }
    double rotation() const { return pose().rotation; }
    double skewX() const { return pose().skewX; }
    double skewY() const { return pose().skewY; }
    /// The point of the node's own coordinates that sits at its position.
    double pivotX() const { return pose().pivotX; }
    double pivotY() const { return pose().pivotY; }
    virtual void setX(double x) { change(&Pose::x, x); }
    virtual void setY(double y) { change(&Pose::y, y); }
    void setPosition(double x, double y);
    void setPosition(Point position) { setPosition(position.x, position.y); }
    void setScaleX(double scale) { change(&Pose::scaleX, scale); }
    void setScaleY(double scale) { change(&Pose::scaleY, scale); }
    void setScale(double scale);
    virtual void setRotation(double angle) { change(&Pose::rotation, angle); }
    void setSkewX(double angle) { change(&Pose::skewX, angle); }
    void setSkewY(double angle) { change(&Pose::skewY, angle); }
    void setPivotX(double x) { change(&Pose::pivotX, x); }
    void setPivotY(double y) { change(&Pose::pivotY, y); }
    void setPivot(double x, double y);
    /// Moves the pivot to that place of the current bounds.
    void alignPivot(HorizontalAlign horizontal = HorizontalAlign::Center,
                    VerticalAlign vertical = VerticalAlign::Center);

    const Matrix& transformationMatrix() const { return transform_.matrix(); }
    /// Replaces position, scale, rotation and skew, and puts the pivot back to the origin.
    void setTransformationMatrix(const Matrix& matrix);
    /// From this node's coordinates to those of `space`; null stands for the stage, or the top of a loose tree.
    Matrix getTransformationMatrix(const DisplayObject* space) const;
    Point localToGlobal(Point local = {}) const { return getTransformationMatrix(nullptr).apply(local); }
    Point globalToLocal(Point global) const { return getTransformationMatrix(nullptr).inverted().apply(global); }

    /// What the node takes up in its own coordinates, hidden parts included.
    virtual Rect localBounds() const = 0;
    /// In the parent's coordinates.
    Rect bounds() const { return transformationMatrix().apply(localBounds()); }
    Rect getBounds(const DisplayObject* space) const { return getTransformationMatrix(space).apply(localBounds()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    /// These scale the node, keeping a flip. Texts and controls change their box instead.
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    double alpha() const { return alpha_; }
    /// Clamped to 0..1.
    void setAlpha(double alpha);
    virtual bool visible() const { return visible_; }
    void setVisible(bool visible) { changeLook(visible_, visible); }
    /// Whether the node and all its ancestors are visible.
    bool isVisibleInTree() const;
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode) { changeLook(blendMode_, mode); }
    /// The node and everything under it make the frame's backdrop, which a renderer keeps between frames
    /// (`DrawList::backdrop`), unless it is drawn in a layer or under a mask, or it is a cover that is not drawn whole.
    BackdropRole backdropRole() const { return backdropRole_; }
    void setBackdropRole(BackdropRole role) { changeLook(backdropRole_, role); }

    /// Null without a filter.
    const Filter* filter() const { return filter_.get(); }
    void setFilter(const Filter& filter);
    void removeFilter();

    /// Limits drawing and touches to the mask's shape; of an image, the opaque part lets drawing through. A mask is
    /// never drawn itself. One that has a parent stays where it is; one without is placed like a child of this node.
    void setMask(DisplayObjectPtr mask, bool inverted = false);
    const DisplayObjectPtr& mask() const { return mask_; }
    bool maskInverted() const { return maskInverted_; }
    bool isMask() const { return maskedNode_ != nullptr; }
    /// From the mask's coordinates to this node's; there must be a mask.
    Matrix maskMatrix() const;

    bool touchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }
    /// The topmost visible and touchable node at a point of this node's coordinates. Alpha plays no part.
    virtual DisplayObject* hitTest(Point local);
    /// Whether the mask, if any, lets a point of this node's coordinates through.
    bool hitTestMask(Point local) const;

    /// Hears the touches on this node and its descendants until the node is disposed or the handle cancelled.
    Handle listenToTouches(std::function<void(TouchEvent&)> listener);
    /// Calls `step` with the seconds passed on every frame that the node spends on a running stage.
    Handle everyFrame(std::function<void(double seconds)> step);

    using EventDispatcher::dispatchEvent;
    void dispatchEvent(Event& event) override;

    /// Draws the node's content in its own coordinates.
    virtual void render(Painter& painter) const = 0;
    /// Frames in which nothing changed are skipped, so a node that draws its own content calls this when that changes.
    void setRequiresRedraw() const;

protected:
    DisplayObject();

    /// The second half of construction: here virtual calls and `shared_from_this` work.
    virtual void init() {}

    /// A size in the parent's units as one in the node's own, for nodes that are sized by a box.
    double unscaledWidth(double width) const { return scaleX() != 0 ? width / std::abs(scaleX()) : width; }
    double unscaledHeight(double height) const { return scaleY() != 0 ? height / std::abs(scaleY()) : height; }

    /// Assigns and asks for a redraw if the value differs; says whether it did.
    template <class T>
    bool changeLook(T& member, const std::type_identity_t<T>& value) {
        if (member == value) {
            return false;
        }
        member = value;
        setRequiresRedraw();
        return true;
    }

private:
    friend class Container;
    friend class Stage;
    friend class TouchProcessor;
    template <class T, class... Args>
    friend std::shared_ptr<T> create(Args&&... args);

    const Pose& pose() const { return transform_.pose(); }
    void change(double Pose::*property, double value);
    void stretch(double Pose::*axis, double Rect::*side, double length);

    virtual void setStage(Stage* stage);
    /// Tells this node and its descendants that they are on the stage or leave it, unless they know.
    virtual void announce(bool onStage);

    Transform transform_;
    double alpha_ = 1;
    BlendMode blendMode_ = BlendMode::Auto;
    bool visible_ = true;
    bool touchable_ = true;
    bool maskInverted_ = false;
    BackdropRole backdropRole_ = BackdropRole::None;
    bool announcedOnStage_ = false;
    Container* parent_ = nullptr;
    Stage* stage_ = nullptr;
    DisplayObject* maskedNode_ = nullptr;
    DisplayObjectPtr mask_;
    std::unique_ptr<Filter> filter_;
    std::string name_;
    Scope scope_;
};

template <class T, class... Args>
std::shared_ptr<T> create(Args&&... args) {
    auto node = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<DisplayObject&>(*node).init();
    return node;
}

} // namespace rollgrave::inline engine
