/*
 * Turns descriptions of art into clips for code that does not build them itself. draw() picks a
 * builder by kind, and missing symbols or animations become empty clips, so callers can add the
 * result without a test for null. Pictures and avatars are returned at once and filled later, when
 * their loader reports. Delayed work is tied to the scope of the clip it fills, so it ends with
 * that clip.
 */
#include "gui/art/ClipPresenter.h"

#include "core/log/Log.h"
#include "engine/display/Quad.h"
#include "gameplay/objects/GameObjectFactory.h"
#include "gui/art/ClipLoader.h"
#include "toolkit/Lookups.h"
#include "toolkit/text/TextEmbeding.h"
#include "toolkit/text/TextFormating.h"
#include "toolkit/tree/SpriteUtils.h"

namespace rollgrave::gui {
namespace {

using model::Art;
using toolkit::ClipPtr;

constexpr double SHINE_SCALE = 0.5;
constexpr double SHINE_Y = -60;
constexpr double BONUS_BALLS_SCALE = 2;

ClipPtr drawSymbol(const Art& art) {
    if (!toolkit::clipData(art.name)) {
        // The gap is reported, and an empty clip stands in for the symbol.
        runtime().reportMissing("symbol", art.name);
        return create<toolkit::Clip>();
    }
    ClipPtr clip = toolkit::makeClip(art.name);
    clip->setScale(art.scale);
    if (!art.caption.empty()) {
        toolkit::TextEmbeding::common(clip->find<toolkit::ClipText>("text"), art.caption);
    }
    return clip;
}

ClipPtr withShine(ClipPtr clip) {
    if (const toolkit::ClipAnimPtr shine = toolkit::makeAnimNoCache("shine", SHINE_SCALE, "idle")) {
        shine->setY(SHINE_Y);
        shine->gotoRandomFrame();
        // Index 0 puts the shine behind everything the symbol draws.
        clip->addChildAt(shine, 0);
    }
    return clip;
}

/// The caller may scale the holder, while the picture takes its own scale only when it arrives.
ClipPtr drawBall(const Art& art) {
    auto holder = create<toolkit::Clip>();
    holder->addChild(
        ClipLoader::ofCenter(art.name, {.scale = art.scale, .textureCache = FixedTextureCache::ofBalls()}));
    return holder;
}

// Scales by the shorter side, so the node covers the square and may stick out of it: 200 by 100
// with a side of 50 is scaled by 0.5 to 100 by 50.
void coverSquare(DisplayObject& node, double side) {
    const Rect own = node.localBounds();
    node.setScale(side / std::min(own.width, own.height));
}

void fillAvatar(toolkit::Clip& avatar, const model::AvatarRequest& request) {
    const ClipPtr placeholder = request.placeholder ? avatar.addChild(toolkit::makeClip("default_avatar")) : nullptr;
    if (placeholder) {
        coverSquare(*placeholder, request.width);
    }
    // Without an address only the placeholder, if wanted, is left, and onComplete is not called.
    if (request.url.empty()) {
        return;
    }
    const auto showPhoto = [&avatar, placeholder, request](ClipLoader& photo) {
        // The loader calls back after a failure too. The placeholder then stays and onComplete is
        // not called.
        if (!photo.isLoaded()) {
            core::logW(request.failureLine);
            return;
        }
        toolkit::SpriteUtils::removeFromParent(placeholder);
        coverSquare(photo, request.width);
        // Cuts off what coverSquare lets stick out. The photo's origin is its top left corner, so
        // the right or the bottom is lost, not both sides evenly.
        avatar.setMask(create<Quad>(request.width, request.width));
        if (request.onComplete) {
            request.onComplete(photo.as<toolkit::Clip>());
        }
    };
    avatar.addChild(ClipLoader::of(request.url, {.onLoad = showPhoto}));
}

} // namespace

bool ClipPresenter::hasSymbol(const std::string& name) const {
    return toolkit::clipData(name) != nullptr;
}

bool ClipPresenter::hasArmature(const std::string& name) const {
    return toolkit::animData(name) != nullptr;
}

ClipPtr ClipPresenter::draw(const Art& art) {
    switch (art.kind) {
    case Art::Kind::Symbol: return drawSymbol(art);
    case Art::Kind::ShiningSymbol: return withShine(drawSymbol(art));
    case Art::Kind::Armature:
    // Both kinds share one builder, which looks at the kind again for the last argument of
    // makeAnim.
    case Art::Kind::UncachedArmature: return animate(art);
    case Art::Kind::Picture: return ClipLoader::of(art.name, {.scale = art.scale});
    case Art::Kind::CentredPicture: return ClipLoader::ofCenter(art.name, {.scale = art.scale});
    case Art::Kind::BallPicture: return drawBall(art);
    case Art::Kind::Empty: break;
    }
    return create<toolkit::Clip>();
}

toolkit::ClipAnimPtr ClipPresenter::animate(const Art& art) {
    const std::string_view label = art.label.empty() ? toolkit::ClipAnim::DEFAULT_ANIM : art.label;
    const toolkit::ClipAnimPtr anim = toolkit::makeAnim(art.name, {}, label, art.kind == Art::Kind::Armature);
    if (!anim) {
        // An animation without data keeps the result usable where a null would have to be tested
        // for.
        return create<toolkit::ClipAnim>(nullptr);
    }
    anim->setScale(art.scale);
    if (art.randomFrame) {
        anim->gotoRandomFrame();
    }
    return anim;
}

// Returns the frame at once, with a function that puts the icon in when the caller wants it. That
// function holds a plain pointer, so keeping it does not keep the clip alive, and the clip's scope
// guards the call. It also uses this presenter, which must still exist by then. Each call adds
// another icon.
std::pair<ClipPtr, std::function<void()>> ClipPresenter::drawFramed(const Art& frame, const Art& icon) {
    const ClipPtr clip = draw(frame);
    return {clip, clip->scope().guard([this, frame = clip.get(), icon] {
                if (toolkit::Clip* holder = frame->find("icon")) {
                    holder->addChild(draw(icon));
                }
            })};
}

ClipPtr ClipPresenter::drawFieldObject(gameplay::GameContainer& field, model::GameObjectType kind, int hitCount) {
    auto holder = create<toolkit::Clip>();
    if (const ClipPtr looks = gameplay::GameObjectFactory(field).getPicture(static_cast<int>(kind), hitCount).clip) {
        holder->addChild(looks);
        if (kind == model::GameObjectType::BONUS_BALLS) {
            looks->setScale(BONUS_BALLS_SCALE);
        } else if (const auto anim = looks->getChildAt(0)->as<toolkit::ClipAnim>()) {
            // The empty clip takes the place of the "text" bone, so the object is shown without
            // its count. Bonus balls are only enlarged and keep theirs.
            anim->replaceBone("text", create<toolkit::Clip>());
        }
    }
    return holder;
}

ClipPtr ClipPresenter::drawAvatar(const model::AvatarRequest& request) {
    auto avatar = create<toolkit::Clip>();
    if (request.loadDelay > 0) {
        // The delay belongs to the avatar's own scope, so a plain pointer is enough: the call is
        // dropped if the avatar goes first. Until then the caller has an empty clip, without even
        // the placeholder.
        avatar->scope().delayedCall(request.loadDelay,
                                    [frame = avatar.get(), request] { fillAvatar(*frame, request); });
    } else {
        fillAvatar(*avatar, request);
    }
    return avatar;
}

std::string ClipPresenter::countText(const std::string& key, int count) const {
    return toolkit::TextFormating::countText(key, count);
}

std::string ClipPresenter::currencyText(double value, const std::string& currency, double exchange,
                                        bool needFraction) const {
    return toolkit::TextFormating::getCurrencyText(value, currency, exchange, needFraction);
}

} // namespace rollgrave::gui
