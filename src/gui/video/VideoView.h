#pragma once

#include "engine/display/Image.h"
#include "engine/display/texture/VideoCodec.h"

namespace rollgrave::gui {

/// Shows a video at the time that it is given. Frames are decoded only when they are drawn.
class VideoView final : public Image {
public:
    explicit VideoView(std::unique_ptr<VideoStream> stream);

    const VideoStream& stream() const { return *stream_; }
    /// Seconds, rising.
    void setTime(double time) { changeLook(time_, time); }
    void render(Painter& painter) const override;

private:
    std::unique_ptr<VideoStream> stream_;
    std::shared_ptr<Picture> picture_;
    double time_ = 0;
};

} // namespace rollgrave::gui
