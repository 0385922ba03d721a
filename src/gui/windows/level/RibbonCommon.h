#pragma once

#include "engine/runtime/Promise.h"
#include "gameplay/level/GameStats.h"
#include "gui/framework/CommonWindowRotatable.h"

namespace rollgrave::gui {

/// Announces a level for a moment, or until the player touches the screen.
class RibbonCommon final : public CommonWindowRotatable {
public:
    /// Resolves `deferred` when the ribbon has gone. A level without a ribbon gives null, and resolves it at once.
    static std::shared_ptr<RibbonCommon> of(Deferred deferred, gameplay::GameStatsPtr stats);
    /// The first level and an offer's levels go without one, and so does every level when the server sets no time.
    static bool announces(const gameplay::GameStats& stats);

    RibbonCommon(Deferred deferred, gameplay::GameStatsPtr stats)
        : deferred_(std::move(deferred)), stats_(std::move(stats)) {}

    std::string_view getClassName() const override { return "RibbonCommon"; }

private:
    toolkit::ClipPtr getContent() override { return makeContent("ribbon_common", "ribbon_common_turned"); }
    void fill() override;
    void onShow() override;
    void realHide(bool sound) override;
    void dispose() override;
    /// The island's glow fades out well beyond the screen's edges, so it does not shrink a turned ribbon.
    std::span<const std::string_view> pinnedParts() const override { return FIGURE; }

    void addBoss(const model::Boss& boss);
    void addArea(const model::UserArea& area);

    static constexpr std::string_view FIGURE[] = {"figure"};

    Deferred deferred_;
    gameplay::GameStatsPtr stats_;
    bool resolved_ = false;
};

} // namespace rollgrave::gui
