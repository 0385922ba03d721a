/*
 * Takes nodes off the display tree, swaps parts of a clip and plays effects that remove themselves
 * when done. Single nodes leave through removeFromParent(), which replacePart() and a completed
 * effect use too, while whole containers are emptied by their own removeChildren(). The dispose
 * flag decides whether what was removed is also disposed.
 */
#include "toolkit/tree/SpriteUtils.h"

#include "engine/animation/armature/Armature.h"

#include <fmt/format.h>

namespace rollgrave::toolkit::SpriteUtils {

void removeFromParent(NodeRef<DisplayObject> node, bool dispose) {
    if (!node) {
        return;
    }
    // The parent may hold the last other reference, so this one keeps the node alive until
    // dispose().
    const DisplayObjectPtr held = node->shared_from_this();
    held->removeFromParent();
    if (dispose) {
        held->dispose();
    }
}

void removeAllChilds(NodeRef<Container> container, bool dispose) {
    if (container) {
        container->removeChildren(dispose);
    }
}

void removeFromNativeParent(NodeRef<DisplayObject> node) {
    removeFromParent(node, false);
}

void removeAllNativeChilds(NodeRef<Container> container) {
    removeAllChilds(container, false);
}

bool replacePart(Clip& content, std::string_view path, const DisplayObjectPtr& node, bool disposeOld) {
    DisplayObject* old = content.find<DisplayObject>(path);
    if (!old) {
        return false;
    }
    // The part is known to exist here. "a.b.c" becomes "c" within the clip "a.b", because the
    // child list and the part name to change belong to that inner clip.
    if (const std::size_t dot = path.rfind('.'); dot != path.npos) {
        return replacePart(content.clip(path.substr(0, dot)), path.substr(dot + 1), node, disposeOld);
    }
    if (old->parent() != &content) {
        throw std::logic_error(fmt::format("part \"{}\" is no longer a child of its clip", path));
    }
    // The new node takes the index of the old one, and the position is copied before the old one
    // can be disposed.
    content.addChildAt(node, content.getChildIndex(*old));
    node->setPosition(old->position());
    removeFromParent(old, disposeOld);
    content.setPart(std::string(path), node);
    return true;
}

ClipAnimPtr playAndRemove(ClipAnimPtr movie, NodeRef<Container> container, Point position, AnimCallback onComplete,
                          bool bottom) {
    if (!movie || !container || movie->isDisposed() || container->isDisposed()) {
        return movie;
    }
    movie->setPosition(position);
    container->addChildAt(movie, bottom ? 0 : container->numChildren());
    movie->setOnComplete([onComplete = std::move(onComplete)](ClipAnim& played) {
        removeFromParent(played);
        onComplete(played);
    });
    return movie;
}

void setOnAnimCompleteCallback(Armature& armature, Callback callback) {
    armature.scope().listenOnce(armature, Armature::LOOP_COMPLETE, std::move(callback));
}

} // namespace rollgrave::toolkit::SpriteUtils
