/*
 * Shows a caller's message over a ribbon picked by TitleColor. The constructor stacks the buttons
 * once, from 480 down with gaps of 60, so one 100 high at 480 puts the next at 640.
 */
#pragma once

#include "gui/framework/CommonWindowRotatable.h"

namespace rollgrave::gui {

/// The message window: a coloured title, a text, and the caller's buttons, whose taps are the caller's too.
class InfoWindow final : public CommonWindowRotatable {
public:
    enum class TitleColor { RED = 1, GREEN, COMMON };
    using enum TitleColor;

    static std::shared_ptr<InfoWindow> of(std::string header, std::string text, TitleColor backColor = COMMON,
                                          std::vector<toolkit::ClipPtr> buttons = {}, bool closeBtn = true);

    InfoWindow(std::string header, std::string text, TitleColor backColor, std::vector<toolkit::ClipPtr> buttons,
               bool closeBtn);

    std::string_view getClassName() const override { return "InfoWindow"; }

private:
    toolkit::ClipPtr getContent() override { return makeContent("common_window", "common_window_turned"); }
    void fill() override;
    // Takes the buttons off the old content before the base handles the turn, so that fill can
    // attach the same clips again.
    void onChangeOrientation() override;

    std::string header_;
    std::string text_;
    TitleColor backColor_;
    std::vector<toolkit::ClipPtr> buttons_;
    bool closeBtn_;
};

} // namespace rollgrave::gui
