#pragma once

#include "engine/display/Container.h"

namespace rollgrave::inline engine {

/// The root of a display tree that is on the screen. Its units are the screen's pixels.
class Stage final : public Container {
public:
    /// Sent on every tick while the stage runs; the data is the seconds passed. Other nodes use `everyFrame`.
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    static constexpr std::string_view RESIZE = "resize";

    Stage(int width, int height);

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    Rect area() const { return {0, 0, static_cast<double>(width_), static_cast<double>(height_)}; }
    void resize(int width, int height);

    /// What shows where nothing is drawn.
    Color color() const { return color_; }
    void setColor(Color color) { changeLook(color_, color); }

    /// A stopped stage gets neither frames nor new touches.
    bool isRunning() const { return running_; }
    void setRunning(bool running) { running_ = running; }

    /// Where there is nothing else, the stage itself is hit.
    DisplayObject* hitTest(Point local) override;

private:
    friend class Display;
    friend class DisplayObject;

    int width_;
    int height_;
    Color color_ = BLACK;
    bool running_ = true;
    bool changed_ = true; ///< since the last frame was drawn
};

} // namespace rollgrave::inline engine
