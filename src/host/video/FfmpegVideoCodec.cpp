/*
 * Turns a video file held in memory into pictures by playing time and a soundtrack as one WAV
 * file. `open` builds the stream around the bytes and hands it out only if its picture track
 * passes `isPlayable`. Pictures are decoded forwards only, as far as each `frameAt` call asks,
 * while the soundtrack is decoded in one go by a second decoder over the same bytes.
 */
#include "host/video/FfmpegVideoCodec.h"

#include "engine/display/texture/Picture.h"
#include "host/video/TrackDecoder.h"

#include <array>

namespace rollgrave::host {
namespace {

constexpr int WAV_SAMPLE_RATE = 44100;
constexpr int WAV_CHANNELS = 2;
constexpr int WAV_FRAME_BYTES = WAV_CHANNELS * sizeof(std::int16_t);

Bytes wrapInWav(const Bytes& samples) {
    Bytes file;
    const auto tag = [&file](std::string_view text) { file.insert(file.end(), text.begin(), text.end()); };
    // Lowest byte first, as WAV wants it: 44100 in four bytes becomes 44 AC 00 00.
    const auto number = [&file](std::size_t value, int size) {
        for (int byte = 0; byte < size; ++byte) {
            file.push_back(static_cast<std::uint8_t>(value >> 8 * byte));
        }
    };
    tag("RIFF");
    // The 44 bytes of header less this tag and number: 1000 bytes of samples give 1036.
    number(samples.size() + 36, 4);
    tag("WAVEfmt ");
    number(16, 4); // The size of this chunk.
    number(1, 2);  // Uncompressed.
    number(WAV_CHANNELS, 2);
    number(WAV_SAMPLE_RATE, 4);
    number(WAV_SAMPLE_RATE * WAV_FRAME_BYTES, 4);
    number(WAV_FRAME_BYTES, 2);
    number(16, 2); // Bits per sample.
    tag("data");
    number(samples.size(), 4);
    file.insert(file.end(), samples.begin(), samples.end());
    return file;
}

Bytes decodeSamples(TrackDecoder& sound) {
    // Needs no settings here: `swr_convert_frame` configures it from the first pair of frames.
    const FfmpegPtr<SwrContext> resampler(swr_alloc());
    Bytes samples;
    while (const FfmpegPtr<AVFrame> frame = sound.nextFrame()) {
        const FfmpegPtr<AVFrame> converted(av_frame_alloc());
        converted->format = AV_SAMPLE_FMT_S16;
        converted->sample_rate = WAV_SAMPLE_RATE;
        av_channel_layout_default(&converted->ch_layout, WAV_CHANNELS);
        if (swr_convert_frame(resampler.get(), converted.get(), frame.get()) < 0) {
            break;
        }
        // This sample format is interleaved, so the first plane holds both channels, four bytes
        // per sample pair.
        samples.insert(samples.end(), converted->data[0], converted->data[0] + converted->nb_samples * WAV_FRAME_BYTES);
    }
    return samples;
}

class FfmpegVideo final : public VideoStream {
public:
    explicit FfmpegVideo(Bytes file) : file_(std::move(file)) {}

    bool isPlayable() const {
        // `isOpen` has to come first, since the other questions read a stream that is null in a
        // closed decoder.
        return pictures_.isOpen() && duration() > 0 && std::min(width(), height()) > 0 &&
               std::max(width(), height()) <= Picture::MAX_SIDE;
    }

    int width() const override { return pictures_.parameters().width; }
    int height() const override { return pictures_.parameters().height; }
    double duration() const override { return pictures_.duration(); }

    std::optional<Bitmap> frameAt(double seconds) override {
        FfmpegPtr<AVFrame> due;
        // With pictures at 0, 0.04 and 0.08, asking for 0.05 returns the second and keeps the
        // third in `upcoming_`. Asking for 0.06 next returns nothing, which means that no newer
        // picture is due. Pictures passed over are decoded but not converted.
        while ((upcoming_ || (upcoming_ = pictures_.nextFrame())) && pictures_.timeOf(*upcoming_) <= seconds) {
            due = std::move(upcoming_);
        }
        return due ? toBitmap(*due) : std::nullopt;
    }

    Bytes soundtrack() const override {
        // A decoder of its own leaves the position of the pictures alone.
        TrackDecoder sound(file_, AVMEDIA_TYPE_AUDIO);
        return sound.isOpen() ? wrapInWav(decodeSamples(sound)) : Bytes();
    }

private:
    std::optional<Bitmap> toBitmap(const AVFrame& frame) {
        // The call either returns the old context or frees it and makes a new one, so the pointer
        // must give up ownership first.
        converter_.reset(sws_getCachedContext(converter_.release(), frame.width, frame.height,
                                              static_cast<AVPixelFormat>(frame.format), width(), height(),
                                              AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!converter_) {
            return std::nullopt;
        }
        const std::array<int, 4> strides{width() * static_cast<int>(Bitmap::CHANNELS)};
        const auto size = static_cast<std::size_t>(strides[0] * height());
        // The converter writes whole vectors, so possibly beyond the last row's end.
        Bitmap bitmap{width(), height(), Bytes(size + AV_INPUT_BUFFER_PADDING_SIZE)};
        const std::array<std::uint8_t*, 4> planes{bitmap.pixels.data()};
        sws_scale(converter_.get(), frame.data, frame.linesize, 0, frame.height, planes.data(), strides.data());
        bitmap.pixels.resize(size);
        return bitmap;
    }

    // Declared before `pictures_`, which reads these bytes while it is being constructed.
    Bytes file_;
    TrackDecoder pictures_{file_, AVMEDIA_TYPE_VIDEO};
    FfmpegPtr<AVFrame> upcoming_;
    FfmpegPtr<SwsContext> converter_;
};

} // namespace

std::unique_ptr<VideoStream> FfmpegVideoCodec::open(Bytes file) const {
    auto video = std::make_unique<FfmpegVideo>(std::move(file));
    return video->isPlayable() ? std::move(video) : nullptr;
}

} // namespace rollgrave::host
