#pragma once

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"

namespace rollgrave::inline engine {

/// A window onto taller content, which the player drags, flings or turns with the wheel. It scrolls vertically only.
/// Positions and paddings are in its own units; position 0 shows the top.
class ScrollContainer : public Sprite {
public:
    /// Sent whenever the position changes.
    static constexpr std::string_view SCROLL = "scroll";
    /// Sent once, on the first frame on a stage.
    static constexpr std::string_view CREATION_COMPLETE = "creationComplete";

    explicit ScrollContainer(double viewWidth = 0, double viewHeight = 0);

    /// What scrolls: add children to this.
    Sprite& content() { return *content_; }
    const Sprite& content() const { return *content_; }

    /// In the container's own units. `setWidth` and `setHeight` also size the view, but in the parent's.
    void setViewSize(double width, double height);
    void setWidth(double width) override;
    void setHeight(double height) override;
    /// Extra room above and below the content.
    void setPadding(double top, double bottom);
    /// By default the content reaches from its origin to the bottom of its bounds.
    void setContentHeight(std::optional<double> height);

    /// Off, only the program scrolls.
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
    /// Whether a drag may pull the content past its ends, from where it springs back; on by default.
    void setElasticEdges(bool elastic) { elasticEdges_ = elastic; }

    double verticalScrollPosition() const { return position_; }
    double maxVerticalScrollPosition() const;
    /// Goes to the nearest valid position, at once or easing out over some seconds. A touch interrupts it.
    void scrollToPosition(double position, double seconds = 0);
    /// True while the content moves or is dragged, and still during the release that ends a drag or a touch that
    /// caught it moving: a click handler inside the content asks this to tell a tap from a drag.
    bool isScrolling() const { return motion_ != Motion::Resting && motion_ != Motion::Pressed; }

    Rect localBounds() const override { return view_->localBounds(); }
    DisplayObject* hitTest(Point local) override;

protected:
    void init() override;

private:
    enum class Motion : std::uint8_t { Resting, Pressed, Dragging, Coasting, Gliding };

    void followTouch(TouchEvent& event);
    void dragTo(double fingerY);
    void letGo();
    void turnWheel(Event& event);
    void step(double seconds);
    void coast(double seconds);
    void glide(double seconds);
    void refit();
    void moveTo(double position);
    double nearestValid(double position) const { return std::clamp(position, 0.0, limit_); }

    std::shared_ptr<Quad> view_;
    std::shared_ptr<Sprite> content_;
    std::optional<double> contentHeight_;
    double paddingTop_ = 0;
    double paddingBottom_ = 0;
    bool scrollEnabled_ = true;
    bool elasticEdges_ = true;
    bool created_ = false;

    Motion motion_ = Motion::Resting;
    double position_ = 0;
    double limit_ = 0;         ///< the largest position, measured when a movement starts
    double startPosition_ = 0; ///< of the drag or glide
    double startFingerY_ = 0;
    double lastFramePosition_ = 0;
    double velocity_ = 0; ///< units per second
    double glideTarget_ = 0;
    double glideSeconds_ = 0;
    double glideElapsed_ = 0;
};

} // namespace rollgrave::inline engine
