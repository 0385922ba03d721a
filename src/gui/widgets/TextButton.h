#pragma once

#include "toolkit/Lookups.h"

namespace rollgrave::gui {

/// The skins of buttons made at run time: symbols with a part "text".
namespace CommonButtonType {
constexpr std::string_view GREEN = "btn_green";
constexpr std::string_view RED = "btn_red";
constexpr std::string_view ORANGE = "btn_orange";
} // namespace CommonButtonType

/// A skin with a text and a click.
class TextButton final : public toolkit::Clip {
public:
    TextButton(std::string_view type, std::string_view text, toolkit::TouchCallback onClick, double scale = 1);

private:
    void init() override;

    toolkit::ClipPtr content_;
    toolkit::TouchCallback onClick_;
};

} // namespace rollgrave::gui
