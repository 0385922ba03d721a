#pragma once

#include "core/data/IPreloader.h"
#include "toolkit/clips/Clip.h"

#include <optional>

namespace rollgrave::gui {

/// The loading screen: logo, progress bar, version and user id. It loads its own few files, and the game's font.
class Preloader final : public Sprite, public core::IPreloader {
public:
    /// The bar's full width, in the symbol's units.
    static constexpr double BAR_SIZE = 540;

    /// Calls back once it is drawn.
    explicit Preloader(Callback onPreloaderLoad) : onPreloaderLoad_(std::move(onPreloaderLoad)) {}

    /// The bar never shrinks. Until the screen is drawn, these four do nothing.
    void onProgress(int percent) override;
    void updateServer(std::string_view address) override;
    void refreshUid() override;
    void onLoadFailed() override;
    /// Leaves the stage and unloads its files; the font stays usable.
    void free() override;

private:
    void init() override;
    void draw();
    void onStageResize();
    void setBarWidth(double width);
    void showText(std::string_view part, const std::string& text) const;

    Callback onPreloaderLoad_;
    toolkit::ClipPtr content_;
    std::optional<double> logoY_; ///< Where the drawing puts the logo, in the content's units.
    double barWidth_ = 0;
    Handle tweenProgress_;
};

} // namespace rollgrave::gui
