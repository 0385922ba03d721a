#pragma once

#include "engine/animation/tween/Ease.h"
#include "engine/animation/tween/Motion.h"
#include "engine/base/Geometry.h"
#include "engine/runtime/Scope.h"

namespace rollgrave::inline engine {

class DisplayObject;

/// A display node, given by reference or by any kind of pointer.
class TweenTarget {
public:
    TweenTarget(DisplayObject& node) : node_(&node) {}
    TweenTarget(DisplayObject* node) : node_(node) {}
    template <class Node>
    TweenTarget(const std::shared_ptr<Node>& node) : node_(node.get()) {}

    DisplayObject* node() const { return node_; }

private:
    DisplayObject* node_;
};

/// Moves properties of a node, or any number, to new values over time:
///
///     tween(scope(), star, 0.3).scale(1).alpha(1).ease(Ease::BackOut).onComplete([this] { showReward(); });
///
/// It starts from the values that the node has when the delay is over, and then takes those properties away from the
/// node's other running tweens. It ends without completing when its scope ends or its node is disposed. The reference
/// is for setting it up; to stop it later, keep a `Handle`.
class Tween final : public ChainedMotion<Tween> {
public:
    static constexpr int FOREVER = -1;

    Tween(DisplayObject* node, double seconds);

    Tween& x(double to) { return animate(Property::X, to); }
    Tween& y(double to) { return animate(Property::Y, to); }
    Tween& position(Point to) { return x(to.x).y(to.y); }
    Tween& scaleX(double to) { return animate(Property::ScaleX, to); }
    Tween& scaleY(double to) { return animate(Property::ScaleY, to); }
    Tween& scale(double to) { return scaleX(to).scaleY(to); }
    /// In radians, and not by the shortest way.
    Tween& rotation(double to) { return animate(Property::Rotation, to); }
    Tween& alpha(double to) { return animate(Property::Alpha, to); }
    /// Moves the node along a smooth curve from where it is through all the points.
    Tween& through(std::vector<Point> points);
    /// Hands `setter` a number that goes from `from` to `to`.
    Tween& value(double from, double to, std::function<void(double)> setter);

    /// `Ease::QuadOut` unless set.
    Tween& ease(Ease ease) { return assign(ease_, ease); }
    /// How many more times it plays after the first, or `FOREVER`.
    Tween& repeat(int times) { return assign(repeats_, times); }
    /// Plays every second time backwards.
    Tween& yoyo() { return assign(yoyo_, true); }

    bool isOf(const DisplayObject* node) const { return node && node_.lock().get() == node; }
    /// Whether it still drives either scale of its node (a later tween may have taken them).
    bool movesScale() const;
    void forEachTween(const std::function<void(Tween&)>& visit) override { visit(*this); }

private:
    enum class Property { X, Y, ScaleX, ScaleY, Rotation, Alpha };
    struct PropertyTrack {
        Property property;
        double from, to;
    };
    struct ValueTrack {
        std::function<void(double)> setter;
        double from, to;
    };

    Tween& animate(Property property, double to);
    double playingSeconds() const override;
    bool isOrphaned() const override;
    void begin() override;
    void show(double seconds) override;
    void takePropertiesFrom(Tween& other) const;
    double progressAt(double seconds) const;

    std::weak_ptr<DisplayObject> node_;
    bool hasNode_;
    bool begun_ = false;
    double seconds_;
    Ease ease_ = Ease::QuadOut;
    int repeats_ = 0;
    bool yoyo_ = false;
    std::vector<PropertyTrack> properties_;
    std::vector<ValueTrack> values_;
    std::vector<Point> path_;
};

Tween& tween(Scope& owner, TweenTarget target, double seconds);
/// Owned by the node alone: use it when no callback captures anything shorter-lived than the node.
Tween& tween(TweenTarget target, double seconds);
Tween& tweenValue(Scope& owner, double from, double to, double seconds, std::function<void(double)> setter);

/// Ends the node's tweens, those inside timelines too, without completing them.
void killTweensOf(TweenTarget target);
bool isTweening(TweenTarget target);
/// Whether a tween of the node, one waiting in a timeline included, drives its scale.
bool isTweeningScale(TweenTarget target);

} // namespace rollgrave::inline engine
