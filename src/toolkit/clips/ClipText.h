#pragma once

#include "engine/display/text/TextField.h"

namespace rollgrave::toolkit {

/// The text field of built symbols, whose font shrinks until the text fits its box.
class ClipText final : public TextField {
public:
    struct Settings {
        bool AUTO_SCALE = false; ///< Given to every new field.
    };

    static Settings& settings();

    /// Of the design size: a text that must shrink further to fit its box no longer reads beside its neighbours.
    static constexpr double SMALLEST_SHARE = 0.7;

    ClipText(int width, int height, std::string text = {}, TextFormat format = {});

    /// An outline `blurX` units wide at the format's size.
    void setStroke(Color color, int blurX = 10) { editStyle().setupOutline(blurX / format().size, color); }
    void removeStroke() { editStyle().setupBasic(); }
    /// Makes the size at which the present text fits the format's size.
    void saveScale(bool disableAutoScale = true);
};

} // namespace rollgrave::toolkit
