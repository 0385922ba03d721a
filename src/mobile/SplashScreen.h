#pragma once

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"

namespace rollgrave::mobile {

/// The picture that covers the screen while the game has nothing to show. It belongs on the display's overlay.
class SplashScreen final : public Sprite {
public:
    /// In the application's folder.
    static constexpr std::string_view SPLASH = "swf/SplashScreen.png";

private:
    void init() override;
    void layOut();

    std::shared_ptr<Quad> back_;
    std::shared_ptr<Image> picture_;
};

} // namespace rollgrave::mobile
