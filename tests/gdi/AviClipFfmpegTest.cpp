/*
 * Decodes the same AVI file with TAviClip and TAviDecoder and with the ffmpeg tool, and compares
 * the pictures pixel by pixel. ffmpeg writes the uncompressed clips itself; the RLE8 and bottom-up
 * clips are built in memory and saved first. Files pass between the writer, ffmpeg and the reader
 * by name through the fixture's scratch folder. A clip with a sound stream is the exception: it
 * must be refused, not decoded.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "host/gdi/AviClip.h"
#include "tests/support/AviWriter.h"
#include "tests/support/FfmpegTool.h"

namespace tamarin::testing {
namespace {

class AviClipFfmpeg : public ::testing::Test {
protected:
    // Declared before the tool, which takes it in its constructor: members are built in this order
    // and destroyed in reverse.
    TScratchFolder FScratch;
    TFfmpegTool FFfmpeg{FScratch};

    // A fatal failure here keeps the test body from running, so a machine without ffmpeg fails
    // these tests instead of skipping them.
    void SetUp() override { ASSERT_TRUE(FFfmpeg.Found()) << TFfmpegTool::kMissing; }
};

// Every frame our decoder gives, in order and then last to first, is the
// frame ffmpeg decodes from the same file.
void ExpectSameFrames(const TAviClip& clip, const std::vector<std::vector<std::uint32_t>>& wanted,
                      const std::string& what) {
    // Must come first, since the loops below index wanted by our own frame count. On a mismatch
    // only this helper returns; the calling test goes on.
    ASSERT_EQ(std::size_t(clip.FrameCount()), wanted.size()) << what;
    TAviDecoder decoder(clip);
    // Three frames give 0 1 2 2 1 0: the last is asked for twice running, then each step goes back
    // to a frame the decoder has already passed.
    std::vector<int> order;
    for (int i = 0; i < clip.FrameCount(); ++i) order.push_back(i);
    for (int i = clip.FrameCount() - 1; i >= 0; --i) order.push_back(i);
    for (int index : order) {
        const TSurface& frame = decoder.Frame(index);
        int wrong = 0;
        for (int y = 0; y < clip.Height(); ++y)
            for (int x = 0; x < clip.Width(); ++x) {
                const std::uint32_t want = wanted[std::size_t(index)][std::size_t(y * clip.Width() + x)];
                // The count goes up only on a mismatch, because && skips its right side otherwise.
                // The first three are printed, the rest only counted.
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
        // Ten frames a second are 100000 microseconds each.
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
    // Caught by hand because the message is checked as well as the type; EXPECT_THROW would only
    // see the type.
    try {
        TAviClip::FromFile(FScratch.File("sound.avi"));
        ADD_FAILURE() << "a clip with sound opened";
    } catch (const EAviError& e) {
        EXPECT_NE(e.Message().find("sound"), std::string::npos) << e.Message();
    }
}

// RLE8 of a picture of palette indices, bottom row first: repeats as
// (count, index) runs, three or more differing indices as an absolute run.
std::string EncodeRle8(int width, int height, const std::function<std::uint8_t(int, int)>& index) {
    std::string s;
    for (int y = height - 1; y >= 0; --y) {
        int x = 0;
        while (x < width) {
            // Both run lengths stop at 255, since the count is stored in one byte.
            int same = 1;
            while (x + same < width && same < 255 && index(x + same, y) == index(x, y)) ++same;
            int differ = 1;
            while (x + differ < width && differ < 255 && index(x + differ, y) != index(x + differ - 1, y)) ++differ;
            // An absolute run needs at least three pixels: after a zero byte, 0, 1 and 2 mean end
            // of row, end of picture and move. One or two differing pixels therefore go out as
            // runs of one.
            if (same >= 2 || differ < 3) {
                const int n = same >= 2 ? same : 1;
                s += {char(n), char(index(x, y))};
                x += n;
                continue;
            }
            --differ;  // the last of them may start a repeat
            // Indices 1 2 3 4 4 give 4, cut to 3, and the two 4s become a repeat. With 1 2 3 3 the
            // cut leaves 2, too short, so it goes back to 3 and the last 3 follows as a run of
            // one.
            if (differ < 3) differ = 3;
            s += {'\0', char(differ)};
            for (int i = 0; i < differ; ++i) s.push_back(char(index(x + i, y)));
            // Absolute runs take an even number of bytes; the filler is not part of the count.
            if (differ % 2) s.push_back('\0');
            x += differ;
        }
        s += {'\0', '\0'};
    }
    s += {'\0', '\1'};
    return s;
}

// Clips ffmpeg cannot write but decodes: RLE8 frames drawing over the ones
// before (a moved-to patch, a frame that only ends) and bottom-up rows.
TEST_F(AviClipFfmpeg, Rle8AndBottomUpClipsDecodeAsFfmpegDecodesThem) {
    std::vector<std::uint32_t> palette;
    for (std::uint32_t i = 0; i < 16; ++i) palette.push_back(i * 0x0F0000 | (15 - i) * 0x000F00 | (i * 7 % 16) * 0x0F);
    // Left of column 7 indices repeat in threes, and from there on neighbours differ by 3 modulo
    // 16, so every row needs both kinds of run.
    auto index = [](int x, int y) { return std::uint8_t(x < 7 ? (x / 3 + y) % 5 : (x * 3 + y) % 16); };

    TAviSpec rle;
    rle.Width = 13;
    rle.Height = 7;
    rle.Bits = 8;
    rle.Compression = kAviCompressionRle8;
    rle.Palette = palette;
    // Frame 1 moves to (2, 1) from the bottom, draws five indices and a
    // run of 4, then moves two rows up and three right and draws one.
    const std::string patch = std::string("\x00\x02\x02\x01\x00\x05\x0F\x0E\x0D\x0C\x0B\x00\x04\x09", 14) +
                              std::string("\x00\x02\x03\x02\x01\x03\x00\x01", 8);
    const std::string rleClip =
        MakeAvi(rle, {EncodeRle8(13, 7, index), patch, std::string("\x00\x01", 2), EncodeRle8(13, 7, [](int x, int y) {
                          // Neighbours never match here, so EncodeRle8 writes each row of 13 as an
                          // absolute run of 12 and a run of one.
                          return std::uint8_t((x + y) % 3 + 1);
                      })});

    TAviSpec bottomUp;
    bottomUp.Width = 11;
    bottomUp.Height = 5;
    // Column, row and frame number all enter the value, so a flipped picture or swapped frames
    // cannot match.
    auto colour = [](int frame) {
        return [frame](int x, int y) { return std::uint32_t(x * 23 + frame * 40) | std::uint32_t(y * 50) << 8 | 0x800000; };
    };
    const std::string bottomUpClip = MakeAvi(bottomUp, {RgbFrame(11, 5, 24, colour(0)), RgbFrame(11, 5, 24, colour(1))});

    for (const auto& [name, bytes] : {std::pair{"rle8.avi", rleClip}, std::pair{"bottom-up.avi", bottomUpClip}}) {
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before it is read below.
        std::ofstream(FScratch.File(name), std::ios::binary) << bytes;
        const TAviClip clip = TAviClip::FromFile(FScratch.File(name));
        const auto wanted = FFfmpeg.DecodeFrames(name, clip.Width(), clip.Height());
        ASSERT_EQ(FFfmpeg.Error(), "") << name;
        ExpectSameFrames(clip, wanted, name);
    }
}

}  // namespace
}  // namespace tamarin::testing
