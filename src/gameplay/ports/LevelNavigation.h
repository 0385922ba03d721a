#pragma once

#include "gameplay/level/GameStats.h"

namespace rollgrave::gameplay {

/// Port: the screens to which a finished play hands over. Each of them disposes the play field, sooner or later.
class LevelNavigation {
public:
    virtual ~LevelNavigation() = default;

    /// `stats` is the play that has just ended, or null.
    virtual void showLevels(const GameStatsPtr& stats) = 0;
    virtual void playCurrentLevel(bool needWindow) = 0;
    virtual void toOfferArea(const std::shared_ptr<model::UserOfferLT>& offer) = 0;
};

} // namespace rollgrave::gameplay
