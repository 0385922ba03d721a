/*
 * Finds nodes in a display tree by path or by type and changes whole subtrees at once. The changes
 * to a subtree first collect their nodes with allWithin() and then loop over that list, so a loop
 * may move nodes about without upsetting the walk. Lookups by path go down one name at a time, and
 * the typed ones only cast what getDisplayObject() found.
 */
#include "core/text/Localization.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "toolkit/text/TextEmbeding.h"
#include "toolkit/tree/SpriteUtils.h"

namespace rollgrave::toolkit::SpriteUtils {
namespace {

/// The `Node`s at and below `top`, depth first, looking only into `Entered`s.
template <class Node, class Entered = Sprite>
std::vector<std::shared_ptr<Node>> allWithin(DisplayObject& top, bool isTop = true) {
    // A node comes before its children. The top is looked into whatever container it is, but
    // further down only an Entered is: with Sprite, a nested container that is no Sprite can be
    // listed itself, yet its children are not. Passing Container goes through all of them.
    std::vector<std::shared_ptr<Node>> found;
    if (auto node = top.as<Node>()) {
        found.push_back(std::move(node));
    }
    const Container* container = isTop ? dynamic_cast<Container*>(&top) : dynamic_cast<Entered*>(&top);
    if (container) {
        for (const DisplayObjectPtr& child : container->children()) {
            std::ranges::move(allWithin<Node, Entered>(*child, false), std::back_inserter(found));
        }
    }
    return found;
}

void forEachAnim(NodeRef<Container> top, void (ClipAnim::*action)()) {
    if (top) {
        for (const ClipAnimPtr& anim : allWithin<ClipAnim, Container>(*top)) {
            std::invoke(action, anim);
        }
    }
}

} // namespace

DisplayObjectPtr getDisplayObject(DisplayObject& top, std::string_view path) {
    DisplayObjectPtr found = top.as<Sprite>();
    for (const std::string& name : split(path, ".")) {
        // Once a name is not found, the cast of null gives null again, so the remaining names keep
        // the result null.
        const auto* container = dynamic_cast<Container*>(found.get());
        found = container ? container->getChildByName(name) : nullptr;
    }
    return found;
}

std::shared_ptr<TextField> getTextField(DisplayObject& top, std::string_view path) {
    return std::dynamic_pointer_cast<TextField>(getDisplayObject(top, path));
}

std::shared_ptr<Sprite> getSprite(DisplayObject& top, std::string_view path) {
    return std::dynamic_pointer_cast<Sprite>(getDisplayObject(top, path));
}

std::vector<DisplayObjectPtr> getAllChildrens(const Container& container) {
    std::vector<DisplayObjectPtr> leaves;
    for (const DisplayObjectPtr& child : container.children()) {
        // The walk also lists the containers it passes through, and the filter drops them.
        std::ranges::copy_if(allWithin<DisplayObject, Container>(*child), std::back_inserter(leaves),
                             [](const DisplayObjectPtr& node) { return !node->as<Container>(); });
    }
    return leaves;
}

void applyAutoScaleToAllTexts(Container& top) {
    for (const auto& field : allWithin<TextField>(top)) {
        field->setAutoScale(true);
    }
}

void moveTextFieldsOnTop(Container& top, bool touchable) {
    for (const auto& field : allWithin<TextField>(top)) {
        if (field->parent() == &top) {
            continue;
        }
        double scale = 1;
        // The scale of top itself stays out, since the field remains below it. A field of scale
        // 0.5 in a clip of scale 0.8 gets 0.4.
        for (const DisplayObject* node = field.get(); node != &top; node = node->parent()) {
            scale *= node->scale();
        }
        // Has to come before addChild(), while the field still hangs under its old parents, whose
        // offsets go into the result.
        field->setPosition(translateCoords(*field, top));
        field->setScale(scale);
        // A field that took no touches before does not start to, even when touchable is true.
        field->setTouchable(touchable && field->touchable());
        top.addChild(field);
    }
}

void applyAllLabels(Container& top) {
    for (const auto& field : allWithin<TextField>(top)) {
        if (contains(field->name(), "label")) {
            TextEmbeding::common(field, core::tr(field->name()));
        }
    }
}

void setSmoothingInAllImages(Container& top, TextureSmoothing smoothing) {
    for (const auto& image : allWithin<Image>(top)) {
        image->setTextureSmoothing(smoothing);
    }
}

void setBlendModeInAllImages(Container& top, BlendMode blendMode) {
    for (const auto& image : allWithin<Image>(top)) {
        image->setBlendMode(blendMode);
    }
}

void normalizeCoords(DisplayObject& top) {
    // The list includes top, so its own position is rounded too.
    for (const auto& node : allWithin<DisplayObject, Container>(top)) {
        node->setPosition(roundHalfUp(node->x()), roundHalfUp(node->y()));
    }
}

void pause(NodeRef<Container> top) {
    forEachAnim(top, &ClipAnim::stopAnimation);
}

void resume(NodeRef<Container> top) {
    forEachAnim(top, &ClipAnim::playAnimation);
}

} // namespace rollgrave::toolkit::SpriteUtils
