#pragma once

#include "gameplay/balls/BallCommon.h"

/// Picks a ball's class by the model id of its item.
namespace rollgrave::gameplay::BallsFactory {

inline constexpr std::string_view SPINNER = "ball_19";
inline constexpr std::string_view PLAZMA = "ball_20";
inline constexpr std::string_view SNOW = "ball_21";
inline constexpr std::string_view NINJA = "ball_22";
inline constexpr std::string_view BAKUGAN = "ball_23";
inline constexpr std::string_view VERTICAL = "ball_24";
inline constexpr std::string_view WEB = "ball_25";
inline constexpr std::string_view HORIZONTAL = "ball_26";
inline constexpr std::string_view SONIC = "ball_27";

/// Only a leading ball, one launched while no other is in flight, has its item's effect.
BallPtr getBall(GameContainer& field, const model::Item& item, bool leading);

} // namespace rollgrave::gameplay::BallsFactory
