#pragma once

#include "engine/base/Bytes.h"

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace rollgrave::host {

struct FfmpegDeleter {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFormatContext* container) const { avformat_close_input(&container); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
    void operator()(SwsContext* converter) const { sws_freeContext(converter); }
    void operator()(AVIOContext* input) const {
        av_freep(&input->buffer);
        avio_context_free(&input);
    }
};

template <class T>
using FfmpegPtr = std::unique_ptr<T, FfmpegDeleter>;

/// Reads the pictures or the sound of an MP4 file in memory, frame by frame.
class TrackDecoder {
public:
    /// The file must outlive the decoder.
    TrackDecoder(ByteView file, AVMediaType type);
    TrackDecoder(const TrackDecoder&) = delete;
    TrackDecoder& operator=(const TrackDecoder&) = delete;

    /// False for a damaged file and one without such a track; nothing else may be asked then.
    bool isOpen() const { return stream_ != nullptr; }
    const AVCodecParameters& parameters() const { return *stream_->codecpar; }
    /// Seconds.
    double duration() const { return static_cast<double>(stream_->duration) * av_q2d(stream_->time_base); }
    double timeOf(const AVFrame& frame) const {
        return static_cast<double>(frame.best_effort_timestamp) * av_q2d(stream_->time_base);
    }

    /// Null at the end, and from the first damage on.
    FfmpegPtr<AVFrame> nextFrame();

private:
    static int readBytes(void* decoder, std::uint8_t* target, int size);
    static std::int64_t seek(void* decoder, std::int64_t offset, int whence);
    bool openContainer();
    bool sendPacket();

    ByteView file_;
    std::size_t position_ = 0;
    FfmpegPtr<AVIOContext> input_;
    FfmpegPtr<AVFormatContext> container_;
    FfmpegPtr<AVCodecContext> codec_;
    const AVStream* stream_ = nullptr;
};

} // namespace rollgrave::host
