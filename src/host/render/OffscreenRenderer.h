#pragma once

#include "engine/display/draw/Rasterizer.h"

#include <memory>

namespace rollgrave::host {

/// The real renderer without a window or a display server, for tests and tools. It starts GL when it is first
/// asked for a picture, so having one costs nothing.
class OffscreenRenderer final : public Rasterizer {
public:
    OffscreenRenderer();
    ~OffscreenRenderer() override;

    Bitmap rasterize(const DrawList& list, int width, int height) override;

private:
    struct Session;
    std::unique_ptr<Session> session_;
};

} // namespace rollgrave::host
