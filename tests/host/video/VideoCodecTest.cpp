/*
 * Decodes the packed intro and damaged copies of it, checking frames, length and sound. Times are
 * asked for in rising order, since frameAt gives a frame just when there is a new one.
 */
#include "host/video/FfmpegVideoCodec.h"
#include "support/RuntimeTest.h"

namespace rollgrave::test {
namespace {

class VideoDecoding : public RuntimeTest {
protected:
    static Bytes intro() { return runtime().applicationFolder().read("swf/video/intro.mp4").value(); }

    host::FfmpegVideoCodec codec;
};

TEST_F(VideoDecoding, ThePackedIntroPlaysToItsEndWithItsSound) {
    const auto video = codec.open(intro());
    ASSERT_TRUE(video);
    EXPECT_NEAR(video->duration(), 8, 0.05);

    const Bitmap first = video->frameAt(0).value();
    const Color sky = first.colorAt(100, 300);
    EXPECT_GT(sky & 0xFF, (sky >> 16 & 0xFF) + 20) << "the night is blue";
    EXPECT_FALSE(video->frameAt(0.01)) << "the same frame is not given twice";
    EXPECT_NE(video->frameAt(7.9).value().pixels, first.pixels);
    // Past the end of 8 seconds the last frame is still handed out once, then nothing more.
    EXPECT_TRUE(video->frameAt(9));
    EXPECT_FALSE(video->frameAt(10));

    constexpr double BYTES_PER_SECOND = 44100 * 4;
    EXPECT_NEAR(static_cast<double>(video->soundtrack().size()) / BYTES_PER_SECOND, 8, 0.1);
}

TEST_F(VideoDecoding, ADamagedFileIsRefusedOrEndsEarly) {
    Bytes file = intro();
    EXPECT_FALSE(codec.open({}));
    EXPECT_FALSE(codec.open(Bytes(file.begin(), file.begin() + std::ssize(file) / 2)));

    // Overwrites the file from 5% to 55% and leaves its start and end whole, so it opens and still
    // yields a frame.
    std::fill_n(file.begin() + std::ssize(file) / 20, file.size() / 2, 0xFF);
    const auto video = codec.open(file);
    ASSERT_TRUE(video);
    EXPECT_TRUE(video->frameAt(8));
}

} // namespace
} // namespace rollgrave::test
