#pragma once

#include "engine/display/Color.h"
#include "toolkit/NodeRef.h"
#include "toolkit/clips/Clip.h"

/// Small effects that draw the eye to a node. Times are seconds. Each ends when its node is disposed, and does nothing
/// for null.
namespace rollgrave::toolkit::SpriteUtils {

struct BlinkLook {
    double startAlpha = 1;
    double finishAlpha = 0;
    double blur = 6;
    double strength = 10;
};

/// A glow that comes and goes until it is stopped.
void blinkSpriteStart(NodeRef<DisplayObject> node, double duration, Color color, BlinkLook look = {});
void blinkSpriteStop(NodeRef<DisplayObject> node);

/// To `zoomTo` and back to 1. Ignored while the node is zooming. `changePos` keeps the centre of a node in place whose
/// origin is its corner.
void zoomSprite(NodeRef<DisplayObject> node, double zoomTo, double zoomDuration = 0.3, bool changePos = true);
/// Asks for a zoom every `zoomPause` seconds.
void startLoopPauseZoom(NodeRef<DisplayObject> node, double zoomTo, double zoomDuration, double zoomPause,
                        bool changePos = true);
inline void startLoopZoom(NodeRef<DisplayObject> node, double zoomTo, double zoomDuration, bool changePos = true) {
    startLoopPauseZoom(node, zoomTo, zoomDuration, 0.5, changePos);
}
/// A zoom that is under way still ends.
void stopLoopZoom(NodeRef<DisplayObject> node);
void stopAllLoopZooms();

/// Pulses the scale by 0.2 less `fromScaleDiff`, until `freeBlink` puts it back.
void setBlink(NodeRef<Clip> clip, double fromScaleDiff = 0);
void freeBlink(NodeRef<Clip> clip);

void shake(NodeRef<DisplayObject> node, int repeatCount);
void setClipUntouchable(NodeRef<DisplayObject> node, double time = 1);

} // namespace rollgrave::toolkit::SpriteUtils
