#include "gui/framework/StillParts.h"

#include "engine/display/Quad.h"
#include "toolkit/clips/ButtonClip.h"
#include "toolkit/clips/ClipImage.h"
#include "toolkit/clips/ClipText.h"

#include <typeinfo>

namespace rollgrave::gui {
namespace {

/// Pictures and texts change only when the code changes them, which the backdrop then shows at once.
bool isStillKind(const std::type_info& type) {
    return type == typeid(toolkit::ClipImage) || type == typeid(toolkit::ClipText) || type == typeid(Image) ||
           type == typeid(Quad);
}

/// Plain groups, buttons among them, hold still what they hold. A figure, a scroller or a loader does not.
bool isGroupKind(const std::type_info& type) {
    return type == typeid(toolkit::Clip) || type == typeid(toolkit::ButtonClip) ||
           type == typeid(toolkit::ButtonClipOver) || type == typeid(Sprite);
}

/// Walks the node in drawing order and notes in `last` each picture or text drawn before anything that may move;
/// false once it meets that. A group is never the last, since what is added to it later may move.
bool walk(DisplayObject& node, DisplayObject*& last) {
    if (!node.visible()) {
        return true;
    }
    // What is transparent waits to be faded in, and masks and filters end no backdrop.
    if (node.alpha() <= 0 || node.mask() || node.filter() || node.isMask()) {
        return false;
    }
    const std::type_info& type = typeid(node);
    if (isGroupKind(type)) {
        auto& group = static_cast<Container&>(node);
        for (int i = 0; i < group.numChildren(); ++i) {
            if (!walk(*group.getChildAt(i), last)) {
                return false;
            }
        }
        return true;
    }
    if (!isStillKind(type)) {
        return false;
    }
    last = &node;
    return true;
}

} // namespace

DisplayObject* lastStillPart(DisplayObject& content) {
    DisplayObject* last = nullptr;
    walk(content, last);
    return last;
}

} // namespace rollgrave::gui
