/*
 * Checks the BMP and PNG codecs by building image files in memory, decoding them and comparing
 * pixels, alpha plane and source depth with values worked out by hand. BuildBmp and MakePng turn a
 * spec struct into file bytes, which the tests pass to Decode. Damaged input goes mainly through
 * ExpectThrowsInvalidGraphic and DecodeError, which catch EInvalidGraphic and let other exceptions
 * escape and fail the test. Pixel values hold red in the low byte and blue in the third, and
 * surfaces list the top row first, while a BMP of positive height stores the bottom row first.
 */
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <png.h>

#include "host/core/Exceptions.h"
#include "host/gdi/ImageCodecs.h"
#include "tests/support/ScratchFolder.h"

using namespace tamarin;
using tamarin::testing::TScratchFolder;

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t Red = 0x0000FF, Green = 0x00FF00, Blue = 0xFF0000, White = 0xFFFFFF, Black = 0;

// Stores the low 16 bits of v little-endian, as BMP fields are. Higher bits are dropped, and b
// must already reach at + 1 because nothing grows here.
void Put16(Bytes& b, std::size_t at, std::uint32_t v) { b[at] = std::uint8_t(v), b[at + 1] = std::uint8_t(v >> 8); }
// Writes the low half first, so 0x12345678 becomes 78 56 34 12. A negative height cast to unsigned
// is stored as its two's complement, which is how the top-down cases get their sign into the file.
void Put32(Bytes& b, std::size_t at, std::uint32_t v) { Put16(b, at, v & 0xFFFF), Put16(b, at + 2, v >> 16); }

// Assembles a BMP file: headers, masks, palette (TColor values) and the
// pixel bytes exactly as given.
struct TBmpSpec {
    // 12 selects the core header with 16-bit sizes and 3-byte palette entries. Other values use
    // the field layout of the 40-byte header and so must be at least 40. The cases fill this
    // struct by position, so the order of its fields matters.
    int HeaderSize = 40;
    int Width = 2;
    int Height = 2;
    int Bits = 24;
    // 0 is uncompressed, 1 is RLE8, 2 is RLE4 and 3 means that the masks give the channel layout.
    std::uint32_t Compression = 0;
    std::vector<std::uint32_t> Masks;  // written after a 40-byte header, or inside a larger one
    std::vector<std::uint32_t> Palette;
    // Written as given and not tied to Palette.size(), so a test can claim more colours than the
    // file holds. The 12-byte header has no such field.
    std::uint32_t ColorsUsed = 0;
    Bytes Pixels;
};

Bytes BuildBmp(const TBmpSpec& s) {
    const std::size_t entry = s.HeaderSize == 12 ? 3 : 4;
    // Only a 40-byte header is followed by separate masks; in a larger one they lie inside it and
    // add no length. Both places begin at byte 54, so a single loop below can write either.
    const std::size_t masks = s.HeaderSize == 40 ? s.Masks.size() * 4 : 0;
    // For a 40-byte header and four colours this is 14 + 40 + 0 + 4 * 4 = 70.
    const std::size_t offset = 14 + std::size_t(s.HeaderSize) + masks + s.Palette.size() * entry;
    Bytes b(offset, 0);
    b[0] = 'B', b[1] = 'M';
    Put32(b, 10, std::uint32_t(offset));
    Put32(b, 14, std::uint32_t(s.HeaderSize));
    if (s.HeaderSize == 12) {
        Put16(b, 18, std::uint32_t(s.Width)), Put16(b, 20, std::uint32_t(s.Height)), Put16(b, 22, 1), Put16(b, 24, std::uint32_t(s.Bits));
    } else {
        Put32(b, 18, std::uint32_t(s.Width)), Put32(b, 22, std::uint32_t(s.Height));
        Put16(b, 26, 1), Put16(b, 28, std::uint32_t(s.Bits));
        Put32(b, 30, s.Compression);
        Put32(b, 46, s.ColorsUsed);
        for (std::size_t i = 0; i < s.Masks.size(); ++i) Put32(b, 54 + 4 * i, s.Masks[i]);
    }
    std::size_t at = 14 + std::size_t(s.HeaderSize) + masks;
    // Palette entries are stored blue, green, red. In 4-byte entries the fourth byte keeps the
    // zero the buffer was created with.
    for (std::uint32_t c : s.Palette) {
        b[at] = std::uint8_t(c >> 16), b[at + 1] = std::uint8_t(c >> 8), b[at + 2] = std::uint8_t(c);
        at += entry;
    }
    b.insert(b.end(), s.Pixels.begin(), s.Pixels.end());
    // The total length is known only once the pixels are appended, so this field is filled in
    // last.
    Put32(b, 2, std::uint32_t(b.size()));
    return b;
}

TDecodedImage Decode(const Bytes& b) { return DecodeImage({b.data(), b.size()}); }

std::vector<std::uint32_t> Colours(const TSurface& s) { return s.Pixels; }

const std::vector<std::uint32_t> Palette4 = {Red, Green, Blue, White};
// The 2 x 2 picture most cases encode: red, green over blue, white.
const std::vector<std::uint32_t> Quad = {Red, Green, Blue, White};

// Passes only if Decode throws EInvalidGraphic with a non-empty message. ADD_FAILURE records the
// failure and carries on, so the remaining cases still run, and what tells them apart in the
// output.
void ExpectThrowsInvalidGraphic(const Bytes& b, const std::string& what) {
    try {
        Decode(b);
        ADD_FAILURE() << what << ": decoded without error";
    } catch (const EInvalidGraphic& e) {
        EXPECT_FALSE(e.Message().empty()) << what;
    }
}

}  // namespace

// In the RLE8 case, 4, 2 is four pixels of index 2, and 0, 0 ends the line. Then 0, 3, 0, 1, 0, 0
// is three literal pixels and a pad byte, 1, 1 is one pixel of index 1, and 0, 1 ends the picture.
// The delta 0, 2, 1, 1 moves one pixel right and one row up, and skipped pixels take colour 0.
// RLE4 runs alternate two nibbles, so 4, 0x01 gives 0, 1, 0, 1.
TEST(BmpCodec, ReadsEveryDepthAndLayout) {
    struct Case {
        const char* name;
        TBmpSpec spec;
        std::vector<std::uint32_t> expected;
    };
    // Uncompressed rows run bottom-up and are padded to 4 bytes. In the 1-bit case 0x40 is the
    // bottom row (indices 0, 1) and 0x80 the top one (1, 0). In 555 the word 0x001F is blue and
    // 0x7C00 red. The masks of the 32-bit fields case put red in the low byte, so its bytes 0, 0,
    // 255 are blue rather than red.
    const Case cases[] = {
        {"1 bit", {40, 2, 2, 1, 0, {}, {Black, White}, 0, {0x40, 0, 0, 0, 0x80, 0, 0, 0}}, {White, Black, Black, White}},
        {"4 bit", {40, 2, 2, 4, 0, {}, Palette4, 4, {0x23, 0, 0, 0, 0x01, 0, 0, 0}}, Quad},
        {"8 bit", {40, 2, 2, 8, 0, {}, Palette4, 4, {2, 3, 0, 0, 0, 1, 0, 0}}, Quad},
        {"8 bit core header", {12, 2, 2, 8, 0, {}, Palette4, 0, {2, 3, 0, 0, 0, 1, 0, 0}}, Quad},
        {"16 bit 555", {40, 2, 2, 16, 0, {}, {}, 0, {0x1F, 0, 0xFF, 0x7F, 0x00, 0x7C, 0xE0, 0x03}}, Quad},
        {"16 bit 565 fields", {40, 2, 2, 16, 3, {0xF800, 0x07E0, 0x001F}, {}, 0, {0x1F, 0, 0xFF, 0xFF, 0x00, 0xF8, 0xE0, 0x07}}, Quad},
        {"24 bit", {40, 2, 2, 24, 0, {}, {}, 0, {255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0}}, Quad},
        {"24 bit top-down", {40, 2, -2, 24, 0, {}, {}, 0, {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0}}, Quad},
        {"32 bit", {40, 2, 2, 32, 0, {}, {}, 0, {255, 0, 0, 0, 255, 255, 255, 0, 0, 0, 255, 0, 0, 255, 0, 0}}, Quad},
        {"32 bit fields", {40, 2, 2, 32, 3, {0xFF, 0xFF00, 0xFF0000}, {}, 0, {0, 0, 255, 0, 255, 255, 255, 0, 255, 0, 0, 0, 0, 255, 0, 0}}, Quad},
        {"RLE8", {40, 4, 2, 8, 1, {}, Palette4, 4, {4, 2, 0, 0, 0, 3, 0, 1, 0, 0, 1, 1, 0, 1}},
         {Red, Green, Red, Green, Blue, Blue, Blue, Blue}},
        {"RLE8 delta", {40, 3, 2, 8, 1, {}, Palette4, 4, {0, 2, 1, 1, 1, 3, 0, 1}}, {Red, White, Red, Red, Red, Red}},
        {"RLE4", {40, 4, 1, 4, 2, {}, Palette4, 4, {4, 0x01, 0, 1}}, {Red, Green, Red, Green}},
        {"RLE4 absolute", {40, 3, 1, 4, 2, {}, Palette4, 4, {0, 3, 0x23, 0x10, 0, 1}}, {Blue, White, Green}},
    };
    for (const Case& c : cases) {
        TDecodedImage image = Decode(BuildBmp(c.spec));
        EXPECT_EQ(image.Surface.Width, c.spec.Width) << c.name;
        // A negative height only says that rows are stored top first; the surface reports the
        // absolute value.
        EXPECT_EQ(image.Surface.Height, std::abs(c.spec.Height)) << c.name;
        EXPECT_EQ(Colours(image.Surface), c.expected) << c.name;
        // No case here declares an alpha mask, so the spare fourth byte of the 32-bit pixels must
        // not turn into an alpha plane.
        EXPECT_TRUE(image.Alpha.empty()) << c.name;
        EXPECT_EQ(image.SourceBitsPerPixel, c.spec.Bits) << c.name;
        // The check depends on the case's name, so renaming "1 bit" would break it.
        EXPECT_EQ(image.Surface.Monochrome, std::string(c.name) == "1 bit") << c.name;
    }
}

TEST(BmpCodec, AlphaMaskOfAV5HeaderGivesAnAlphaPlane) {
    TBmpSpec spec{124, 2, 1, 32, 3, {}, {}, 0, {0, 0, 255, 0x80, 0, 255, 0, 0xFF}};
    Bytes b = BuildBmp(spec);
    // The masks sit at bytes 54 to 69, inside the 124-byte header, in the order red, green, blue,
    // alpha. The first pixel's bytes 0, 0, 255, 0x80 read as 0x80FF0000, which gives red 255 and
    // alpha 0x80.
    Put32(b, 54, 0xFF0000), Put32(b, 58, 0xFF00), Put32(b, 62, 0xFF), Put32(b, 66, 0xFF000000);
    TDecodedImage image = Decode(b);
    EXPECT_EQ(Colours(image.Surface), (std::vector<std::uint32_t>{Red, Green}));
    EXPECT_EQ(image.Alpha, (Bytes{0x80, 0xFF}));
}

TEST(BmpCodec, WritesTwentyFourAndOneBitFilesThatReadBack) {
    TSurface colour(5, 3);
    // x * 50 reaches 200 and y * 80 reaches 160, so no channel spills into the next. Each pixel is
    // different, so swapped rows or columns would show.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) colour.At(x, y) = std::uint32_t(x * 50) | std::uint32_t(y * 80) << 8 | 0x120000;
    Bytes file = EncodeBmp(colour);
    // Byte 28 is the low byte of the bit count in a 40-byte header.
    EXPECT_EQ(file[28], 24);
    EXPECT_EQ(file.size(), 14u + 40u + 3u * 16u);  // rows of 15 bytes padded to 16
    TDecodedImage back = Decode(file);
    EXPECT_EQ(back.Surface.Pixels, colour.Pixels);
    EXPECT_FALSE(back.Surface.Monochrome);

    // 33 pixels need five bytes a row, padded to eight. The black pixels cover the first bit of a
    // row, the last bit of its first byte (x = 7) and the lone bit in its fifth byte (x = 32).
    TSurface mono(33, 2, 0xFFFFFF, true);
    mono.At(0, 0) = 0, mono.At(32, 1) = 0, mono.At(7, 1) = 0;
    file = EncodeBmp(mono);
    EXPECT_EQ(file[28], 1);
    back = Decode(file);
    EXPECT_TRUE(back.Surface.Monochrome);
    EXPECT_EQ(back.Surface.Pixels, mono.Pixels);

    EXPECT_THROW(EncodeBmp(TSurface()), EInvalidGraphic);
}

TEST(BmpCodec, HostileFilesRaiseInvalidGraphic) {
    // The base for the edited copies below: 14 + 40 + 16 + 8 = 78 bytes. Lengths 0 to 75 are tried
    // as cuts, since 76 bytes would still hold both pixels of the last row.
    const TBmpSpec valid{40, 2, 2, 8, 0, {}, Palette4, 4, {2, 3, 0, 0, 0, 1, 0, 0}};
    const Bytes good = BuildBmp(valid);
    // Cut anywhere before the last row's own bytes (its padding may be missing).
    for (std::size_t n = 0; n < good.size() - 2; ++n)
        ExpectThrowsInvalidGraphic(Bytes(good.begin(), good.begin() + std::ptrdiff_t(n)), "truncated to " + std::to_string(n));

    // Each call starts from a fresh copy of valid, so edits do not pile up from one case to the
    // next.
    auto with = [&](auto change) {
        TBmpSpec s = valid;
        change(s);
        return BuildBmp(s);
    };
    ExpectThrowsInvalidGraphic(with([](TBmpSpec& s) { s.Width = 0; }), "zero width");
    ExpectThrowsInvalidGraphic(with([](TBmpSpec& s) { s.Height = 0; }), "zero height");
    ExpectThrowsInvalidGraphic(with([](TBmpSpec& s) { s.Width = -2; }), "negative width");
    ExpectThrowsInvalidGraphic(with([](TBmpSpec& s) { s.Width = 100000; }), "too wide");
    ExpectThrowsInvalidGraphic(with([](TBmpSpec& s) { s.Width = 30000, s.Height = 30000; }), "more pixels than the data");
    // INT_MIN has no positive counterpart in 32 bits, so plain negation cannot produce a row count
    // from it.
    ExpectThrowsInvalidGraphic(with([](TBmpSpec& s) { s.Height = std::int32_t(0x80000000u); }), "height of INT_MIN");
    ExpectThrowsInvalidGraphic(with([](TBmpSpec& s) { s.Bits = 7; }), "odd bit depth");
    ExpectThrowsInvalidGraphic(with([](TBmpSpec& s) { s.Compression = 9; }), "unknown compression");
    ExpectThrowsInvalidGraphic(with([](TBmpSpec& s) { s.HeaderSize = 41; }), "unknown header size");
    // Four colours allow indices 0 to 3.
    ExpectThrowsInvalidGraphic(with([](TBmpSpec& s) { s.Pixels[0] = 7; }), "palette index beyond the palette");
    ExpectThrowsInvalidGraphic(with([](TBmpSpec& s) { s.ColorsUsed = 100000; }), "absurd palette");
    // 200 entries of 4 bytes would take 800 bytes in a file of 78.
    ExpectThrowsInvalidGraphic(with([](TBmpSpec& s) { s.ColorsUsed = 200; }), "palette beyond the file");
    ExpectThrowsInvalidGraphic(with([](TBmpSpec& s) { s.Compression = 3; }), "bit fields at 8 bits");
    ExpectThrowsInvalidGraphic(BuildBmp({40, 2, 2, 32, 3, {0, 0, 0}, {}, 0, Bytes(16, 0)}), "empty masks");
    ExpectThrowsInvalidGraphic(BuildBmp({40, 16000, 16000, 8, 1, {}, Palette4, 4, {0, 1}}), "RLE claiming too much");
    // The stream stops after an end of line. Pixels may be left out of an RLE picture, but the
    // closing 0, 1 may not.
    ExpectThrowsInvalidGraphic(BuildBmp({40, 4, 2, 8, 1, {}, Palette4, 4, {4, 2, 0, 0}}), "RLE without its end");
    ExpectThrowsInvalidGraphic(BuildBmp({40, 4, 2, 8, 1, {}, Palette4, 4, {0, 200, 1, 1}}), "RLE absolute run past the end");
    ExpectThrowsInvalidGraphic(BuildBmp({40, 4, -2, 8, 1, {}, Palette4, 4, {0, 1}}), "top-down RLE");
    Bytes badOffset = good;
    // So close to 2^32 that adding only 16 to it in 32 bits would wrap round to 0, back inside the
    // file.
    Put32(badOffset, 10, 0xFFFFFFF0u);
    ExpectThrowsInvalidGraphic(badOffset, "pixel offset beyond the file");
    Bytes badPlanes = good;
    Put16(badPlanes, 26, 2);
    ExpectThrowsInvalidGraphic(badPlanes, "two planes");
    ExpectThrowsInvalidGraphic(Bytes{'X', 'Y', 1, 2, 3}, "unknown format");
}

namespace {

// Returns the message, or an empty string when decoding succeeds. In that case find() yields npos
// and the checks below fail as they should.
std::string DecodeError(const Bytes& b) {
    try {
        Decode(b);
    } catch (const EInvalidGraphic& e) {
        return e.Message();
    }
    return "";
}

}  // namespace

TEST(BmpCodec, RleFilesMayNotClaimMorePixelsThanTheirBytesCanGive) {
    // A 66 KB RLE8 stream of a short run and an end of line for each of
    // 16384 rows: 16384 x 16384 pixels would be a gigabyte.
    Bytes rows;
    for (int y = 0; y < 16384; ++y) rows.insert(rows.end(), {2, 1, 0, 0});
    rows.insert(rows.end(), {0, 1});
    // 268 million pixels break both the pixel limit and the bound of 256 pixels for each byte of
    // the file. The expected text shows that the pixel limit is the one reported.
    const std::string huge = DecodeError(BuildBmp({40, 16384, 16384, 8, 1, {}, Palette4, 4, rows}));
    EXPECT_NE(huge.find("too large (16384 x 16384)"), std::string::npos) << huge;
    // 4096 x 4096 is within the pixel limit, but not for 16 KB of RLE.
    const std::string dense = DecodeError(BuildBmp({40, 4096, 4096, 8, 1, {}, Palette4, 4, Bytes(16384 - 70, 0)}));
    // The headers and palette take 70 bytes, which brings the file to exactly 16384. That allows
    // 16384 * 256 = 4,194,304 pixels against the 16,777,216 claimed.
    EXPECT_NE(dense.find("more than its 16384 bytes can hold"), std::string::npos) << dense;
    // At the limit: a 72-byte file (headers, four colours, the end code) of
    // one row holds up to 72 * 256 pixels.
    const Bytes atLimit = BuildBmp({40, 72 * 256, 1, 8, 1, {}, Palette4, 4, {0, 1}});
    ASSERT_EQ(atLimit.size(), 72u);
    const TDecodedImage image = Decode(atLimit);
    EXPECT_EQ(image.Surface.Width, 72 * 256);
    EXPECT_EQ(image.Surface.Pixels.front(), Red);  // pixels the stream leaves out take colour 0
    // One pixel more than 72 * 256 = 18432 must be refused.
    EXPECT_NE(DecodeError(BuildBmp({40, 72 * 256 + 1, 1, 8, 1, {}, Palette4, 4, {0, 1}})).find("can hold"),
              std::string::npos);
}

TEST(ImageCodecs, OneImageIsAtMostSixtyFourMegapixels) {
    // Both accepted sizes come to exactly 2^26 = 67,108,864 pixels, so the limit itself is still
    // allowed.
    EXPECT_NO_THROW(CheckImageSize(8192, 8192, 0, 0));
    EXPECT_NO_THROW(CheckImageSize(32768, 2048, 0, 0));
    // The last pair has few pixels but a side of 32769, one past the longest side allowed. Only
    // the first entry names std::pair, and the element type of the whole list is deduced from it.
    for (auto [w, h] : {std::pair{8192, 8193}, {16384, 16384}, {32768, 2049}, {32769, 1}}) {
        try {
            CheckImageSize(w, h, 0, 0);
            ADD_FAILURE() << w << " x " << h << " accepted";
        } catch (const EInvalidGraphic& e) {
            EXPECT_NE(e.Message().find("too large"), std::string::npos) << e.Message();
        }
    }
}

namespace {

// A PNG written with libpng itself, in any colour type and depth.
struct TPngSpec {
    int Width = 2, Height = 2, Depth = 8, ColourType = PNG_COLOR_TYPE_RGB;
    bool Interlaced = false;
    std::vector<png_color> Palette;
    Bytes Transparency;  // tRNS for palette images
    Bytes Rows;          // packed rows, top first
};

// Write callback for libpng: appends each block of output to the vector that WriteTestPng
// registers as the I/O pointer.
void AppendPng(png_structp png, png_bytep data, png_size_t n) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}

// Returns false when libpng reports an error, which arrives as a longjmp back to the setjmp below.
// Such a jump runs no destructors, so this function owns no C++ objects; the output and the row
// pointers belong to MakePng and come in by reference.
bool WriteTestPng(png_structp png, png_infop info, const TPngSpec& s, Bytes& out, std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &out, AppendPng, nullptr);
    png_set_check_for_invalid_index(png, -1);  // so that tests can write bad indices
    // The header is set before the palette and transparency because libpng checks those against
    // the colour type and depth.
    png_set_IHDR(png, info, png_uint_32(s.Width), png_uint_32(s.Height), s.Depth, s.ColourType,
                 s.Interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!s.Palette.empty()) png_set_PLTE(png, info, s.Palette.data(), int(s.Palette.size()));
    if (!s.Transparency.empty())
        png_set_tRNS(png, info, const_cast<png_bytep>(s.Transparency.data()), int(s.Transparency.size()), nullptr);
    png_write_info(png, info);
    // png_write_image makes all the Adam7 passes itself, so an interlaced spec supplies ordinary
    // full rows.
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    return true;
}

Bytes MakePng(const TPngSpec& s) {
    Bytes out;
    // The row length is derived, so Rows must hold Height rows of equal length without BMP's
    // padding. For example, 48 bytes over 4 rows give 12, which is four RGB pixels.
    const std::size_t stride = s.Rows.size() / std::size_t(s.Height);
    std::vector<png_bytep> rows;
    for (int y = 0; y < s.Height; ++y) rows.push_back(const_cast<png_bytep>(s.Rows.data()) + std::size_t(y) * stride);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const bool ok = WriteTestPng(png, info, s, out, rows);
    // Runs on both the success and the error path, before the outcome is reported.
    png_destroy_write_struct(&png, &info);
    EXPECT_TRUE(ok);
    return out;
}

// Bitwise CRC-32 as PNG chunks use it, low bit first. The term 0u - (crc & 1) is all ones when the
// low bit is set and zero otherwise, so the polynomial is applied without a branch.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t n) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// Rewrites the IHDR size of a PNG and fixes the chunk's checksum.
Bytes WithPngSize(Bytes png, std::uint32_t width, std::uint32_t height) {
    // PNG integers are big-endian, so the top byte goes first.
    auto put = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) png[at + std::size_t(i)] = std::uint8_t(v >> (24 - 8 * i));
    };
    // The signature, chunk length and chunk type take 16 bytes, so the width starts at byte 16 and
    // the height at 20.
    put(16, width), put(20, height);
    // The checksum covers the chunk type and its 13 data bytes, 17 in all, so it has to be
    // computed after the new size is in place. With a valid checksum, it is the size that must get
    // the file refused.
    put(29, Crc32(png.data() + 12, 17));
    return png;
}

}  // namespace

TEST(PngCodec, ReadsEveryColourTypeAndDepth) {
    const std::vector<png_color> palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    struct Case {
        const char* name;
        TPngSpec spec;
        std::vector<std::uint32_t> colours;
        Bytes alpha;
    };
    const std::uint32_t Grey = 0x555555, Light = 0xAAAAAA;
    // Samples are packed from the high bits down: 0x60 at 2 bits is 01 10, levels 1 and 2 of 3,
    // which scale to 0x55 and 0xAA. 16-bit samples shrink to 8 bits, so 0xAA, 0xFF becomes 0xAA.
    // Palette byte 0xB0 holds indices 2 and 3. A pixel with alpha 0 keeps its colour, and images
    // with neither an alpha channel nor tRNS give an empty alpha plane.
    const Case cases[] = {
        {"gray 1", {2, 2, 1, PNG_COLOR_TYPE_GRAY, false, {}, {}, {0x40, 0x80}}, {Black, White, White, Black}, {}},
        {"gray 2", {2, 1, 2, PNG_COLOR_TYPE_GRAY, false, {}, {}, {0x60}}, {Grey, Light}, {}},
        {"gray 4", {2, 1, 4, PNG_COLOR_TYPE_GRAY, false, {}, {}, {0x0F}}, {Black, White}, {}},
        {"gray 8", {2, 1, 8, PNG_COLOR_TYPE_GRAY, false, {}, {}, {0x55, 0xAA}}, {Grey, Light}, {}},
        {"gray 16", {2, 1, 16, PNG_COLOR_TYPE_GRAY, false, {}, {}, {0x55, 0x00, 0xAA, 0xFF}}, {Grey, Light}, {}},
        {"gray alpha 8", {2, 1, 8, PNG_COLOR_TYPE_GRAY_ALPHA, false, {}, {}, {0xFF, 0x10, 0x00, 0xFF}}, {White, Black}, {0x10, 0xFF}},
        {"rgb 8", {2, 1, 8, PNG_COLOR_TYPE_RGB, false, {}, {}, {255, 0, 0, 0, 0, 255}}, {Red, Blue}, {}},
        {"rgb 16", {2, 1, 16, PNG_COLOR_TYPE_RGB, false, {}, {}, {0, 0, 255, 255, 0, 0, 0, 0, 0, 0, 255, 255}}, {Green, Blue}, {}},
        {"rgba 8", {2, 1, 8, PNG_COLOR_TYPE_RGBA, false, {}, {}, {255, 0, 0, 0, 0, 255, 0, 200}}, {Red, Green}, {0, 200}},
        {"rgba 16", {1, 1, 16, PNG_COLOR_TYPE_RGBA, false, {}, {}, {0, 0, 0, 0, 255, 255, 128, 0}}, {Blue}, {128}},
        {"palette 1", {2, 1, 1, PNG_COLOR_TYPE_PALETTE, false, {palette[0], palette[1]}, {}, {0x40}}, {Red, Green}, {}},
        {"palette 2", {2, 1, 2, PNG_COLOR_TYPE_PALETTE, false, palette, {}, {0xB0}}, {Blue, White}, {}},
        {"palette 4", {2, 1, 4, PNG_COLOR_TYPE_PALETTE, false, palette, {}, {0x31}}, {White, Green}, {}},
        {"palette 8 tRNS", {2, 1, 8, PNG_COLOR_TYPE_PALETTE, false, palette, {0, 77}, {0, 1}}, {Red, Green}, {0, 77}},
        {"interlaced", {3, 3, 8, PNG_COLOR_TYPE_GRAY, true, {}, {}, {0, 255, 0, 255, 0, 255, 0, 255, 0}},
         {Black, White, Black, White, Black, White, Black, White, Black}, {}},
    };
    for (const Case& c : cases) {
        TDecodedImage image = Decode(MakePng(c.spec));
        EXPECT_EQ(image.Surface.Width, c.spec.Width) << c.name;
        EXPECT_EQ(Colours(image.Surface), c.colours) << c.name;
        EXPECT_EQ(image.Alpha, c.alpha) << c.name;
    }
}

TEST(PngCodec, RoundTripsRgbAndRgba) {
    TSurface surface(7, 4);
    Bytes alpha(28);
    // The products peak at 243, 81 and 189 for i = 27, so each value fits its byte and nothing
    // spills into a neighbouring channel.
    for (int i = 0; i < 28; ++i) {
        surface.Pixels[std::size_t(i)] = std::uint32_t(i * 9) | std::uint32_t(255 - i) << 8 | std::uint32_t(i * 3) << 16;
        alpha[std::size_t(i)] = std::uint8_t(i * 7);
    }
    TDecodedImage rgb = Decode(EncodePng(surface));
    EXPECT_EQ(rgb.Surface.Pixels, surface.Pixels);
    EXPECT_TRUE(rgb.Alpha.empty());
    EXPECT_EQ(rgb.SourceBitsPerPixel, 24);

    TDecodedImage rgba = Decode(EncodePng(surface, &alpha));
    EXPECT_EQ(rgba.Surface.Pixels, surface.Pixels);
    EXPECT_EQ(rgba.Alpha, alpha);

    // The alpha plane needs one byte per pixel; 3 bytes for 28 pixels must raise an error, not
    // give a partial mask.
    Bytes shortAlpha(3);
    EXPECT_THROW(EncodePng(surface, &shortAlpha), EInvalidGraphic);
    EXPECT_THROW(EncodePng(TSurface()), EInvalidGraphic);
}

TEST(PngCodec, HostileFilesRaiseInvalidGraphic) {
    const Bytes good = MakePng({4, 4, 8, PNG_COLOR_TYPE_RGB, false, {}, {}, Bytes(48, 0x33)});
    // Proves that the unedited file decodes, so the failures below come from the edits.
    ASSERT_NO_THROW(Decode(good));
    // The longest cuts end inside the closing 12-byte IEND chunk, so a file with all its pixel
    // data but an incomplete end is refused too.
    for (std::size_t n = 0; n + 1 < good.size(); n += 3)
        ExpectThrowsInvalidGraphic(Bytes(good.begin(), good.begin() + std::ptrdiff_t(n)), "truncated to " + std::to_string(n));
    ExpectThrowsInvalidGraphic(WithPngSize(good, 0, 4), "zero width");
    ExpectThrowsInvalidGraphic(WithPngSize(good, 40000, 1), "too wide");
    ExpectThrowsInvalidGraphic(WithPngSize(good, 30000, 30000), "far more pixels than the data");
    ExpectThrowsInvalidGraphic(WithPngSize(good, 0x7FFFFFFF, 0x7FFFFFFF), "absurd size");
    Bytes badCrc = good;
    badCrc[20] ^= 1;  // IHDR height, checksum left stale
    ExpectThrowsInvalidGraphic(badCrc, "bad checksum");
    ExpectThrowsInvalidGraphic(MakePng({2, 1, 8, PNG_COLOR_TYPE_PALETTE, false, {{1, 2, 3}}, {}, {0, 9}}), "palette index 9 of 1");
    // 0x12 holds indices 1 and 2, and 2 is the first index past a palette of two.
    ExpectThrowsInvalidGraphic(MakePng({2, 1, 4, PNG_COLOR_TYPE_PALETTE, false, {{1, 2, 3}, {4, 5, 6}}, {}, {0x12}}), "palette index 2 of 2");
}

// Applies random edits to three valid files and requires each result either to decode or to raise
// EInvalidGraphic. The fixed seed makes a failing round repeatable.
TEST(ImageCodecs, MutatedFilesNeverCrash) {
    const Bytes bmp = BuildBmp({40, 4, 2, 8, 1, {}, Palette4, 4, {4, 2, 0, 0, 0, 3, 0, 1, 0, 0, 1, 1, 0, 1}});
    Bytes rgbRows(3 * 8 * 8);
    for (std::size_t i = 0; i < rgbRows.size(); ++i) rgbRows[i] = std::uint8_t(i * 37);
    const Bytes png = MakePng({8, 8, 8, PNG_COLOR_TYPE_RGB, true, {}, {}, rgbRows});
    const Bytes bmp24 = EncodeBmp(Decode(png).Surface);
    std::uint32_t seed = 12345;
    // Linear congruential generator. The low 8 bits are dropped because they repeat soonest (the
    // lowest one merely alternates), and the callers take small remainders that depend on them.
    auto next = [&] { return seed = seed * 1103515245u + 12345u, seed >> 8; };
    int decoded = 0, rejected = 0;
    for (const Bytes* original : {&bmp, &png, &bmp24}) {
        for (int round = 0; round < 300; ++round) {
            Bytes m = *original;
            const int edits = 1 + int(next() % 4);
            for (int e = 0; e < edits; ++e) {
                // Drawn from the current size because an earlier edit may have shortened m. The
                // cut below keeps at least one byte, so this never divides by zero.
                const std::size_t at = next() % m.size();
                switch (next() % 3) {
                    case 0: m[at] = std::uint8_t(next()); break;
                    case 1: m[at] ^= std::uint8_t(1u << (next() % 8)); break;
                    default: m.resize(std::max<std::size_t>(1, at)); break;
                }
            }
            try {
                TDecodedImage image = Decode(m);
                // Whatever an edit did to the header, the pixel buffer must match the size the
                // surface reports.
                EXPECT_EQ(image.Surface.Pixels.size(), std::size_t(image.Surface.Width) * std::size_t(image.Surface.Height));
                ++decoded;
            } catch (const EInvalidGraphic&) {
                ++rejected;
            }
        }
    }
    // 3 files times 300 rounds.
    EXPECT_EQ(decoded + rejected, 900);
    EXPECT_GT(rejected, 0);
}

TEST(ImageCodecs, FilesOnDisk) {
    const TScratchFolder scratch;
    const std::filesystem::path& dir = scratch.Path();
    TSurface surface(3, 2);
    surface.At(1, 1) = Red;
    const std::string pngPath = (dir / "picture.png").string(), bmpPath = (dir / "picture.bmp").string();
    SavePngFile(pngPath, surface);
    SaveBmpFile(bmpPath, surface);
    EXPECT_EQ(LoadImageFile(pngPath).Surface.Pixels, surface.Pixels);
    EXPECT_EQ(LoadImageFile(bmpPath).Surface.Pixels, surface.Pixels);

    // The PNG signature followed by plain text, so the failure comes after the signature. The
    // temporary stream closes at the end of the statement, which puts the bytes on disk before the
    // load.
    std::ofstream(dir / "broken.png", std::ios::binary) << "\x89PNG\r\n\x1a\n garbage";
    try {
        LoadImageFile((dir / "broken.png").string());
        ADD_FAILURE() << "a broken file loaded";
    } catch (const EInvalidGraphic& e) {
        // The message must name the file, which the bytes alone cannot tell.
        EXPECT_NE(e.Message().find("broken.png"), std::string::npos) << e.Message();
    }
    // A file that cannot be opened raises a different exception from one with bad contents.
    EXPECT_THROW(LoadImageFile((dir / "missing.bmp").string()), EFOpenError);
}
