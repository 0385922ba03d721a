/*
 * Offers random abilities on reels that spin once the player has paid by free use, advert or
 * purchase. fill draws the outcomes before any payment; all three ways meet in onPaid, which
 * starts spin, and the last reel to stop unlocks the choice. The field isRolled_ marks a spin as
 * paid for, so a rebuild keeps the outcomes and spins again. finish reports the choice, or null if
 * the window closes without one, and does so only once.
 */
#include "gui/windows/level/ChooseAbilityWindow.h"

#include "core/Game.h"
#include "core/text/Localization.h"
#include "gameplay/field/GameContainer.h"
#include "gui/windows/shared/AdvertButtons.h"
#include "model/protocol/AMF.h"
#include "model/protocol/Queries.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "toolkit/tree/SpriteUtils.h"

#include <fmt/format.h>

namespace rollgrave::gui {
namespace {

// The first of these is the reel's outcome; the others only fill the drum.
constexpr int ABILITIES_PER_REEL = 3;
/// Seconds from the start of one reel to that of the next.
constexpr double REEL_STAGGER = 0.2;
constexpr double REEL_NAME_FADE_SECONDS = 0.3;

} // namespace

std::shared_ptr<ChooseAbilityWindow> ChooseAbilityWindow::of(gameplay::GameContainer& field,
                                                             ChoiceCallback onContinue) {
    return shown(create<ChooseAbilityWindow>(field, std::move(onContinue)), {.sound = false});
}

ChooseAbilityWindow::ChooseAbilityWindow(gameplay::GameContainer& field, ChoiceCallback onContinue)
    : field_(field.as<gameplay::GameContainer>()), onContinue_(std::move(onContinue)) {}

toolkit::Clip& ChooseAbilityWindow::reel(int index) const {
    return content().clip(fmt::format("item_{}", index));
}

void ChooseAbilityWindow::fill() {
    content().setText("title", core::tr("choose_ability_title_2"));
    for (int index = 0; index < REELS; ++index) {
        // A spin that has been paid for keeps its outcome when the device turns.
        if (!isRolled_) {
            reels_[index] = core::Game::getStaticData().getAbilities().getRandom(ABILITIES_PER_REEL);
        }
        fillReel(index);
    }
    fillButtons();
    content().clip("hint").setText("text", core::tr("choose_ability_hint"));
    if (isRolled_) {
        spin();
    }
}

// An empty draw is allowed: the outcome is then null, the name is blank, and a tap on the reel
// reports null.
void ChooseAbilityWindow::fillReel(int index) {
    const auto& abilities = reels_[index];
    const model::Ability* outcome = abilities.empty() ? nullptr : abilities.front();
    toolkit::Clip& clip = reel(index);

    // The drum takes over the name icon, under which spin and onReelStop look it up.
    const auto drum = toolkit::SpriteUtils::replaceClip(clip, "icon", toolkit::makeAnimNoCache("roulette", 1, "close"));
    for (std::size_t i = 0; i < abilities.size(); ++i) {
        drum->replaceBone(fmt::format("item_{}", i), abilities[i]->getIcon(field_.get()));
    }
    drum->setMask(clip.part("roulette_mask").shared_from_this());

    clip.setText("text", outcome ? outcome->getName() : "");
    clip.part("text").setAlpha(0);
    clip.part("name_box").setAlpha(0);
    // Locked until the last reel stops, so an outcome cannot be taken before it has been paid for
    // and revealed.
    clip.setTouchable(false);
    clip.onClick([this, outcome] {
        // The choice must be reported before hiding, because realHide reports null if the callback
        // is still there.
        finish(outcome);
        hide();
    });
}

void ChooseAbilityWindow::fillButtons() {
    hideOnTap("btn_ok", "continue");
    AdvertButtons::holdBack(content().part("btn_ok"));

    const bool isFree = !core::Game::getUser().isFreeAbilityUsed();
    toolkit::Clip& free = content().clip("btn_free");
    free.setVisible(isFree);
    free.setText("text", core::tr("for_free"));
    free.onClick(
        [this] { model::Queries::freeAbilityUse(model::AMF::readThen(guarded(&ChooseAbilityWindow::onPaid))); });

    AdvertButtons::offerAdvertOrPrice(content(),
                                      {.kind = model::UserAdType::START_LEVEL_ABILITY,
                                       .onGranted = guarded(&ChooseAbilityWindow::onPaid),
                                       .isOpen = [this, isFree] { return !isRolled_ && !isFree; }},
                                      "get_for");
    // Comes after the offer is set up, so that the price button stays hidden while the free use is
    // available.
    if (isFree) {
        content().part("btn_buy").setVisible(false);
    }
}

void ChooseAbilityWindow::onPaid() {
    // The flag is swapped as it is tested, so a second grant, such as an advert ending after a
    // purchase, does not restart the reels.
    if (!std::exchange(isRolled_, true)) {
        spin();
    }
}

void ChooseAbilityWindow::spin() {
    // Once paid for, the spin cannot be skipped or bought again: the continue button goes along
    // with the three ways to pay.
    for (const char* button : {"btn_ok", "btn_ad", "btn_buy", "btn_free"}) {
        content().part(button).setVisible(false);
    }
    for (int index = 0; index < REELS; ++index) {
        // Reels start at 0, 0.2, 0.4 seconds and so on. The delay belongs to the content's scope,
        // as a rebuild calls spin again for its new content.
        content().scope().delayedCall(REEL_STAGGER * index, [this, index] {
            toolkit::ClipAnim& drum = reel(index).anim("icon");
            drum.gotoAndPlay("change", 1);
            drum.setOnComplete([this, index] { onReelStop(index); });
        });
    }
}

void ChooseAbilityWindow::onReelStop(int index) {
    tween(reel(index).part("text"), REEL_NAME_FADE_SECONDS).alpha(1);
    tween(reel(index).part("name_box"), REEL_NAME_FADE_SECONDS).alpha(1);
    reel(index).anim("icon").gotoAndPlay("open");
    // The last reel starts latest and plays the same animation, so its stop stands for the end of
    // the spin, and the reels become tappable together.
    if (index == REELS - 1) {
        content().setText("title", core::tr("choose_ability_title"));
        tween(content().part("hint"), REEL_NAME_FADE_SECONDS).alpha(1);
        for (int each = 0; each < REELS; ++each) {
            reel(each).setTouchable(true);
        }
    }
}

void ChooseAbilityWindow::finish(const model::Ability* choice) {
    // The callback is taken out before it is called, so later calls, even from within it, find an
    // empty one.
    model::notify(std::exchange(onContinue_, {}), choice);
}

void ChooseAbilityWindow::realHide(bool sound) {
    CommonWindowRotatable::realHide(sound);
    // After a choice the callback is already gone, so this null reaches the caller only when
    // nothing was chosen.
    finish(nullptr);
}

} // namespace rollgrave::gui
