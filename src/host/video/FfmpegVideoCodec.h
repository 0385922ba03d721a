#pragma once

#include "engine/display/texture/VideoCodec.h"

namespace rollgrave::host {

/// Decodes MP4 files with FFmpeg.
class FfmpegVideoCodec final : public VideoCodec {
public:
    std::unique_ptr<VideoStream> open(Bytes file) const override;
};

} // namespace rollgrave::host
