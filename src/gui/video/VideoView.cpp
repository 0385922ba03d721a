/*
 * Draws a video as an image whose picture is replaced at each render.
 */
#include "gui/video/VideoView.h"

namespace rollgrave::gui {

VideoView::VideoView(std::unique_ptr<VideoStream> stream)
    : stream_(std::move(stream)), picture_(std::make_shared<Picture>(stream_->width(), stream_->height())) {
    setTexture(Texture::fromPicture(picture_));
}

void VideoView::render(Painter& painter) const {
    // Without a frame for this time, the previous picture stays.
    if (std::optional<Bitmap> frame = stream_->frameAt(time_)) {
        picture_->setBitmap(std::move(*frame));
    }
    Image::render(painter);
}

} // namespace rollgrave::gui
