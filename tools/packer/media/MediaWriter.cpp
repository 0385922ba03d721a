/*
 * Encodes a stereo signal, with pictures if there are any, into a media file held in memory, using
 * FFmpeg. The tracks are added first, because the header describes them, and the header must come
 * before any packet. Signal and pictures are then cut into frames; each frame goes to its track's
 * encoder, and the packets that come out are rescaled in time and written to the container. A
 * failing status in a checked call is thrown as std::runtime_error.
 */
#include "packer/media/MediaWriter.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace rollgrave::packer {
namespace {

constexpr int MP3_BITS_PER_SECOND = 128000;
/// For codecs that take any number of samples at once.
constexpr int FREE_FRAME_SIZE = 4096;

void checkEncoding(int status, std::string_view doing) {
    // FFmpeg reports failure as a negative number; zero and positive values count as success.
    if (status < 0) {
        std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
        av_strerror(status, reason.data(), reason.size());
        throw std::runtime_error(fmt::format("FFmpeg cannot {}: {}", doing, reason.data()));
    }
}

/// Takes what has been written to a container's memory buffer, which is then closed.
std::string takeWritten(AVFormatContext& container) {
    std::uint8_t* bytes = nullptr;
    // The buffer passes to the caller, who has to free it. Clearing `pb` allows a second call on
    // the same container: closing a null buffer gives no bytes, and the result is empty.
    const int size = avio_close_dyn_buf(std::exchange(container.pb, nullptr), &bytes);
    std::string written(bytes, bytes + size);
    av_free(bytes);
    return written;
}

struct FfmpegDeleter {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwsContext* converter) const { sws_freeContext(converter); }
    void operator()(AVFormatContext* container) const {
        // Freeing the context does not free its output buffer, so that is closed first. After
        // finish() there is none left, and this takes nothing.
        takeWritten(*container);
        avformat_free_context(container);
    }
};

template <class T>
using Owned = std::unique_ptr<T, FfmpegDeleter>;

Owned<AVCodecContext> makeEncoder(AVCodecID codecId) {
    const AVCodec* encoder = avcodec_find_encoder(codecId);
    // A build of FFmpeg may lack this encoder; the null then becomes a status that fails with the
    // codec's name.
    checkEncoding(encoder != nullptr ? 0 : AVERROR_ENCODER_NOT_FOUND, avcodec_get_name(codecId));
    return Owned<AVCodecContext>(avcodec_alloc_context3(encoder));
}

Owned<AVCodecContext> makeSoundEncoder(bool compressed) {
    Owned<AVCodecContext> codec = makeEncoder(compressed ? AV_CODEC_ID_MP3 : AV_CODEC_ID_PCM_S16LE);
    // The planar format keeps each channel in a plane of its own, the other one interleaves them;
    // makeSoundFrame fills either.
    codec->sample_fmt = compressed ? AV_SAMPLE_FMT_S16P : AV_SAMPLE_FMT_S16;
    codec->sample_rate = SAMPLE_RATE;
    // One tick per sample, so the time of a frame is the index of its first sample.
    codec->time_base = {1, SAMPLE_RATE};
    codec->bit_rate = MP3_BITS_PER_SECOND;
    av_channel_layout_default(&codec->ch_layout, 2);
    return codec;
}

Owned<AVCodecContext> makePictureEncoder(const Footage& footage) {
    Owned<AVCodecContext> codec = makeEncoder(AV_CODEC_ID_H264);
    codec->width = footage.width;
    codec->height = footage.height;
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick per picture, so the time of a picture is its index.
    codec->time_base = {1, footage.framesPerSecond};
    // MP4 stores the codec's parameters once in the file's header instead of repeating them in the
    // stream.
    codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    codec->thread_count = 1; // The bytes would depend on the number of cores.
    // These have to be set before addTrack opens the encoder. A lower crf means better quality and
    // a larger file.
    av_opt_set(codec->priv_data, "preset", "superfast", 0);
    av_opt_set(codec->priv_data, "crf", "20", 0);
    return codec;
}

Owned<AVFrame> makeSoundFrame(AVSampleFormat format, const Pcm& signal, size_t start, size_t count) {
    Owned<AVFrame> frame(av_frame_alloc());
    frame->format = format;
    frame->nb_samples = static_cast<int>(count);
    frame->pts = static_cast<std::int64_t>(start);
    av_channel_layout_default(&frame->ch_layout, 2);
    // The size of the buffer follows from the format, sample count and channel layout, which must
    // be set by now.
    checkEncoding(av_frame_get_buffer(frame.get(), 0), "hold a frame");
    const bool planar = av_sample_fmt_is_planar(format) != 0;
    for (size_t side = 0; side < signal.channels.size(); ++side) {
        auto* out = reinterpret_cast<std::int16_t*>(frame->data[planar ? side : 0]);
        for (size_t index = 0; index < count; ++index) {
            // A sample of 1.0 becomes 32767 and -1.0 becomes -32767. Nothing is clipped here, so
            // the signal has to stay within that range.
            const float sample = signal.channels[side][start + index] * std::numeric_limits<std::int16_t>::max();
            // Sample 5 of the second channel goes to index 5 of plane 1 if planar, and to index 2
            // * 5 + 1 = 11 of plane 0 if interleaved.
            out[planar ? index : 2 * index + side] = static_cast<std::int16_t>(std::lround(sample));
        }
    }
    return frame;
}

/// One file in memory. Its tracks are added first, then written one after the other.
class MediaFile {
public:
    // The codec is owned here, but the stream belongs to the container, so a track is of use only
    // while its MediaFile lives.
    struct Track {
        Owned<AVCodecContext> codec;
        AVStream* stream;
    };

    explicit MediaFile(const char* format) {
        av_log_set_level(AV_LOG_ERROR);
        AVFormatContext* container = nullptr;
        checkEncoding(avformat_alloc_output_context2(&container, nullptr, format, nullptr), "make a file");
        // Owned from here on, so that a check that throws below still frees it.
        container_.reset(container);
        // Asks for a file without volatile data such as the library's version, so that equal input
        // can give equal bytes.
        container_->flags |= AVFMT_FLAG_BITEXACT;
        // This buffer grows as needed and allows seeking, which muxers use to fill in sizes at the
        // end.
        checkEncoding(avio_open_dyn_buf(&container_->pb), "open a buffer");
    }

    Track addTrack(Owned<AVCodecContext> codec) {
        // Opening comes first because it settles the frame size and the codec's extra data, which
        // are then copied into the stream.
        checkEncoding(avcodec_open2(codec.get(), nullptr, nullptr), "open the encoder");
        AVStream* stream = avformat_new_stream(container_.get(), nullptr);
        checkEncoding(avcodec_parameters_from_context(stream->codecpar, codec.get()), "describe a track");
        return {std::move(codec), stream};
    }

    void start() { checkEncoding(avformat_write_header(container_.get(), nullptr), "start a file"); }

    void write(const Track& track, const Pcm& signal) {
        // The frame size is set once the encoder is open, and is 0 for codecs without a fixed one.
        // At 1152, a signal of 3000 samples goes out as 1152, 1152 and 696: only the last frame
        // may be short.
        const auto frameSize =
            static_cast<size_t>(track.codec->frame_size > 0 ? track.codec->frame_size : FREE_FRAME_SIZE);
        for (size_t start = 0; start < signal.size(); start += frameSize) {
            send(track,
                 makeSoundFrame(track.codec->sample_fmt, signal, start, std::min(frameSize, signal.size() - start))
                     .get());
        }
        // Encoders hold frames back, so without this the end of the track would be missing.
        // Afterwards the encoder takes no more frames, so a track is written only once.
        send(track, nullptr);
    }

    void write(const Track& track, const Footage& footage) {
        const Owned<SwsContext> converter(sws_getContext(footage.width, footage.height, AV_PIX_FMT_RGB32, footage.width,
                                                         footage.height, track.codec->pix_fmt, SWS_BILINEAR, nullptr,
                                                         nullptr, nullptr));
        // RGB32 has a single plane, so the other strides stay 0. A width of 100 gives 400 bytes a
        // row.
        const std::array<int, 4> strides{footage.width * static_cast<int>(sizeof(std::uint32_t))};
        for (int index = 0; index < footage.frameCount; ++index) {
            // Each picture gets a new frame, as the encoder may still refer to the buffer of an
            // earlier one.
            const Owned<AVFrame> frame(av_frame_alloc());
            frame->format = track.codec->pix_fmt;
            frame->width = footage.width;
            frame->height = footage.height;
            frame->pts = index;
            checkEncoding(av_frame_get_buffer(frame.get(), 0), "hold a frame");
            // The pixels are converted before the next picture is drawn, so they need to last only
            // until then.
            const std::array<const std::uint8_t*, 4> planes{footage.draw(index)};
            sws_scale(converter.get(), planes.data(), strides.data(), 0, footage.height, frame->data, frame->linesize);
            send(track, frame.get());
        }
        send(track, nullptr);
    }

    std::string finish() {
        checkEncoding(av_write_trailer(container_.get()), "finish a file");
        // The container has no buffer after this, so nothing can be written to it any more.
        return takeWritten(*container_);
    }

private:
    /// A null frame drains the encoder.
    void send(const Track& track, const AVFrame* frame) {
        checkEncoding(avcodec_send_frame(track.codec.get(), frame), "encode a frame");
        const Owned<AVPacket> packet(av_packet_alloc());
        int status = 0;
        // A frame may yield no packet or several. Taking all of them makes room in the encoder,
        // which would otherwise refuse a later frame with EAGAIN.
        while ((status = avcodec_receive_packet(track.codec.get(), packet.get())) == 0) {
            // Writing the header may have changed the stream's time base. Picture 15 at 30 a
            // second is tick 15 of 1/30, and tick 7680 in a time base of 1/15360.
            av_packet_rescale_ts(packet.get(), track.codec->time_base, track.stream->time_base);
            packet->stream_index = track.stream->index;
            // Takes over the packet's data and leaves the packet blank, ready for the next round.
            checkEncoding(av_interleaved_write_frame(container_.get(), packet.get()), "write a frame");
        }
        // EAGAIN asks for another frame and EOF follows the draining; both are regular ends of the
        // loop.
        checkEncoding(status == AVERROR(EAGAIN) || status == AVERROR_EOF ? 0 : status, "encode a frame");
    }

    Owned<AVFormatContext> container_;
};

} // namespace

std::string encodeMedia(MediaFormat format, const Pcm& signal, const std::optional<Footage>& footage) {
    // The value of `format` is the index, so the names must keep the order of MediaFormat's
    // values.
    constexpr std::array FORMAT_NAMES{"wav", "mp3", "mp4"};
    MediaFile file(FORMAT_NAMES[static_cast<size_t>(format)]);
    const auto pictures = footage ? std::optional(file.addTrack(makePictureEncoder(*footage))) : std::nullopt;
    const MediaFile::Track sound = file.addTrack(makeSoundEncoder(format != MediaFormat::Wav));
    file.start();
    if (pictures) {
        // All pictures go in before any sound. The interleaving writer may hold their packets in
        // memory until the sound arrives, then orders both by time.
        file.write(*pictures, *footage);
    }
    file.write(sound, signal);
    return file.finish();
}

} // namespace rollgrave::packer
