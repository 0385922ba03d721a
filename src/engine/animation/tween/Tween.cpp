/*
 * Animates properties of a display node, a path through points, or plain numbers handed to
 * setters. Setting up a tween only records goals; begin() reads the starting values once the delay
 * is over and takes the same properties away from other running tweens of the node. From then on
 * show() turns the time into eased progress and writes every track. Nodes are held weakly, so a
 * tween never keeps its node alive. The free functions at the end start tweens on the game clock,
 * or search it for those of a node.
 */
#include "engine/animation/tween/Tween.h"

#include "engine/display/DisplayObject.h"
#include "engine/runtime/Runtime.h"

#include <limits>

namespace rollgrave::inline engine {

namespace {

struct PropertyAccess {
    double (*get)(const DisplayObject&);
    void (*set)(DisplayObject&, double);
};

/// In the order of `Tween::Property`.
constexpr PropertyAccess PROPERTY_ACCESS[] = {
    {[](const DisplayObject& node) { return node.x(); }, [](DisplayObject& node, double to) { node.setX(to); }},
    {[](const DisplayObject& node) { return node.y(); }, [](DisplayObject& node, double to) { node.setY(to); }},
    {[](const DisplayObject& node) { return node.scaleX(); },
     [](DisplayObject& node, double to) { node.setScaleX(to); }},
    {[](const DisplayObject& node) { return node.scaleY(); },
     [](DisplayObject& node, double to) { node.setScaleY(to); }},
    {[](const DisplayObject& node) { return node.rotation(); },
     [](DisplayObject& node, double to) { node.setRotation(to); }},
    {[](const DisplayObject& node) { return node.alpha(); }, [](DisplayObject& node, double to) { node.setAlpha(to); }},
};

/// A Catmull-Rom spline through at least two points, with the same time for each leg.
Point pointOnPath(const std::vector<Point>& path, double progress) {
    const int last = static_cast<int>(path.size()) - 1;
    // With four points, progress 0.5 is 1.5 legs, so leg 1 at t = 0.5. The clamp keeps progress 1
    // on the last leg, and lets an ease that overshoots run on beyond the ends of the curve.
    const int leg = std::clamp(static_cast<int>(progress * last), 0, last - 1);
    const double t = progress * last - leg;
    // Neighbours beyond either end repeat the end point, so the tangent there is half the step.
    const auto at = [&](int index) { return path[static_cast<std::size_t>(std::clamp(index, 0, last))]; };
    const Point step = at(leg + 1) - at(leg);
    const Point leaving = (at(leg + 1) - at(leg - 1)) / 2;
    const Point arriving = (at(leg + 2) - at(leg)) / 2;
    return at(leg) + leaving * t + (step * 3 - leaving * 2 - arriving) * (t * t) +
           (leaving + arriving - step * 2) * (t * t * t);
}

// Looks into timelines as well, through forEachTween(). Tweens still in their delay are visited
// too, and a null node matches nothing.
void forEachTweenOf(const DisplayObject* node, const std::function<void(Tween&)>& visit) {
    const std::function<void(Tween&)> visitIfOfNode = [&](Tween& candidate) {
        if (candidate.isLive() && candidate.isOf(node)) {
            visit(candidate);
        }
    };
    for (const auto& playable : runtime().gameClock().playing()) {
        if (auto* motion = dynamic_cast<Motion*>(playable.get()); motion && motion->isLive()) {
            motion->forEachTween(visitIfOfNode);
        }
    }
}

} // namespace

// hasNode_ tells a tween made without a node, which is never orphaned, from one whose node has
// gone. The node must already be owned by a shared_ptr, or node_ stays empty and the first seek
// cancels the tween.
Tween::Tween(DisplayObject* node, double seconds) : hasNode_(node != nullptr), seconds_(std::max(0.0, seconds)) {
    if (node) {
        node_ = node->weak_from_this();
    }
}

Tween& Tween::animate(Property property, double to) {
    // The starting value of 0 is replaced in begin().
    properties_.push_back({property, 0, to});
    return *this;
}

Tween& Tween::through(std::vector<Point> points) {
    return assign(path_, std::move(points));
}

Tween& Tween::value(double from, double to, std::function<void(double)> setter) {
    values_.push_back({std::move(setter), from, to});
    return *this;
}

double Tween::playingSeconds() const {
    // One repeat of a tween of 2 seconds plays for 4. An endless one has no end to append after in
    // a timeline: what follows would start at infinity.
    return repeats_ < 0 ? std::numeric_limits<double>::infinity() : seconds_ * (repeats_ + 1);
}

bool Tween::isOrphaned() const {
    const auto node = node_.lock();
    return hasNode_ && (!node || node->isDisposed());
}

void Tween::begin() {
    const auto node = node_.lock();
    if (!node) {
        return;
    }
    for (PropertyTrack& track : properties_) {
        track.from = PROPERTY_ACCESS[static_cast<int>(track.property)].get(*node);
    }
    if (!path_.empty()) {
        // The curve begins where the node is now. This also gives pointOnPath() its two points
        // when through() was given only one.
        path_.insert(path_.begin(), Point{node->x(), node->y()});
    }
    // The search finds this tween as well. begun_ must stay false until it is over, or the tween
    // would take away its own properties.
    forEachTweenOf(node.get(), [this](Tween& other) { takePropertiesFrom(other); });
    begun_ = true;
}

void Tween::takePropertiesFrom(Tween& other) const {
    // A tween that has not begun keeps its properties, since it will claim them itself when its
    // turn comes.
    if (other.begun_) {
        for (const PropertyTrack& track : properties_) {
            std::erase_if(other.properties_, [&](const PropertyTrack& own) { return own.property == track.property; });
        }
    }
}

double Tween::progressAt(double seconds) const {
    // The end needs its own case, as the division would there give time 0 of a round too many. A
    // length of 0 also goes this way and never divides.
    const bool isOver = seconds >= playingSeconds() || seconds_ == 0;
    const double round = isOver ? std::max(repeats_, 0) : std::floor(seconds / seconds_);
    const double time = isOver ? 1 : seconds / seconds_ - round;
    // With yoyo, a length of 2 and one repeat, second 3 is halfway through round 1, which runs
    // backwards; at second 4 the time is 1 - 1 = 0 and the node is back at its start.
    return applyEase(ease_, yoyo_ && std::fmod(round, 2) == 1 ? 1 - time : time);
}

void Tween::show(double seconds) {
    const double progress = progressAt(seconds);
    const auto node = node_.lock();
    if (node) {
        for (const PropertyTrack& track : properties_) {
            PROPERTY_ACCESS[static_cast<int>(track.property)].set(*node, std::lerp(track.from, track.to, progress));
        }
        // Written after the properties, so a path wins over x and y tracks of the same tween.
        if (!path_.empty()) {
            const Point point = pointOnPath(path_, progress);
            node->setX(point.x);
            node->setY(point.y);
        }
    }
    for (const ValueTrack& track : values_) {
        // A setter may cancel the tween, and then the remaining ones are not called. It must not
        // add values to this tween, as that could reallocate the list during the loop.
        if (isLive()) {
            track.setter(std::lerp(track.from, track.to, progress));
        }
    }
}

bool Tween::movesScale() const {
    return std::ranges::any_of(properties_, [](const PropertyTrack& track) {
        return track.property == Property::ScaleX || track.property == Property::ScaleY;
    });
}

Tween& tween(TweenTarget target, double seconds) {
    const auto made = std::make_shared<Tween>(target.node(), seconds);
    // The clock's shared pointer is what keeps the tween alive after the return, so the reference
    // is good only as long as the clock holds it.
    runtime().gameClock().play(made);
    return *made;
}

Tween& tween(Scope& owner, TweenTarget target, double seconds) {
    Tween& made = tween(target, seconds);
    owner.own(made);
    return made;
}

Tween& tweenValue(Scope& owner, double from, double to, double seconds, std::function<void(double)> setter) {
    // Without a node, the tween cannot be found by killTweensOf() or isTweening(); the owner's
    // scope or a handle has to stop it.
    return tween(owner, nullptr, seconds).value(from, to, std::move(setter));
}

void killTweensOf(TweenTarget target) {
    // The search goes through the runtime's clock, so without a current runtime there is nothing
    // to look in.
    if (Runtime::current()) {
        forEachTweenOf(target.node(), [](Tween& found) { found.cancel(); });
    }
}

bool isTweening(TweenTarget target) {
    bool found = false;
    forEachTweenOf(target.node(), [&](Tween&) { found = true; });
    return found;
}

bool isTweeningScale(TweenTarget target) {
    bool found = false;
    forEachTweenOf(target.node(), [&](Tween& each) { found = found || each.movesScale(); });
    return found;
}

} // namespace rollgrave::inline engine
