#pragma once

#include "engine/display/Image.h"
#include "toolkit/NodeRef.h"
#include "toolkit/anim/ClipAnim.h"

/// Everyday operations on the display tree.
namespace rollgrave::toolkit::SpriteUtils {

/// The way in which anything leaves the screen. Also disposes a node that has no parent; ignores null.
void removeFromParent(NodeRef<DisplayObject> node, bool dispose = true);
void removeAllChilds(NodeRef<Container> container, bool dispose = true);
/// For nodes of the overlay, which their owners keep: nothing is disposed.
void removeFromNativeParent(NodeRef<DisplayObject> node);
void removeAllNativeChilds(NodeRef<Container> container);

/// False, and nothing changes, when `content` has no such part.
bool replacePart(Clip& content, std::string_view path, const DisplayObjectPtr& node, bool disposeOld = true);
/// Puts `newClip` at the depth and position of a part and under its name, and gives it back; null without that part.
template <class T>
std::shared_ptr<T> replaceClip(Clip& content, std::string_view path, std::shared_ptr<T> newClip,
                               bool disposeOld = true) {
    return replacePart(content, path, newClip, disposeOld) ? newClip : nullptr;
}

/// Shows a one-shot effect, which the caller has started with a play count. When it completes it is removed and
/// disposed, and then `onComplete` runs. Does nothing with a missing or disposed movie or container.
ClipAnimPtr playAndRemove(ClipAnimPtr movie, NodeRef<Container> container, Point position, AnimCallback onComplete = {},
                          bool bottom = false);
/// Runs `callback` when the armature next ends a loop.
void setOnAnimCompleteCallback(Armature& armature, Callback callback);

// Finding, by the nodes' own names joined by "."; null for what is not there.
DisplayObjectPtr getDisplayObject(DisplayObject& top, std::string_view path);
std::shared_ptr<TextField> getTextField(DisplayObject& top, std::string_view path);
std::shared_ptr<Sprite> getSprite(DisplayObject& top, std::string_view path);
/// Everything below `container` that is no container itself, depth first.
std::vector<DisplayObjectPtr> getAllChildrens(const Container& container);

// Changes to a whole subtree.
void applyAutoScaleToAllTexts(Container& top);
/// Lifts nested texts into `top`, above everything else, where they look as before.
void moveTextFieldsOnTop(Container& top, bool touchable = false);
/// Fills each text whose name contains "label" with the localized text of that name.
void applyAllLabels(Container& top);
void setSmoothingInAllImages(Container& top, TextureSmoothing smoothing);
void setBlendModeInAllImages(Container& top, BlendMode blendMode);
/// Rounds every position.
void normalizeCoords(DisplayObject& top);
/// Holds and releases every armature.
void pause(NodeRef<Container> top);
void resume(NodeRef<Container> top);

// Placeholders that are filled by their names.
/// Replaces "anim_ARMATURE" by that armature; with "_d" at the end it takes no touches.
void applyAnims(Container& container);
/// Empties "$anim_ARMATURE" and puts that armature into it.
void applyAnimsNew(Container& container, std::string_view defaultAnimName = "idle", bool needTouchable = false);
/// Puts the symbol into "$clip_SYMBOL" or "$clip_SYMBOL$scale_PERCENT".
void loadClips(Container& container);
/// Masks a part with its sibling of the same name followed by "_mask".
void applyMask(NodeRef<DisplayObject> node, bool inverted = false);

// Measuring. `parent` defaults to the node's own.
void alignCenterWidth(DisplayObject& node, NodeRef<Container> parent = nullptr);
void alignCenterHeight(DisplayObject& node, NodeRef<Container> parent = nullptr);
Point translateCoords(const DisplayObject& source, const DisplayObject& target, Point point = {});
bool isFlippedHorizontally(const DisplayObject& node);
/// With the scales of all ancestors; 1 for null.
double getGlobalScaleX(NodeRef<DisplayObject> node);
double getGlobalScaleY(NodeRef<DisplayObject> node);
inline double getGlobalScale(NodeRef<DisplayObject> node) {
    return getGlobalScaleX(node);
}
/// From the top-left corner of the node to its bottom-right one, on the stage.
Rect getRectangleFromDisplayObject(NodeRef<DisplayObject> node);
/// Whether the node's origin is on the screen, edges included.
bool isInSignOfCamera(NodeRef<DisplayObject> node);

// Pictures of nodes. They throw on a host that cannot draw.
/// `bounds` are in the node's own coordinates; the picture takes the node's scale.
std::shared_ptr<Image> drawToBitmap(const DisplayObject& node, std::optional<Rect> bounds = {});
/// The picture stands where the node's origin is on the stage; null for null.
std::shared_ptr<Image> getImageFromDisplayObject(NodeRef<DisplayObject> node);

} // namespace rollgrave::toolkit::SpriteUtils
