/*
 * Takes one track out of a container held in memory and decodes it. The constructor opens the
 * container through callbacks that read the byte view, picks the track and opens its codec;
 * `stream_` is set only when all of this worked. After that `nextFrame` draws frames from the
 * codec and calls `sendPacket` whenever the codec needs more input.
 */
#include "host/video/TrackDecoder.h"

#include <algorithm>

namespace rollgrave::host {

TrackDecoder::TrackDecoder(ByteView file, AVMediaType type) : file_(file) {
    av_log_set_level(AV_LOG_FATAL);
    const AVCodec* decoder = nullptr;
    const int track = openContainer() ? av_find_best_stream(container_.get(), type, -1, -1, &decoder, 0) : -1;
    if (track < 0) {
        return;
    }
    const AVStream* stream = container_->streams[track];
    codec_.reset(avcodec_alloc_context3(decoder));
    codec_->pkt_timebase = stream->time_base;
    if (avcodec_parameters_to_context(codec_.get(), stream->codecpar) >= 0 &&
        avcodec_open2(codec_.get(), decoder, nullptr) == 0) {
        stream_ = stream;
    }
}

bool TrackDecoder::openContainer() {
    constexpr int BUFFER_SIZE = 1 << 16;
    // The callbacks get `this` back as their first argument, so the decoder must stay at its
    // address.
    input_.reset(avio_alloc_context(static_cast<std::uint8_t*>(av_malloc(BUFFER_SIZE)), BUFFER_SIZE, 0, this, readBytes,
                                    nullptr, seek));
    AVFormatContext* container = avformat_alloc_context();
    container->pb = input_.get();
    // The format is named, because a guessed one could be a playlist that opens other files and addresses.
    const bool opened = avformat_open_input(&container, nullptr, av_find_input_format("mp4"), nullptr) == 0;
    // A failed `avformat_open_input` frees the context and nulls the pointer, so nothing is freed
    // twice.
    container_.reset(container);
    return opened;
}

int TrackDecoder::readBytes(void* decoder, std::uint8_t* target, int size) {
    auto& self = *static_cast<TrackDecoder*>(decoder);
    // In a file of 100000 bytes, a request for 65536 at position 65536 yields the remaining 34464.
    const std::size_t count = std::min(static_cast<std::size_t>(size), self.file_.size() - self.position_);
    std::ranges::copy(self.file_.subspan(self.position_, count), target);
    self.position_ += count;
    return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
}

std::int64_t TrackDecoder::seek(void* decoder, std::int64_t offset, int whence) {
    auto& self = *static_cast<TrackDecoder*>(decoder);
    // A question for the length, which must not move the position.
    if (whence == AVSEEK_SIZE) {
        return std::ssize(self.file_);
    }
    // The end itself is a valid target; the next read there reports the end of the file.
    if ((whence & ~AVSEEK_FORCE) != SEEK_SET || offset < 0 || offset > std::ssize(self.file_)) {
        return AVERROR(EINVAL);
    }
    self.position_ = static_cast<std::size_t>(offset);
    return offset;
}

FfmpegPtr<AVFrame> TrackDecoder::nextFrame() {
    FfmpegPtr<AVFrame> frame(av_frame_alloc());
    int status = 0;
    // A codec may take several packets before it gives out a frame, because it can hold frames
    // back to reorder them.
    do {
        status = avcodec_receive_frame(codec_.get(), frame.get());
    } while (status == AVERROR(EAGAIN) && sendPacket());
    return status == 0 ? std::move(frame) : nullptr;
}

bool TrackDecoder::sendPacket() {
    const FfmpegPtr<AVPacket> packet(av_packet_alloc());
    while (av_read_frame(container_.get(), packet.get()) == 0) {
        if (packet->stream_index == stream_->index) {
            return avcodec_send_packet(codec_.get(), packet.get()) == 0;
        }
        av_packet_unref(packet.get());
    }
    // A null packet tells the codec that the input is over, so that it gives out the frames it
    // still holds. Once those are gone it reports the end instead of `EAGAIN`, which ends the loop
    // in `nextFrame`.
    return avcodec_send_packet(codec_.get(), nullptr) == 0;
}

} // namespace rollgrave::host
