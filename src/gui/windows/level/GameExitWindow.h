#pragma once

#include "gui/framework/CommonWindowRotatable.h"

namespace rollgrave::gui {

/// Pauses a level, or asks whether to leave the game; it also has the sound and music switches.
class GameExitWindow final : public CommonWindowRotatable {
public:
    /// `onNo` runs whenever the window closes, and so also ahead of the other two. An empty `onReplay` hides its
    /// button.
    static std::shared_ptr<GameExitWindow> of(std::string title, std::string text, Callback onNo, Callback onYes,
                                              Callback onReplay);

    GameExitWindow(std::string title, std::string text, Callback onNo, Callback onYes, Callback onReplay)
        : title_(std::move(title)), text_(std::move(text)), onNo_(std::move(onNo)), onYes_(std::move(onYes)),
          onReplay_(std::move(onReplay)) {}

    std::string_view getClassName() const override { return "GameExitWindow"; }

private:
    toolkit::ClipPtr getContent() override { return makeContent("close_game_window", "close_game_window_turned"); }
    void fill() override;
    void realHide(bool sound) override;
    void addChoice(std::string_view button, std::string_view textKey, Callback choice);

    std::string title_;
    std::string text_;
    Callback onNo_;
    Callback onYes_;
    Callback onReplay_;
};

} // namespace rollgrave::gui
