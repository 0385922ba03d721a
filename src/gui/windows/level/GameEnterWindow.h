#pragma once

#include "gameplay/level/GameStats.h"
#include "gui/framework/CommonWindowRotatable.h"

#include <optional>

namespace rollgrave::gui {

/// Stands before a level: shows its miniature or its boss, and offers the golden aim for an advert.
class GameEnterWindow final : public CommonWindowRotatable {
public:
    /// `onPlay` is not called when the player closes the window instead.
    static std::shared_ptr<GameEnterWindow> of(gameplay::GameStatsPtr stats, Callback onPlay);

    GameEnterWindow(gameplay::GameStatsPtr stats, Callback onPlay)
        : stats_(std::move(stats)), onPlay_(std::move(onPlay)) {}

    std::string_view getClassName() const override { return "GameEnterWindow"; }

private:
    toolkit::ClipPtr getContent() override;
    toolkit::ClipPtr getBackClip() override { return toolkit::makeClip("win_back_black"); }
    void fill() override;
    void onShow() override;
    /// The glows of a boss's moon and fire reach far beyond the window; a turned drawing is fitted by its room.
    std::span<const std::string_view> pinnedParts() const override {
        return stats_->getBoss() ? BOSS_FIGURE : std::span<const std::string_view>{};
    }

    void addPreview();
    void addBoss(const model::Boss& boss);
    void offerGoldenAim();
    void onGoldenAimAdvert();
    void placePlay();
    void play();

    static constexpr std::string_view BOSS_FIGURE[] = {"anim_bottom", "boss_display", "chest"};

    gameplay::GameStatsPtr stats_;
    Callback onPlay_;
    /// Where the symbol stands Play and the golden aim's button.
    double playY_ = 0;
    double aimY_ = 0;
    double aimUnderPlayY_ = 0;
    bool placesPlayOnAdverts_ = false;
    /// Chosen as the window first shows, and kept so that Play never moves under a finger.
    std::optional<bool> playInAimsPlace_;
};

} // namespace rollgrave::gui
