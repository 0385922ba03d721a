#pragma once

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "toolkit/clips/Clip.h"

namespace rollgrave::host {

/// The sandbox banner: a strip of the standard height along the top or the bottom of the display's overlay.
class AdvertBanner final : public Sprite {
public:
    explicit AdvertBanner(bool atTop) : atTop_(atTop) {}

private:
    void init() override;
    void layOut();

    bool atTop_;
    std::shared_ptr<Quad> back_;
    toolkit::ClipPtr content_;
};

} // namespace rollgrave::host
