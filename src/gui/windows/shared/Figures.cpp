/*
 * Puts animated armatures into clips, either beside the existing children or in place of a named
 * part. The other functions build on addFigure, which returns a usable object even when the
 * armature cannot be made.
 */
#include "gui/windows/shared/Figures.h"

#include "toolkit/Lookups.h"
#include "toolkit/tree/SpriteUtils.h"

namespace rollgrave::gui {
namespace {

constexpr double SKULL_LANTERN_SCALE = 3;

} // namespace

// The labels must not be empty, as the first one is also the starting pose. A failed lookup yields
// an animation without content, so callers can use the reference unchecked.
toolkit::ClipAnim& addFigure(Container& holder, std::string_view armature, double scale,
                             std::vector<std::string> labels) {
    toolkit::ClipAnimPtr figure = toolkit::makeAnimNoCache(armature, scale, labels.front());
    if (figure) {
        figure->playSequence(std::move(labels));
    } else {
        // The lookup has reported it; the window must still open, as it may be the only way on.
        figure = create<toolkit::ClipAnim>(nullptr);
    }
    figure->setTouchable(false);
    return *holder.addChild(figure);
}

toolkit::ClipAnim& replaceByFigure(toolkit::Clip& content, std::string_view path, std::string_view armature,
                                   double scale, std::string label) {
    // The figure is first added inside the part that it is to replace, and replacePart then puts
    // it in that part's stead under the same path.
    toolkit::ClipAnim& figure = addFigure(content.clip(path), armature, scale, {std::move(label)});
    toolkit::SpriteUtils::replacePart(content, path, figure.shared_from_this());
    return figure;
}

void addSkulls(toolkit::Clip& content, std::string_view armature) {
    for (const char* holder : {"skull_0", "skull_1"}) {
        addFigure(content.clip(holder), armature, SKULL_LANTERN_SCALE);
    }
}

} // namespace rollgrave::gui
