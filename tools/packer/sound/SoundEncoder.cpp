/*
 * Encodes a stereo signal to the bytes of an MP3 or WAV file through FFmpeg, without touching the
 * disk. A writer opens the codec, then a container that writes to a growing memory buffer, and
 * puts the header into it. The signal is cut into frames that are converted to 16-bit samples and
 * sent to the encoder, and the packets that come back go into the container. Draining the encoder,
 * the trailer and the taking of the buffer must follow in that order. Failed FFmpeg calls that are
 * checked end in an exception.
 */
#include "packer/sound/SoundEncoder.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace rollgrave::packer {
namespace {

constexpr int MP3_BITS_PER_SECOND = 128000;
/// For codecs that take any number of samples at once.
constexpr int FREE_FRAME_SIZE = 4096;

// FFmpeg reports failure as a negative status; zero and positive values pass.
void checkEncoding(int status, std::string_view doing) {
    if (status < 0) {
        std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
        av_strerror(status, reason.data(), reason.size());
        throw std::runtime_error(fmt::format("FFmpeg cannot {}: {}", doing, reason.data()));
    }
}

/// Takes what has been written to a container's memory buffer, which is then closed.
std::string takeWritten(AVFormatContext& container) {
    std::uint8_t* bytes = nullptr;
    // Clearing `pb` lets the deleter call this again after `write` has taken the bytes: the second
    // call finds no buffer instead of a closed one.
    const int size = avio_close_dyn_buf(std::exchange(container.pb, nullptr), &bytes);
    std::string written(bytes, bytes + size);
    // Closing the buffer hands its memory to the caller, so it is freed here once copied.
    av_free(bytes);
    return written;
}

struct AudioObjectDeleter {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVFormatContext* container) const {
        // Freeing the container does not free a buffer opened by `avio_open_dyn_buf`. This covers
        // a writer that is dropped before `write` has finished.
        takeWritten(*container);
        avformat_free_context(container);
    }
};

/// One audio stream in one file, in memory.
class AudioFileWriter {
public:
    AudioFileWriter(const char* format, AVCodecID codecId, AVSampleFormat sampleFormat) {
        av_log_set_level(AV_LOG_ERROR);
        // Opened before the stream is described, because opening settles the parameters that are
        // copied into it.
        openCodec(codecId, sampleFormat);
        AVFormatContext* container = nullptr;
        checkEncoding(avformat_alloc_output_context2(&container, nullptr, format, nullptr), "make a sound file");
        container_.reset(container);
        // Keeps volatile data such as the library's version out of the file, so that it does not
        // differ for that reason.
        container_->flags |= AVFMT_FLAG_BITEXACT;
        // The stream belongs to the container, so `stream_` is a plain pointer and is not freed.
        stream_ = avformat_new_stream(container, nullptr);
        checkEncoding(avcodec_parameters_from_context(stream_->codecpar, codec_.get()), "describe the sound");
        checkEncoding(avio_open_dyn_buf(&container_->pb), "open a buffer");
        checkEncoding(avformat_write_header(container, nullptr), "start a sound file");
    }

    // Works once per writer: afterwards the encoder is drained and the buffer is gone.
    std::string write(const Pcm& signal) {
        // MP3 wants a fixed number of samples per frame, 1152 at this rate, and only the last may
        // be shorter. PCM reports 0 and takes any number.
        const auto frameSize = static_cast<size_t>(codec_->frame_size > 0 ? codec_->frame_size : FREE_FRAME_SIZE);
        for (size_t start = 0; start < signal.size(); start += frameSize) {
            send(makeFrame(signal, start, std::min(frameSize, signal.size() - start)).get());
        }
        // The encoder may still hold samples back, and their packets must be written before the
        // trailer.
        send(nullptr);
        checkEncoding(av_write_trailer(container_.get()), "finish a sound file");
        return takeWritten(*container_);
    }

private:
    template <class T>
    using Owned = std::unique_ptr<T, AudioObjectDeleter>;

    void openCodec(AVCodecID codecId, AVSampleFormat sampleFormat) {
        const AVCodec* encoder = avcodec_find_encoder(codecId);
        checkEncoding(encoder != nullptr ? 0 : AVERROR_ENCODER_NOT_FOUND, avcodec_get_name(codecId));
        codec_.reset(avcodec_alloc_context3(encoder));
        codec_->sample_fmt = sampleFormat;
        codec_->sample_rate = SAMPLE_RATE;
        codec_->time_base = {1, SAMPLE_RATE};
        codec_->bit_rate = MP3_BITS_PER_SECOND;
        av_channel_layout_default(&codec_->ch_layout, 2);
        checkEncoding(avcodec_open2(codec_.get(), encoder, nullptr), "open the encoder");
    }

    Owned<AVFrame> makeFrame(const Pcm& signal, size_t start, size_t count) const {
        Owned<AVFrame> frame(av_frame_alloc());
        frame->format = codec_->sample_fmt;
        frame->nb_samples = static_cast<int>(count);
        // The codec's time base is one sample, so the index of the first sample is the timestamp.
        frame->pts = static_cast<std::int64_t>(start);
        av_channel_layout_default(&frame->ch_layout, 2);
        checkEncoding(av_frame_get_buffer(frame.get(), 0), "hold a frame");
        const bool planar = av_sample_fmt_is_planar(codec_->sample_fmt) != 0;
        for (size_t side = 0; side < signal.channels.size(); ++side) {
            // The cast holds because both callers choose a 16-bit format. Planar data has one
            // plane per side; otherwise both share plane 0.
            auto* out = reinterpret_cast<std::int16_t*>(frame->data[planar ? side : 0]);
            for (size_t index = 0; index < count; ++index) {
                // Full scale 1 becomes 32767. Nothing is clamped here, so samples must lie within
                // -1 to 1.
                const float sample = signal.channels[side][start + index] * std::numeric_limits<std::int16_t>::max();
                // Interleaved sides alternate: sample 3 goes to slot 6 on the left and 7 on the
                // right.
                out[planar ? index : 2 * index + side] = static_cast<std::int16_t>(std::lround(sample));
            }
        }
        return frame;
    }

    /// A null frame drains the encoder.
    void send(const AVFrame* frame) {
        checkEncoding(avcodec_send_frame(codec_.get(), frame), "encode a frame");
        const Owned<AVPacket> packet(av_packet_alloc());
        int status = 0;
        // One frame may yield no packet or several, so this reads until the encoder has none left.
        while ((status = avcodec_receive_packet(codec_.get(), packet.get())) == 0) {
            // Writing the header may have changed the stream's time base, so timestamps counted in
            // samples are converted.
            av_packet_rescale_ts(packet.get(), codec_->time_base, stream_->time_base);
            checkEncoding(av_interleaved_write_frame(container_.get(), packet.get()), "write a frame");
        }
        // Two negative codes are the normal ends of the loop: the encoder wants more input, or it
        // is fully drained.
        checkEncoding(status == AVERROR(EAGAIN) || status == AVERROR_EOF ? 0 : status, "encode a frame");
    }

    Owned<AVCodecContext> codec_;
    Owned<AVFormatContext> container_;
    AVStream* stream_ = nullptr;
};

} // namespace

// The encoder is given planar samples here and interleaved ones for WAV; `makeFrame` lays them out
// to match.
std::string encodeMp3(const Pcm& signal) {
    return AudioFileWriter("mp3", AV_CODEC_ID_MP3, AV_SAMPLE_FMT_S16P).write(signal);
}

std::string encodeWav(const Pcm& signal) {
    return AudioFileWriter("wav", AV_CODEC_ID_PCM_S16LE, AV_SAMPLE_FMT_S16).write(signal);
}

} // namespace rollgrave::packer
