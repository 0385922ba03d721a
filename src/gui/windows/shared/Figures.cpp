#include "gui/windows/shared/Figures.h"

#include "toolkit/Lookups.h"

namespace rollgrave::gui {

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

std::string timesText(int count) {
    return "x" + std::to_string(count);
}

} // namespace rollgrave::gui
