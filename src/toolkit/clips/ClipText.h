#pragma once

#include "engine/display/text/TextField.h"
#include "engine/display/text/TextLayout.h"

#include <string>
#include <string_view>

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

    /// The first line of a laid-out text that holds a number and nothing but signs beside it, where wrapping broke the
    /// text before or after it, so that the number reads apart from its unit or the words that it counts; empty
    /// when there is none. A line break written into the text may set a number apart on purpose.
    static std::u32string loneNumberLine(std::u32string_view text, const TextLayout& layout);

    ClipText(int width, int height, std::string text = {}, TextFormat format = {});

    /// An outline `blurX` units wide at the format's size.
    void setStroke(Color color, int blurX = 10) { editStyle().setupOutline(blurX / format().size, color); }
    void removeStroke() { editStyle().setupBasic(); }
    /// Makes the size at which the present text fits the format's size.
    void saveScale(bool disableAutoScale = true);
};

} // namespace rollgrave::toolkit
