/*
 * Runs short tweens on nodes and remembers the glows, zooms and zoom loops, so that they can be
 * stopped or kept from doubling. Endless effects are chains: each round starts the next and stores
 * the new handle in the table for its kind, which is what the stop functions cancel. The tables
 * are shared by the whole run and keyed by node address. `setBlink` keeps its handle and the
 * earlier scale on the clip instead.
 */
#include "toolkit/effects/Motions.h"

#include "engine/animation/tween/Timeline.h"
#include "engine/runtime/Runtime.h"

#include <map>

namespace rollgrave::toolkit::SpriteUtils {

namespace {

/// At most one running effect for each node. A disposed node's effect has ended, so a new node at its address is free.
class EffectTable {
public:
    bool isRunning(const DisplayObject* node) const { return effects_.contains(node) && effects_.at(node).isLive(); }
    void set(const DisplayObject* node, Handle effect) {
        // Ended effects are dropped whenever one is stored, so the table does not fill up with the
        // addresses of old nodes.
        std::erase_if(effects_, [](const auto& entry) { return !entry.second.isLive(); });
        effects_[node] = std::move(effect);
    }
    void stop(const DisplayObject* node) const {
        if (isRunning(node)) {
            effects_.at(node).cancel();
        }
    }
    void stopAll() const {
        for (const auto& [node, effect] : effects_) {
            effect.cancel();
        }
    }

private:
    std::map<const DisplayObject*, Handle> effects_;
};

struct RunningEffects {
    EffectTable blinks;
    EffectTable zooms;
    EffectTable zoomLoops;
};

RunningEffects& running() {
    return runState<RunningEffects>();
}

// Plays one fade, then calls itself with the two alphas swapped. With the default look the glow
// goes from 0 to 1, then 1 to 0, then 0 to 1 again.
void fadeGlow(DisplayObject& node, double duration, GlowFilter glow, double toAlpha, double nextAlpha) {
    const auto show = [&node, glow](double alpha) mutable {
        glow.alpha = alpha;
        node.setFilter(glow);
    };
    Tween& fade = tween(node.scope(), node, duration).value(glow.alpha, toAlpha, show);
    // `show` already holds its own copy of the glow. This sets the copy that the completion
    // callback is about to capture, so the next fade starts where this one ends.
    glow.alpha = toAlpha;
    running().blinks.set(&node, fade.onComplete([=, &node] { fadeGlow(node, duration, glow, nextAlpha, toAlpha); }));
}

// The next round is due after `pause` whether or not the zoom has finished, and a zoom still
// running makes `zoomSprite` skip its turn. With a duration of 0.3 and a pause of 0.5 a zoom takes
// 0.6 seconds, so the call at 0.5 is ignored and the one at 1.0 zooms.
void loopZoom(DisplayObject& node, double zoomTo, double duration, double pause, bool changePos) {
    zoomSprite(node, zoomTo, duration, changePos);
    running().zoomLoops.set(
        &node, node.scope().delayedCall(pause, [=, &node] { loopZoom(node, zoomTo, duration, pause, changePos); }));
}

} // namespace

void blinkSpriteStart(NodeRef<DisplayObject> node, double duration, Color color, BlinkLook look) {
    if (node) {
        // Storing a new handle does not cancel the old one, so an earlier blink must be stopped
        // first or both would fade the same node.
        blinkSpriteStop(node);
        fadeGlow(*node, duration, {color, 0, look.blur, look.strength}, look.startAlpha, look.finishAlpha);
    }
}

// Takes the filter off even when no blink is running.
void blinkSpriteStop(NodeRef<DisplayObject> node) {
    if (node) {
        node->removeFilter();
        running().blinks.stop(&*node);
    }
}

void zoomSprite(NodeRef<DisplayObject> node, double zoomTo, double zoomDuration, bool changePos) {
    if (!node || running().zooms.isRunning(&*node)) {
        return;
    }
    // Read once, so that each step is worked out from the same point and shifts do not add up.
    // With `changePos` the node comes to rest here, its fraction dropped: 10.7 becomes 10.
    const Point home{std::trunc(node->x()), std::trunc(node->y())};
    const auto show = [node, home, changePos](double zoom) {
        if (changePos) {
            node->setPosition(home - Point{node->width(), node->height()} * ((zoom - 1) / 2));
        }
        node->setScale(zoom);
    };
    Timeline& zoom = timeline(node->scope());
    zoom.append(nullptr, zoomDuration).value(1, zoomTo, show);
    zoom.append(nullptr, zoomDuration).value(zoomTo, 1, show);
    running().zooms.set(&*node, zoom);
}

void startLoopPauseZoom(NodeRef<DisplayObject> node, double zoomTo, double zoomDuration, double zoomPause,
                        bool changePos) {
    // A loop that is already running keeps its own settings.
    if (node && !running().zoomLoops.isRunning(&*node)) {
        loopZoom(*node, zoomTo, zoomDuration, zoomPause, changePos);
    }
}

void stopLoopZoom(NodeRef<DisplayObject> node) {
    if (node) {
        running().zoomLoops.stop(&*node);
    }
}

void stopAllLoopZooms() {
    running().zoomLoops.stopAll();
}

void setBlink(NodeRef<Clip> clip, double fromScaleDiff) {
    if (clip) {
        // Puts back the scale of an earlier pulse before it is recorded below; otherwise a scale
        // caught in mid-pulse would become the one to return to.
        freeBlink(clip);
        clip->setValue("wasClipScale", clip->scale());
        clip->setValue(
            "tweenBlink",
            tween(*clip, 0.5).scale(clip->scale() + 0.2 - fromScaleDiff).repeat(Tween::FOREVER).yoyo().handle());
    }
}

void freeBlink(NodeRef<Clip> clip) {
    if (!clip) {
        return;
    }
    clip->value<Handle>("tweenBlink").value_or(Handle()).cancel();
    // 0 stands for a clip that has no recorded scale, which is then left as it is.
    if (const double scale = clip->value<double>("wasClipScale").value_or(0); scale != 0) {
        clip->setScale(scale);
    }
}

void shake(NodeRef<DisplayObject> node, int repeatCount) {
    constexpr double JOLT_SECONDS = 0.1;
    if (!node) {
        return;
    }
    Random& random = runtime().cosmeticRandom();
    const Point offset{random.between(1, 6), random.between(1, 6)};
    tween(*node, JOLT_SECONDS)
        .position(node->position() + offset)
        .ease(Ease::ExpoInOut)
        .delay(JOLT_SECONDS)
        .repeat(std::max(0, repeatCount - 1));
    // Starts as the jolts end and returns to the position read now. With a `repeatCount` of 3 the
    // jolts run from 0.1 to 0.4 seconds, and the way back starts at (3 + 1) * 0.1 = 0.4.
    tween(*node, JOLT_SECONDS).position(node->position()).ease(Ease::ExpoInOut).delay((repeatCount + 1) * JOLT_SECONDS);
}

void setClipUntouchable(NodeRef<DisplayObject> node, double time) {
    if (node) {
        node->setTouchable(false);
        // The node ends up touchable whatever it was before the call.
        node->scope().delayedCall(time, [node] { node->setTouchable(true); });
    }
}

} // namespace rollgrave::toolkit::SpriteUtils
