#pragma once

#include "toolkit/clips/Clip.h"

namespace rollgrave::gameplay {

/// The number on a zombie or on a pickup.
class CountLabel final : public toolkit::Clip {
public:
    static constexpr Color DARK = 0x323633;
    static constexpr Color LIGHT = 0xFFFFFF;
    static constexpr Color PALE = 0xFFF8CC;

    /// `corner` is the top-left of the label's box of 70 by 45 px.
    CountLabel(Point corner, double fontSize, Color color) : corner_(corner), fontSize_(fontSize), color_(color) {}

    void setText(const std::string& text);
    TextField& getField() const { return *field_; }
    /// Takes the place of the bone "text" when `content` is an armature, so that it moves with it; else lies on top.
    void attachTo(toolkit::Clip& content);
    /// Draws the number this many times as high, about the middle of its box, and as much wider as the box holds.
    void magnify(double factor);

private:
    void init() override;
    void place();

    Point corner_;
    double fontSize_;
    Color color_;
    double magnification_ = 1;
    std::shared_ptr<TextField> field_;
};

} // namespace rollgrave::gameplay
