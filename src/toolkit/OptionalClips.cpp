/*
 * Gives callers a clip they can place at once, whether or not its artwork exists or has loaded.
 */
#include "toolkit/OptionalClips.h"

#include "core/resources/ResourcePack.h"
#include "toolkit/Lookups.h"

namespace rollgrave::toolkit {

ClipPtr getSNIcon(std::string_view sn, double scale) {
    const std::string symbol = std::string("sn_icon_").append(sn);
    // Asking first avoids the throw of makeClip() for an unknown symbol: "web" looks for
    // "sn_icon_web".
    ClipPtr icon = clipData(symbol) ? makeClip(symbol) : create<Clip>();
    icon->setScale(scale);
    return icon;
}

ClipPtr getAnim(core::ResourcePack& pack, std::string armatureName, double scale, std::string animName) {
    ClipPtr holder = create<Clip>();
    pack.load(
        holder->scope().guard([&clip = *holder, name = std::move(armatureName), scale, label = std::move(animName)] {
            if (const ClipAnimPtr anim = makeAnimNoCache(name, scale, label)) {
                clip.addChild(anim);
            }
        }));
    return holder;
}

} // namespace rollgrave::toolkit
