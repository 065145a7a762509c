/*
 * Builds small AVI files in memory with MakeAvi and checks what TAviClip and TAviDecoder make of
 * them. For good clips, expected pixels come from the formula or palette that painted the frame,
 * and frames are also asked for out of order. Bad clips come from changing a field of the spec,
 * patching a size or cutting the bytes short, and opening them must throw EAviError. FromBytes is
 * where a clip is refused, before any decoder exists.
 */
#include <gtest/gtest.h>

#include "host/gdi/AviClip.h"
#include "tests/support/AviWriter.h"

namespace tamarin::testing {
namespace {

// Pure channel values survive every depth, 16 bits included.
std::uint32_t Checker(int x, int y) {
    static const std::uint32_t colours[] = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0x000000, 0xFFFF00};
    // Each row starts two colours further on than the one above, so flipped or slanted rows do not
    // pass.
    return colours[(x + 2 * y) % 6];
}

const std::vector<std::uint32_t> kPalette = {0x000000, 0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF};

TEST(AviClip, DecodesEveryUncompressedDepthInBothRowOrders) {
    struct Case {
        int bits;
        bool topDown;
    };
    for (const Case c : {Case{8, false}, Case{16, false}, Case{24, false}, Case{32, false}, Case{24, true}}) {
        TAviSpec spec;
        spec.Width = 5;  // rows need padding at 8, 16 and 24 bits
        // A negative height marks rows stored top first; the clip must still report 3.
        spec.Height = c.topDown ? -3 : 3;
        spec.Bits = c.bits;
        if (c.bits == 8) spec.Palette = kPalette;
        // At 8 bits a frame stores palette indices, so the expected value below goes through
        // kPalette while the other depths compare the colour itself.
        auto pixel = [&](int x, int y) -> std::uint32_t {
            return c.bits == 8 ? std::uint32_t((x + y) % 5) : Checker(x, y);
        };
        const TAviClip clip = TAviClip::FromBytes(MakeAvi(spec, {RgbFrame(5, 3, c.bits, pixel, c.topDown)}));
        ASSERT_EQ(clip.Width(), 5);
        ASSERT_EQ(clip.Height(), 3);
        ASSERT_EQ(clip.FrameCount(), 1);
        TAviDecoder decoder(clip);
        const TSurface& frame = decoder.Frame(0);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) {
                const std::uint32_t want = c.bits == 8 ? kPalette[std::size_t((x + y) % 5)] : Checker(x, y);
                EXPECT_EQ(frame.At(x, y), want) << c.bits << " bits at " << x << "," << y;
            }
    }
}

TEST(AviClip, AnEmptyFrameChunkRepeatsTheFrameBefore) {
    TAviSpec spec;
    const std::string red = RgbFrame(4, 4, 24, [](int, int) { return 0x0000FFu; });
    const std::string blue = RgbFrame(4, 4, 24, [](int, int) { return 0xFF0000u; });
    const TAviClip clip = TAviClip::FromBytes(MakeAvi(spec, {red, "", blue, ""}));
    TAviDecoder decoder(clip);
    const std::uint32_t expected[] = {0x0000FF, 0x0000FF, 0xFF0000, 0xFF0000};
    // The final step from 3 back to 1 has to bring back red after blue was drawn, though chunk 1
    // itself holds no pixels.
    for (int i : {0, 1, 2, 3, 1}) EXPECT_EQ(decoder.Frame(i).At(2, 2), expected[i]) << "frame " << i;
    EXPECT_EQ(clip.MicroSecPerFrame(), 100000u);
}

// Frame 0 fills the picture with runs; frame 1 moves to (2, 1) and draws
// an absolute run over it; frame 2 only ends. Going back redraws from 0.
TEST(AviClip, Rle8FramesDrawOverTheFramesBefore) {
    TAviSpec spec;
    spec.Bits = 8;
    spec.Compression = kAviCompressionRle8;
    spec.Palette = kPalette;
    // Each group is one row: a run of four pixels, then 0 0 to end the row, or 0 1 to end the
    // picture. The lengths are spelled out because the data holds zero bytes, where a plain
    // literal would end.
    const std::string fill = std::string("\x04\x01\x00\x00", 4) + std::string("\x04\x01\x00\x00", 4) +
                             std::string("\x04\x02\x00\x00", 4) + std::string("\x04\x02\x00\x01", 4);
    const std::string patch = std::string("\x00\x02\x02\x01", 4) + std::string("\x00\x03\x03\x04\x03\x00", 6) +
                              std::string("\x00\x01", 2);
    const std::string nothing("\x00\x01", 2);
    const TAviClip clip = TAviClip::FromBytes(MakeAvi(spec, {fill, patch, nothing}));
    TAviDecoder decoder(clip);
    // Rows are stored bottom first: rows 0 and 1 from the bottom are index 1
    // (red), the top two index 2 (green).
    EXPECT_EQ(decoder.Frame(0).At(0, 3), 0x0000FFu);
    EXPECT_EQ(decoder.Frame(0).At(0, 0), 0x00FF00u);
    // Frame 1 is never asked for itself. Its patch must be drawn on the way from 0 to 2, and frame
    // 2 adds nothing to it.
    const TSurface& patched = decoder.Frame(2);
    // Bottom row 1 is y = 2; the absolute run 3 4 3 is cut at the right edge.
    EXPECT_EQ(patched.At(1, 2), 0x0000FFu);
    EXPECT_EQ(patched.At(2, 2), 0xFF0000u);
    EXPECT_EQ(patched.At(3, 2), 0xFFFFFFu);
    EXPECT_EQ(patched.At(0, 0), 0x00FF00u);
    EXPECT_EQ(decoder.Frame(0).At(2, 2), 0x0000FFu);
}

// A row of 4 pixels at 24 bits is 12 bytes and needs no padding, so every frame holds 48 bytes.
std::string ValidClip(int frames = 2) {
    TAviSpec spec;
    std::vector<std::string> data(std::size_t(frames), RgbFrame(4, 4, 24, Checker));
    return MakeAvi(spec, data);
}

// Overwrites four bytes in place, lowest first, as RIFF stores its sizes: 0x7FFFFFF0 becomes F0 FF
// FF 7F. Nothing is checked, so at + 3 must lie inside the string.
void Patch32(std::string& s, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + std::size_t(i)] = char((v >> (8 * i)) & 0xFF);
}

TEST(AviClip, RefusesTruncatedAndLyingFilesSayingWhy) {
    // The frame data stays that of a good 4 x 4 picture whatever the change does to the spec, so
    // the refusal has to come from what the header says.
    auto withSpec = [](auto change) {
        TAviSpec spec;
        change(spec);
        return MakeAvi(spec, {RgbFrame(4, 4, 24, Checker)});
    };
    std::string chunkPastEnd = ValidClip();
    {
        // The first frame chunk claims far more bytes than the movie list holds.
        const std::size_t at = chunkPastEnd.find("00db");
        // The size of a chunk follows its four-letter id, hence at + 4.
        Patch32(chunkPastEnd, at + 4, 0x7FFFFFF0);
    }
    std::string riffPastEnd = ValidClip();
    // The RIFF size leaves out the 8 bytes of its own id and size field, so writing the length of
    // the whole file claims 8 bytes too many.
    Patch32(riffPastEnd, 4, std::uint32_t(riffPastEnd.size()));
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    // Each message is a fragment to be found in the error text. The numbers in them matter: 47
    // bytes is one short of the 4 * 4 * 3 = 48 that the picture needs.
    const Case cases[] = {
        {"empty", "", "Not an AVI file"},
        {"other RIFF form", "RIFF\x04\0\0\0WAVE", "Not an AVI file"},
        {"RIFF past the end", riffPastEnd, "The RIFF chunk claims"},
        {"chunk past the end", chunkPastEnd, "past the end of the data holding it"},
        {"frame count too large", withSpec([](TAviSpec& s) { s.DeclaredFrames = std::int64_t(1) << 31; }),
         "The header claims 2147483648 frames, the file holds 1"},
        {"zero width", withSpec([](TAviSpec& s) { s.Width = 0; }), "The frames are 0 x 4 pixels"},
        {"zero height", withSpec([](TAviSpec& s) { s.Height = 0; }), "The frames are 4 x 0 pixels"},
        {"too wide", withSpec([](TAviSpec& s) { s.Width = 100000; }), "larger than 8192"},
        {"sound", withSpec([](TAviSpec& s) { s.Sound = true; }), "The clip has sound"},
        {"four bits", withSpec([](TAviSpec& s) { s.Bits = 4; }), "with 4 bits a pixel are not supported"},
        {"RLE4", withSpec([](TAviSpec& s) { s.Compression = 2; }), "compression 2"},
        {"short frame", MakeAvi(TAviSpec{}, {std::string(47, '\0')}), "Frame 0 holds 47 bytes, its picture needs 48"},
        {"no frames", MakeAvi(TAviSpec{}, {}), "The clip holds no frames"},
    };
    for (const Case& c : cases) {
        // Only EAviError is caught; an exception of another type leaves the loop and fails the
        // whole test.
        try {
            TAviClip::FromBytes(c.bytes);
            ADD_FAILURE() << c.name << " was read";
        } catch (const EAviError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

// Every cut of a good file is refused with a reader's error (the RIFF size
// then lies), and never read past: the sanitizer build sees each prefix in
// a buffer of its own size.
TEST(AviClip, EveryPrefixOfAClipIsRefused) {
    const std::string whole = ValidClip(3);
    // Shows that the uncut clip opens. Without this, a clip that is bad from the start would pass
    // the loop below, which stops one byte short of the full length.
    ASSERT_EQ(TAviClip::FromBytes(whole).FrameCount(), 3);
    for (std::size_t n = 0; n < whole.size(); ++n)
        EXPECT_THROW(TAviClip::FromBytes(whole.substr(0, n)), EAviError) << "prefix of " << n;
}

}  // namespace
}  // namespace tamarin::testing
