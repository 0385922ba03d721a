#pragma once

namespace rollgrave::model {
class Ability;
} // namespace rollgrave::model

namespace rollgrave::gameplay {
class GameContainer;
} // namespace rollgrave::gameplay

/// Offers the ability roulette to a player who keeps losing, and applies the head start that it gives.
namespace rollgrave::gameplay::GameAbilitiesController {

void onLose();
void onWin();

bool isAvailableRoulette(const GameContainer& field);
/// Opens the roulette if it is available.
void onGameStart(GameContainer& field);
void applyAbility(GameContainer& field, const model::Ability& ability);

} // namespace rollgrave::gameplay::GameAbilitiesController
