/*
 * Shows a teaching card whose picture is an image, a boost's icon or a drawing made by a callback.
 * `fill` sets the texts and hangs the picture in the part "img". On closing, `realHide` runs
 * `onHide_` first; then, if the card is about a boost and a field is present, `handOverBoost`
 * moves that part to the main container, flies it to the boost's slot and reports the boost as
 * used. The flight runs on the field's scope, not on that of the closing window.
 */
#include "gui/windows/tutorial/TutorWindow.h"

#include "core/Game.h"
#include "core/text/Localization.h"
#include "engine/animation/tween/Timeline.h"
#include "gameplay/boosts/BoostsController.h"
#include "gameplay/field/GameContainer.h"
#include "gameplay/ports/LevelHud.h"
#include "gui/art/BossDisplay.h"
#include "gui/art/ClipLoader.h"
#include "gui/screens/MainContainer.h"
#include "model/Callbacks.h"
#include "toolkit/tree/SpriteUtils.h"

namespace rollgrave::gui {
namespace {

constexpr Point PICTURE_BOX{850, 760};
constexpr double MAX_PICTURE_SCALE = 3;
constexpr double BOOST_PICTURE_SCALE = 4;

constexpr double FLYING_SCALE = 0.3;
constexpr double FLIGHT_SECONDS = 1;
constexpr double FLIGHT_FADE_SECONDS = 0.3;

void fitPicture(ClipLoader& picture) {
    if (picture.isLoaded()) {
        const Point size{picture.originalSourceWidth(), picture.originalSourceHeight()};
        picture.setPivot(size.x / 2, size.y / 2);
        // The tightest of the three limits wins. A picture of 1700 by 760 gives 3, 0.5 and 1, so
        // it is halved; one of 100 by 100 stops at 3 and does not fill the box.
        picture.setScale(std::min({MAX_PICTURE_SCALE, PICTURE_BOX.x / size.x, PICTURE_BOX.y / size.y}));
    }
}

DisplayObjectPtr drawWayToBoss() {
    auto picture = create<toolkit::Clip>();
    const toolkit::ClipAnimPtr ring = picture->addChild(toolkit::makeAnimNoCache("progress_bar", 0.8, "open"));
    ring->setY(75);
    ring->setTime(ring->getTotalTime() / 2, true);
    const toolkit::ClipPtr boss = picture->addChild(makeBossDisplay("area_boss_1"));
    boss->setPosition(-200, 275);
    boss->setScale(1.25);
    return picture;
}

/// The flight belongs to the field, so the boost never reaches another level.
void handOverBoost(const model::Item* boost, const DisplayObjectPtr& picture, gameplay::GameContainer& field) {
    // Without a slot for the boost there is no flight, and the boost isn't reported as used
    // either.
    toolkit::Clip* slot = field.getPanels().getBoostIcon(boost);
    if (!slot) {
        return;
    }
    Container& root = core::Game::getMainContainer();
    // This has to precede `addChild`, as the picture's place on the screen follows from the parent
    // that it still has in the window.
    picture->setPosition(toolkit::SpriteUtils::translateCoords(*picture, root));
    picture->setScale(FLYING_SCALE);
    picture->setTouchable(false);
    root.addChild(picture);
    // The picture now hangs in the main container, which outlives the field, so the field's scope
    // must see to its removal if the level ends in mid-flight.
    Handle removal = field.scope().defer([picture] { toolkit::SpriteUtils::removeFromParent(picture); });

    Timeline& flight = timeline(field.scope());
    flight.append(picture, FLIGHT_SECONDS).position(toolkit::SpriteUtils::translateCoords(*slot, root));
    flight.append(picture, FLIGHT_FADE_SECONDS).alpha(0);
    // `slot` and `field` are held without ownership. That works because the timeline belongs to
    // the field's scope.
    flight.onComplete([boost, slot, &field, removal]() mutable {
        field.getBoostsController().onBoostUsed(boost);
        toolkit::ButtonClipOver::onSomeTouch(*slot);
        removal.cancel();
    });
}

} // namespace

std::shared_ptr<TutorWindow> TutorWindow::of(gameplay::TutorStep tutorData, Callback onHide) {
    return shown(create<TutorWindow>(std::move(tutorData), std::move(onHide)));
}

std::shared_ptr<TutorWindow> TutorWindow::ofGamePlay() {
    const gameplay::TutorStep step{.text = "tutor_gameplay_text", .title = "tutor_gameplay_title"};
    return shown(create<TutorWindow>(step, Callback(), drawWayToBoss));
}

void TutorWindow::fill() {
    const auto textOf = [](const std::optional<std::string>& key) { return key ? core::tr(*key) : std::string(); };
    // A boost's own name takes precedence over the step's title. A missing key gives an empty
    // text.
    content().setText("title", step_.boost ? step_.boost->getName() : textOf(step_.title));
    content().setText("text", textOf(step_.text));
    hideOnTap("btn", "got_it");
    content().clip("img").addChild(picture());
}

// The image comes first, then the boost, then the maker. With none of them an empty clip is
// returned, so `fill` has a child to add in any case.
DisplayObjectPtr TutorWindow::picture() const {
    if (step_.img) {
        return ClipLoader::of(*step_.img, {.onLoad = fitPicture});
    }
    if (step_.boost) {
        return step_.boost->getIcon(BOOST_PICTURE_SCALE, true);
    }
    return makePicture_ ? makePicture_() : create<toolkit::Clip>();
}

void TutorWindow::realHide(bool sound) {
    CommonWindowRotatable::realHide(sound);
    model::notify(std::exchange(onHide_, {}));
    if (!step_.boost) {
        return;
    }
    if (const auto field = core::Game::getMainContainer().getGameContainer()) {
        handOverBoost(step_.boost, content().part("img").shared_from_this(), *field);
    }
}

} // namespace rollgrave::gui
