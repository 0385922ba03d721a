#pragma once

#include "engine/display/texture/Bitmap.h"

#include <memory>
#include <optional>

namespace rollgrave::inline engine {

/// A video file that is being played, from its start onwards.
class VideoStream {
public:
    virtual ~VideoStream() = default;

    /// Pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    /// Seconds.
    virtual double duration() const = 0;
    /// The frame to show at that time, which must not go back. Nothing when it is the one given last, and once the
    /// file has ended or turned out damaged.
    virtual std::optional<Bitmap> frameAt(double seconds) = 0;
    /// All of its sound as a WAV file; empty for a silent video.
    virtual Bytes soundtrack() const = 0;
};

/// The port through which the host decodes MP4 files.
class VideoCodec {
public:
    virtual ~VideoCodec() = default;

    /// Null when the bytes are no video.
    virtual std::unique_ptr<VideoStream> open(Bytes file) const = 0;
};

} // namespace rollgrave::inline engine
