#include <gtest/gtest.h>

#include "host/gdi/AviClip.h"
#include "tests/support/FfmpegTool.h"

namespace tamarin::testing {
namespace {

class AviClipFfmpeg : public ::testing::Test {
protected:
    TScratchFolder FScratch;
    TFfmpegTool FFfmpeg{FScratch};

    void SetUp() override { ASSERT_TRUE(FFfmpeg.Found()) << TFfmpegTool::kMissing; }
};

// Every frame our decoder gives, in order and then last to first, is the
// frame ffmpeg decodes from the same file.
void ExpectSameFrames(const TAviClip& clip, const std::vector<std::vector<std::uint32_t>>& wanted,
                      const std::string& what) {
    ASSERT_EQ(std::size_t(clip.FrameCount()), wanted.size()) << what;
    TAviDecoder decoder(clip);
    std::vector<int> order;
    for (int i = 0; i < clip.FrameCount(); ++i) order.push_back(i);
    for (int i = clip.FrameCount() - 1; i >= 0; --i) order.push_back(i);
    for (int index : order) {
        const TSurface& frame = decoder.Frame(index);
        int wrong = 0;
        for (int y = 0; y < clip.Height(); ++y)
            for (int x = 0; x < clip.Width(); ++x) {
                const std::uint32_t want = wanted[std::size_t(index)][std::size_t(y * clip.Width() + x)];
                if (frame.At(x, y) != want && wrong++ < 3)
                    ADD_FAILURE() << what << " frame " << index << " at " << x << "," << y << ": ours " << std::hex
                                  << frame.At(x, y) << ", ffmpeg's " << want;
            }
        EXPECT_EQ(wrong, 0) << what << " frame " << index;
    }
}

TEST_F(AviClipFfmpeg, UncompressedClipsDecodeAsFfmpegDecodesThem) {
    struct Case {
        const char* source;
        const char* pixelFormat;
        int bits;
    };
    // 33 pixels a row leaves every depth but 32 bits with padded rows.
    for (const Case c : {Case{"testsrc=size=33x24:rate=10", "bgr24", 24},
                         Case{"testsrc2=size=33x24:rate=10", "bgra", 32},
                         Case{"testsrc=size=33x24:rate=10", "rgb555le", 16},
                         Case{"smptebars=size=33x24:rate=10", "rgb555le", 16},
                         Case{"testsrc=size=33x24:rate=10", "pal8", 8},
                         Case{"rgbtestsrc=size=32x20:rate=10", "pal8", 8}}) {
        const std::string what = std::string(c.pixelFormat) + " of " + c.source;
        ASSERT_EQ(FFfmpeg.Run({"-f", "lavfi", "-i", c.source, "-frames:v", "6", "-c:v", "rawvideo", "-pix_fmt",
                               c.pixelFormat, "clip.avi"}),
                  "");
        const TAviClip clip = TAviClip::FromFile(FScratch.File("clip.avi"));
        EXPECT_EQ(clip.BitCount(), c.bits) << what;
        EXPECT_EQ(clip.Compression(), kAviCompressionRgb) << what;
        EXPECT_EQ(clip.MicroSecPerFrame(), 100000u) << what;
        const auto wanted = FFfmpeg.DecodeFrames("clip.avi", clip.Width(), clip.Height());
        ASSERT_EQ(FFfmpeg.Error(), "");
        ExpectSameFrames(clip, wanted, what);
    }
}

TEST_F(AviClipFfmpeg, AClipWithSoundIsRefused) {
    ASSERT_EQ(FFfmpeg.Run({"-f", "lavfi", "-i", "testsrc=size=32x24:rate=10", "-f", "lavfi", "-i",
                           "sine=frequency=440:duration=1", "-frames:v", "6", "-c:v", "rawvideo", "-pix_fmt", "bgr24",
                           "-c:a", "pcm_s16le", "-shortest", "sound.avi"}),
              "");
    try {
        TAviClip::FromFile(FScratch.File("sound.avi"));
        ADD_FAILURE() << "a clip with sound opened";
    } catch (const EAviError& e) {
        EXPECT_NE(e.Message().find("sound"), std::string::npos) << e.Message();
    }
}

}  // namespace
}  // namespace tamarin::testing
