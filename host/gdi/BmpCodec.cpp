// BMP reading and writing (see ImageCodecs.h for what is supported).
#include "host/core/Exceptions.h"
#include "host/gdi/ImageCodecs.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace tamarin {

namespace {

constexpr std::uint32_t BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3, BI_ALPHABITFIELDS = 6;
constexpr std::size_t FileHeaderSize = 14;

[[noreturn]] void Fail(const std::string& message) { throw EInvalidGraphic("Invalid BMP file: " + message); }

// Bounds-checked little-endian reads.
class TBytes {
public:
    explicit TBytes(TImageBytes data) : FData(data) {}
    std::size_t Size() const { return FData.size(); }
    void Need(std::size_t offset, std::size_t count) const {
        // The offset is tested first so that the subtraction cannot wrap around. With 10 bytes,
        // offset 8 and count 4, only 2 bytes remain and the read fails.
        if (offset > FData.size() || count > FData.size() - offset) Fail("the data is truncated");
    }
    std::uint8_t U8(std::size_t at) const { Need(at, 1); return FData[at]; }
    std::uint16_t U16(std::size_t at) const { Need(at, 2); return std::uint16_t(FData[at] | FData[at + 1] << 8); }
    std::uint32_t U32(std::size_t at) const {
        Need(at, 4);
        return std::uint32_t(FData[at]) | std::uint32_t(FData[at + 1]) << 8 | std::uint32_t(FData[at + 2]) << 16 |
               std::uint32_t(FData[at + 3]) << 24;
    }
    std::int32_t I32(std::size_t at) const { return std::int32_t(U32(at)); }
    // Does no check of its own: the caller must have established the range first, by Need or by
    // comparing the total size.
    const std::uint8_t* At(std::size_t at) const { return FData.data() + at; }

private:
    TImageBytes FData;
};

// Packs a pixel with red in the lowest byte, the reverse of the blue, green, red order in which
// the file stores its colours.
std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return r | g << 8 | b << 16; }

// One colour channel given by a bit mask, scaled to 0..255.
struct TChannel {
    std::uint32_t Mask = 0;
    int Shift = 0;
    std::uint32_t Max = 0;
    // Shift is the position of the lowest mask bit and Max the largest value of the channel. Mask
    // 0x7C00 gives a shift of 10 and a maximum of 31. An empty mask leaves Max at 0, and Of then
    // returns 0 instead of dividing.
    explicit TChannel(std::uint32_t mask) : Mask(mask) {
        if (mask) {
            Shift = std::countr_zero(mask);
            Max = mask >> Shift;
        }
    }
    std::uint32_t Of(std::uint32_t value) const {
        // Adding half of Max rounds to the nearest value: 16 out of 31 becomes (4080 + 15) / 31 =
        // 132, and 31 becomes 255. The product is 64 bits wide because a mask may cover all 32
        // bits.
        return Max ? std::uint32_t((std::uint64_t((value & Mask) >> Shift) * 255 + Max / 2) / Max) : 0;
    }
};

struct THeader {
    // Both sizes are 64 bits wide so that negating the lowest 32-bit height, and later products
    // with the bit depth, cannot overflow.
    std::int64_t Width = 0;
    std::int64_t Height = 0;
    bool TopDown = false;
    int Bits = 0;
    std::uint32_t Compression = BI_RGB;
    std::uint32_t ColorsUsed = 0;
    std::size_t PaletteAt = 0;
    std::size_t PaletteEntry = 4;
    std::uint32_t Masks[4] = {0, 0, 0, 0};  // red, green, blue, alpha
};

// Reads the header in either layout and leaves one common description: positive sizes, a direction
// flag, the palette position and the channel masks. Anything the decoder cannot handle throws
// here, so the later stages only meet the combinations accepted below.
THeader ReadHeader(const TBytes& b) {
    if (b.Size() < FileHeaderSize + 4) Fail("the data is truncated");
    if (b.U8(0) != 'B' || b.U8(1) != 'M') Fail("no BMP signature");
    THeader h;
    const std::uint32_t size = b.U32(FileHeaderSize);
    const std::size_t info = FileHeaderSize;
    // The 12-byte header has 16-bit unsigned sizes and no compression or colour count, so those
    // members keep their defaults and the rows run from the bottom. Its palette entries have no
    // fourth byte.
    if (size == 12) {
        h.Width = b.U16(info + 4);
        h.Height = b.U16(info + 6);
        if (b.U16(info + 8) != 1) Fail("the plane count is not 1");
        h.Bits = b.U16(info + 10);
        h.PaletteEntry = 3;
    } else if (size == 40 || size == 52 || size == 56 || size == 108 || size == 124) {
        h.Width = b.I32(info + 4);
        std::int64_t height = b.I32(info + 8);
        // A negative height means that the first row in the file is the top one.
        h.TopDown = height < 0;
        h.Height = std::llabs(height);
        if (b.U16(info + 12) != 1) Fail("the plane count is not 1");
        h.Bits = b.U16(info + 14);
        h.Compression = b.U32(info + 16);
        h.ColorsUsed = b.U32(info + 32);
    } else {
        Fail("unsupported header size " + std::to_string(size));
    }
    b.Need(info, size);
    h.PaletteAt = info + size;

    const bool rle = h.Compression == BI_RLE8 || h.Compression == BI_RLE4;
    const bool fields = h.Compression == BI_BITFIELDS || h.Compression == BI_ALPHABITFIELDS;
    switch (h.Compression) {
        case BI_RGB:
            if (h.Bits != 1 && h.Bits != 4 && h.Bits != 8 && h.Bits != 16 && h.Bits != 24 && h.Bits != 32)
                Fail("unsupported bit depth " + std::to_string(h.Bits));
            break;
        case BI_RLE8:
        case BI_RLE4:
            if (h.Bits != (h.Compression == BI_RLE8 ? 8 : 4)) Fail("bit depth does not match the RLE compression");
            if (h.TopDown) Fail("a top-down bitmap cannot be RLE compressed");
            break;
        case BI_BITFIELDS:
        case BI_ALPHABITFIELDS:
            if (h.Bits != 16 && h.Bits != 32) Fail("bit fields need 16 or 32 bits per pixel");
            break;
        default: Fail("unsupported compression " + std::to_string(h.Compression));
    }
    // The size is judged before any buffer is allocated from it. Run-length data can be much
    // shorter than its picture, so it is held to a ratio instead.
    CheckImageSize(h.Width, h.Height, b.Size(), rle ? MaxRleCompressionRatio : 0);

    if (fields) {
        // A header of 52 bytes ends after three masks (40 + 12), and one of 56 or more also has
        // room for alpha. With a 40-byte header the masks follow it, three or four according to
        // the compression code.
        const int count = h.Compression == BI_ALPHABITFIELDS || size >= 56 ? 4 : 3;
        const std::size_t at = size == 40 ? h.PaletteAt : info + 40;  // after a plain info header, else inside
        for (int i = 0; i < count; ++i) h.Masks[i] = b.U32(at + std::size_t(i) * 4);
        // Masks stored behind the header push the palette back by their own length.
        if (size == 40) h.PaletteAt += std::size_t(count) * 4;
        if (h.Masks[0] == 0 && h.Masks[1] == 0 && h.Masks[2] == 0) Fail("the colour masks are empty");
        if (h.Bits == 16)
            for (std::uint32_t m : h.Masks)
                if (m > 0xFFFF) Fail("a colour mask is wider than the pixel");
    } else if (h.Bits == 16) {
        // Without masks 16-bit pixels hold five bits per channel. The alpha mask stays 0 here and
        // for 32 bits, so the spare bits are ignored.
        h.Masks[0] = 0x7C00, h.Masks[1] = 0x03E0, h.Masks[2] = 0x001F;
    } else if (h.Bits == 32) {
        h.Masks[0] = 0xFF0000, h.Masks[1] = 0x00FF00, h.Masks[2] = 0x0000FF;
    }
    return h;
}

// Without a colour count the palette fills the gap up to the pixels, at
// most 2^bits entries (core headers never have a count).
std::vector<std::uint32_t> ReadPalette(const TBytes& b, const THeader& h, std::size_t pixelsAt) {
    if (h.Bits > 8) return {};
    const std::uint32_t full = 1u << h.Bits;
    // A count above 256 is an error, but a smaller one that is still too large is only cut down:
    // 200 colours at 4 bits are read as 16.
    if (h.ColorsUsed > 256) Fail("the palette claims " + std::to_string(h.ColorsUsed) + " colours");
    std::uint32_t count = std::min(h.ColorsUsed, full);
    // With the palette at 54, pixels at 62 and 4-byte entries, the gap holds 2 colours. If the
    // pixels do not start after the palette, the full count is assumed and Need decides whether
    // the data reaches that far.
    if (count == 0)
        count = pixelsAt > h.PaletteAt ? std::uint32_t(std::min<std::size_t>(full, (pixelsAt - h.PaletteAt) / h.PaletteEntry)) : full;
    b.Need(h.PaletteAt, count * h.PaletteEntry);
    std::vector<std::uint32_t> palette(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t* p = b.At(h.PaletteAt + i * h.PaletteEntry);
        palette[i] = Rgb(p[2], p[1], p[0]);
    }
    return palette;
}

// Decodes RLE8 / RLE4 into palette indices, rows from the bottom.
std::vector<std::uint8_t> DecodeRle(const TBytes& b, std::size_t at, const THeader& h) {
    const std::int64_t w = h.Width, rows = h.Height;
    // Pixels that the data skips over keep index 0.
    std::vector<std::uint8_t> indices(std::size_t(w * rows), 0);
    const bool four = h.Compression == BI_RLE4;
    std::int64_t x = 0, y = 0;
    // The position advances even when a pixel falls outside, so an overlong run is cut off at the
    // right edge and does not continue in the next row.
    auto put = [&](std::uint8_t v) {
        if (x < w && y < rows) indices[std::size_t(y * w + x)] = v;
        ++x;
    };
    // Ends at the end marker or past the last row. If the data stops before either, the checked
    // reads throw.
    while (true) {
        const std::uint8_t n = b.U8(at), c = b.U8(at + 1);
        at += 2;
        if (n > 0) {
            // A run of RLE4 alternates the two halves of its byte, high half first: length 5 with
            // 0x12 gives 1, 2, 1, 2, 1.
            for (int i = 0; i < n; ++i) put(four ? std::uint8_t(i % 2 == 0 ? c >> 4 : c & 0x0F) : c);
        } else if (c == 0) {
            x = 0, ++y;
        } else if (c == 1) {
            break;
        } else if (c == 2) {
            // A jump moves right and up by one byte each, without drawing.
            x += b.U8(at), y += b.U8(at + 1);
            at += 2;
        } else {
            // Literal pixels are padded to an even number of bytes. Five RLE4 pixels take (5 + 1)
            // / 2 = 3 bytes, and the position then moves on by 4.
            const std::size_t bytes = four ? (std::size_t(c) + 1) / 2 : c;
            b.Need(at, bytes);
            for (int i = 0; i < c; ++i) {
                const std::uint8_t v = b.U8(at + (four ? std::size_t(i) / 2 : std::size_t(i)));
                put(four ? std::uint8_t(i % 2 == 0 ? v >> 4 : v & 0x0F) : v);
            }
            at += bytes + (bytes & 1);
        }
        if (y >= rows) break;  // past the last row: nothing more can be drawn
    }
    return indices;
}

// Turns an index into a colour. The palette may be shorter than the bit depth allows, so each
// index is checked here.
std::uint32_t PaletteColour(const std::vector<std::uint32_t>& palette, std::uint32_t index) {
    if (index >= palette.size())
        Fail("palette index " + std::to_string(index) + " beyond the " + std::to_string(palette.size()) + " colours");
    return palette[index];
}

}  // namespace

TDecodedImage DecodeBmp(TImageBytes data) {
    const TBytes b(data);
    const THeader h = ReadHeader(b);
    const std::size_t pixelsAt = b.U32(10);
    // Also keeps the later subtraction of pixelsAt from the size from wrapping around.
    if (pixelsAt > b.Size()) Fail("the pixel data lies beyond the end of the file");
    const std::vector<std::uint32_t> palette = ReadPalette(b, h, pixelsAt);

    const int w = int(h.Width), rows = int(h.Height);
    TDecodedImage image;
    image.SourceBitsPerPixel = h.Bits;
    // With 3 rows stored from the bottom, file row 0 goes to surface row 2.
    auto targetRow = [&](int fileRow) { return h.TopDown ? fileRow : rows - 1 - fileRow; };

    if (h.Compression == BI_RLE8 || h.Compression == BI_RLE4) {
        const std::vector<std::uint8_t> indices = DecodeRle(b, pixelsAt, h);
        image.Surface = TSurface(w, rows);
        for (int y = 0; y < rows; ++y) {
            std::uint32_t* out = image.Surface.Row(targetRow(y));
            for (int x = 0; x < w; ++x) out[x] = PaletteColour(palette, indices[std::size_t(y) * std::size_t(w) + std::size_t(x)]);
        }
        return image;
    }

    // Rows are padded to 4 bytes: 3 pixels of 24 bits need 9 bytes and take 12.
    const std::int64_t stride = (h.Width * h.Bits + 31) / 32 * 4;
    const std::int64_t lastRow = (h.Width * h.Bits + 7) / 8;  // the final row may lack its padding
    // This single test covers all the unchecked reads in the loop below, which go through At.
    if (std::int64_t(b.Size() - pixelsAt) < stride * (h.Height - 1) + lastRow) Fail("the pixel data is truncated");

    image.Surface = TSurface(w, rows);
    const TChannel red(h.Masks[0]), green(h.Masks[1]), blue(h.Masks[2]), alpha(h.Masks[3]);
    const bool hasAlpha = h.Masks[3] != 0;
    if (hasAlpha) image.Alpha.assign(std::size_t(w) * std::size_t(rows), 255);
    for (int y = 0; y < rows; ++y) {
        const std::uint8_t* in = b.At(pixelsAt + std::size_t(y) * std::size_t(stride));
        const int outY = targetRow(y);
        std::uint32_t* out = image.Surface.Row(outY);
        for (int x = 0; x < w; ++x) {
            switch (h.Bits) {
                // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 5.
                case 1: out[x] = PaletteColour(palette, (in[x >> 3] >> (7 - (x & 7))) & 1); break;
                case 4: out[x] = PaletteColour(palette, (x & 1) ? in[x >> 1] & 0x0F : in[x >> 1] >> 4); break;
                case 8: out[x] = PaletteColour(palette, in[x]); break;
                case 24: out[x] = Rgb(in[3 * x + 2], in[3 * x + 1], in[3 * x]); break;
                default: {
                    const std::uint32_t v = h.Bits == 16 ? std::uint32_t(in[2 * x] | in[2 * x + 1] << 8)
                                                         : std::uint32_t(in[4 * x]) | std::uint32_t(in[4 * x + 1]) << 8 |
                                                               std::uint32_t(in[4 * x + 2]) << 16 | std::uint32_t(in[4 * x + 3]) << 24;
                    out[x] = Rgb(red.Of(v), green.Of(v), blue.Of(v));
                    // Indexed by the surface row, so the alpha values lie from the top down like
                    // the pixels.
                    if (hasAlpha) image.Alpha[std::size_t(outY) * std::size_t(w) + std::size_t(x)] = std::uint8_t(alpha.Of(v));
                }
            }
        }
    }
    // An alpha channel that is all 0 is one the writer did not use.
    if (hasAlpha && (std::all_of(image.Alpha.begin(), image.Alpha.end(), [](std::uint8_t a) { return a == 0; }) ||
                     std::all_of(image.Alpha.begin(), image.Alpha.end(), [](std::uint8_t a) { return a == 255; })))
        image.Alpha.clear();
    // Only the exact pair black, white counts as monochrome; there a 0 bit is already pixel 0 and
    // a 1 bit 0xFFFFFF. Other two-colour palettes stay colour pictures, so that their colours are
    // not lost.
    image.Surface.Monochrome = h.Bits == 1 && palette.size() == 2 && palette[0] == 0x000000 && palette[1] == 0xFFFFFF;
    return image;
}

// Writes an uncompressed file: 1 bit per pixel with a two-colour palette for a monochrome surface,
// otherwise 24 bits without one. The fields are stored at their fixed file offsets.
std::vector<std::uint8_t> EncodeBmp(const TSurface& surface) {
    if (surface.Width <= 0 || surface.Height <= 0) throw EInvalidGraphic("An empty picture cannot be saved as BMP");
    const bool mono = surface.Monochrome;
    const std::size_t w = std::size_t(surface.Width), rows = std::size_t(surface.Height);
    const std::size_t stride = mono ? (w + 31) / 32 * 4 : (w * 3 + 3) / 4 * 4;
    const std::size_t paletteBytes = mono ? 8 : 0;
    const std::size_t offset = FileHeaderSize + 40 + paletteBytes;
    // Starting from zeros supplies the row padding and the header fields not set below, among them
    // the compression, where 0 means BI_RGB.
    std::vector<std::uint8_t> out(offset + stride * rows, 0);
    auto put16 = [&](std::size_t at, std::uint32_t v) { out[at] = std::uint8_t(v), out[at + 1] = std::uint8_t(v >> 8); };
    auto put32 = [&](std::size_t at, std::uint32_t v) { put16(at, v & 0xFFFF), put16(at + 2, v >> 16); };
    out[0] = 'B', out[1] = 'M';
    put32(2, std::uint32_t(out.size()));
    put32(10, std::uint32_t(offset));
    put32(14, 40);
    put32(18, std::uint32_t(w));
    // A positive height announces rows from the bottom, which is why the loop reads the surface
    // from its last row.
    put32(22, std::uint32_t(rows));
    put16(26, 1);
    put16(28, mono ? 1 : 24);
    put32(34, std::uint32_t(stride * rows));
    put32(38, 3780);  // 96 pixels per inch
    put32(42, 3780);
    if (mono) {
        put32(46, 2);
        // Black comes first, then white, the order in which DecodeBmp recognises a monochrome
        // picture.
        put32(54, 0x000000);
        put32(58, 0xFFFFFF);
    }
    for (std::size_t y = 0; y < rows; ++y) {
        const std::uint32_t* in = surface.Row(int(rows - 1 - y));
        std::uint8_t* row = out.data() + offset + y * stride;
        for (std::size_t x = 0; x < w; ++x) {
            const std::uint32_t c = in[x];
            if (mono) {
                // Only 1 bits are written; the 0 bits are there from the start.
                if ((c & 0xFFFFFF) != 0) row[x >> 3] |= std::uint8_t(0x80 >> (x & 7));
            } else {
                row[3 * x] = std::uint8_t(c >> 16), row[3 * x + 1] = std::uint8_t(c >> 8), row[3 * x + 2] = std::uint8_t(c);
            }
        }
    }
    return out;
}

}  // namespace tamarin
