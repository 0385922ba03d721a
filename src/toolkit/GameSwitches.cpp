/*
 * Sets the shared settings that clips and symbols read; ClipAnim copies its loop switch on
 * construction, so existing clips keep the old value.
 */
#include "toolkit/GameSwitches.h"

#include "toolkit/Lookups.h"
#include "toolkit/symbols/SpriteCreator.h"

namespace rollgrave::toolkit {

void applyGameSwitches() {
    ClipAnim::settings().NEED_LOOP_LISTENER = false;
    ClipAnim::settings().CHECK_BLEND_MODE = false;
    ClipText::settings().AUTO_SCALE = true;
    SpriteCreator::settings().IS_DTF = true;
    // Falls as the text grows: size 20 gives 1 / 6.5, about 0.154, and size 40 about 0.077.
    SpriteCreator::settings().softnesBySizeFunc = [](double size) { return 1 / (size * 0.325); };
    SpriteCreator::setButtonClass<ButtonClipOver>();
}

} // namespace rollgrave::toolkit
