/*
 * Stacks the fire and then the boss in one untouchable clip, so the boss covers the fire; an
 * animation that cannot be made is left out.
 */
#include "gui/art/BossDisplay.h"

#include "toolkit/Lookups.h"

namespace rollgrave::gui {

toolkit::ClipPtr makeBossDisplay(std::string_view bossAnimName) {
    auto display = create<toolkit::Clip>();
    display->setTouchable(false);
    for (const std::string_view name : {std::string_view("boss_fire"), bossAnimName}) {
        if (const toolkit::ClipAnimPtr anim = toolkit::makeAnimNoCache(name, 1, "idle")) {
            display->addChild(anim);
        }
    }
    return display;
}

} // namespace rollgrave::gui
