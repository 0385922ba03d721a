/*
 * Collects the level's tutorial cards once, keyed by move, and shows them as the play reaches
 * those moves. Move 0 is shown before the play starts and holds it up until the card is closed;
 * later cards hold nothing up. Level 1 opens with the aiming demonstration instead of a card for
 * move 0.
 */
#include "gameplay/tutorial/TutorController.h"

#include "core/Game.h"
#include "gameplay/field/GameContainer.h"
#include "gameplay/ports/Ports.h"
#include "gameplay/tutorial/AimDemonstration.h"
#include "model/tables/StaticData.h"
#include "toolkit/tree/SpriteUtils.h"

namespace rollgrave::gameplay {

TutorController::TutorController(GameContainer& field) : field_(field) {
    const model::StaticData& design = core::Game::getStaticData();
    for (const auto& [key, row] : design.getTutors()) {
        if (row["level"].toInt() == field.getStats().getLevel().getId()) {
            // Two rows for the same level and move leave only the later one.
            steps_[row["move"].toInt()] = {
                .boost = row["boost"].truthy() ? design.getItems().getById(row["boost"].toInt()) : nullptr,
                .text = row["text_key"].toOptionalText(),
                .title = row["title_key"].toOptionalText(),
                .img = row["img"].toOptionalText(),
            };
        }
    }
}

const TutorStep* TutorController::stepOf(int move) const {
    const auto found = steps_.find(move);
    return found == steps_.end() ? nullptr : &found->second;
}

bool TutorController::isTutorOnBoost(const model::Item* boost) const {
    // The test for null comes first, or a card without a boost would match a null argument.
    return boost && stepOf(0) && stepOf(0)->boost == boost;
}

Promise TutorController::onGameStart(bool fromSave) {
    if (fromSave) {
        return Promise::resolved();
    }
    if (field_.getStats().getLevel().getId() == 1) {
        demonstration_ = field_.getEffects().addChild(create<AimDemonstration>(field_));
        // The play is not held up here: the promise returned below is already resolved while the
        // card is open.
        windows().showFirstTutorCard(field_.scope().guard([this] { removeFakeLaser(); }));
    } else if (const TutorStep* step = stepOf(0)) {
        const Deferred closed;
        windows().showTutorCard(*step, closed.resolver());
        return closed.promise();
    }
    return Promise::resolved();
}

void TutorController::onMoveFinish() {
    if (const TutorStep* step = stepOf(field_.getStats().getMovePast())) {
        windows().showTutorCard(*step, {});
    }
}

void TutorController::removeFakeLaser() {
    toolkit::SpriteUtils::removeFromParent(std::exchange(demonstration_, nullptr));
}

} // namespace rollgrave::gameplay
