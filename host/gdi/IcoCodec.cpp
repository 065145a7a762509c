// Icon and cursor files (see ImageCodecs.h). A DIB entry is decoded by the
// BMP reader: its header (with the height halved), palette and colour rows
// are put behind a file header, so every depth and palette check is the
// BMP reader's; this file reads the AND mask and the alpha channel itself.
#include "host/core/Exceptions.h"
#include "host/gdi/ImageCodecs.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

namespace tamarin {

namespace {

// DibHeader is the size the writer produces; the reader also accepts longer headers.
constexpr std::size_t DirectoryHeader = 6, DirectoryEntry = 16, DibHeader = 40, BmpFileHeader = 14;
constexpr std::uint8_t PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The prefix matters: NamingIconErrors recognises it and leaves such messages unchanged.
[[noreturn]] void Fail(const std::string& message) { throw EInvalidGraphic("Invalid icon file: " + message); }

// Bounds-checked little-endian reads of the whole file.
struct TReader {
    // A view whose bytes must outlive the reader. Positions count from its start, which is an
    // entry's start when the reader wraps a single entry.
    TImageBytes Data;
    void Need(std::size_t at, std::size_t count, const char* what) const {
        // Compares against the remaining length rather than adding at and count, which could wrap.
        // With 100 bytes, reading 4 at 98 fails because only 2 remain.
        if (at > Data.size() || count > Data.size() - at) Fail(what);
    }
    std::uint32_t U16(std::size_t at) const {
        Need(at, 2, "the data is truncated");
        return std::uint32_t(Data[at] | Data[at + 1] << 8);
    }
    std::uint32_t U32(std::size_t at) const {
        Need(at, 4, "the data is truncated");
        // Each byte is widened before shifting, as shifting a promoted signed int by 24 could
        // reach its sign bit.
        return std::uint32_t(Data[at]) | std::uint32_t(Data[at + 1]) << 8 | std::uint32_t(Data[at + 2]) << 16 |
               std::uint32_t(Data[at + 3]) << 24;
    }
    // PNG stores its integers with the high byte first, unlike the icon directory and DIB headers.
    std::uint32_t U32BigEndian(std::size_t at) const {
        Need(at, 4, "the data is truncated");
        return std::uint32_t(Data[at]) << 24 | std::uint32_t(Data[at + 1]) << 16 | std::uint32_t(Data[at + 2]) << 8 |
               std::uint32_t(Data[at + 3]);
    }
};

// Overwrites bytes in place without a bounds check, so the buffer must already be large enough.
// Only the low 16 bits of the value are written.
void Put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    out[at] = std::uint8_t(v), out[at + 1] = std::uint8_t(v >> 8);
}
void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    Put16(out, at, v & 0xFFFF), Put16(out, at + 2, v >> 16);
}

// The size test comes first so that memcmp never reads past a short entry.
bool IsPng(TImageBytes entry) { return entry.size() >= 8 && std::memcmp(entry.data(), PngSignature, 8) == 0; }

// The layout of a DIB entry, read from its header and checked against the
// entry's size. Offsets are from the entry's start.
struct TDibLayout {
    std::size_t HeaderSize = 0;
    int Width = 0, Height = 0, Bits = 0;
    std::size_t PaletteBytes = 0;
    std::size_t ColourBytes = 0;  // the XOR rows
    std::size_t MaskStride = 0;
    bool HasMask = true;  // only a 32-bit entry may lack it (its alpha then serves)
    // The parts lie in the order header, palette, colour rows, mask; each position is the sum of
    // the sizes before it.
    std::size_t ColourAt() const { return HeaderSize + PaletteBytes; }
    std::size_t MaskAt() const { return ColourAt() + ColourBytes; }
};

// The entry's range must already have been checked against the file, because subspan does not
// check it. Both callers do this with Need.
TDibLayout ReadDibLayout(const TReader& file, const TIconDirectoryEntry& entry) {
    const TReader r{file.Data.subspan(entry.Offset, entry.Size)};
    TDibLayout d;
    d.HeaderSize = r.U32(0);
    // Each accepted header has at least 40 bytes, so every field read below lies inside it.
    if (d.HeaderSize != 40 && d.HeaderSize != 52 && d.HeaderSize != 56 && d.HeaderSize != 108 && d.HeaderSize != 124)
        Fail("unsupported image header size " + std::to_string(d.HeaderSize));
    r.Need(0, d.HeaderSize, "an image header is truncated");
    // The stored height covers the colour rows and the mask together: a 32 by 32 image says 64.
    // Both values are read as signed, so a top-down image shows up as a negative height.
    const std::int64_t width = std::int32_t(r.U32(4)), height = std::int32_t(r.U32(8));
    if (height < 0) Fail("an image is stored top-down");
    if (height % 2 != 0) Fail("an image's height is not doubled for its mask");
    // The dimensions are checked before they are narrowed to int and used to compute sizes.
    CheckImageSize(width, height / 2, file.Data.size(), 0);
    d.Width = int(width), d.Height = int(height / 2);
    if (r.U16(12) != 1) Fail("the plane count is not 1");
    d.Bits = int(r.U16(14));
    if (d.Bits != 1 && d.Bits != 4 && d.Bits != 8 && d.Bits != 16 && d.Bits != 24 && d.Bits != 32)
        Fail("unsupported bit depth " + std::to_string(d.Bits));
    if (r.U32(16) != 0) Fail("an image is compressed");
    const std::uint32_t used = r.U32(32);
    if (used > 256) Fail("the palette claims " + std::to_string(used) + " colours");
    // A count of zero means a full palette up to 8 bits and none above. A 4-bit image thus has 16
    // colours, or 64 bytes.
    const std::uint32_t colours = used ? used : d.Bits <= 8 ? 1u << d.Bits : 0;
    d.PaletteBytes = std::size_t(colours) * 4;
    const std::size_t rows = std::size_t(d.Height);
    // Rows are padded to whole 32-bit words. At 33 pixels wide and 4 bits, 132 bits take 5 words,
    // or 20 bytes; the mask row needs 2 words, or 8 bytes.
    d.ColourBytes = (std::size_t(d.Width) * std::size_t(d.Bits) + 31) / 32 * 4 * rows;
    d.MaskStride = (std::size_t(d.Width) + 31) / 32 * 4;
    // This must precede the mask test: it ensures that MaskAt does not exceed the entry's size, so
    // the unsigned subtraction there cannot wrap.
    r.Need(d.ColourAt(), d.ColourBytes, "an image's pixel data is truncated");
    if (entry.Size - d.MaskAt() < d.MaskStride * rows) {
        if (d.Bits != 32) Fail("an image's mask is truncated");
        d.HasMask = false;
    }
    return d;
}

// Takes only size, offset and hotspot from the directory. Width, height and depth come from the
// image itself, since the directory's single-byte dimensions cannot express 256.
TIconDirectoryEntry ReadEntry(const TReader& file, std::size_t at, std::size_t directoryEnd, bool cursor) {
    TIconDirectoryEntry e;
    e.Size = file.U32(at + 8);
    e.Offset = file.U32(at + 12);
    // The same two fields hold plane and bit counts in an icon, so they are read only for cursors.
    if (cursor) e.HotspotX = int(file.U16(at + 4)), e.HotspotY = int(file.U16(at + 6));
    if (e.Offset < directoryEnd) Fail("an image lies inside the directory");
    file.Need(e.Offset, e.Size, "an image lies beyond the end of the file");
    const TImageBytes bytes = file.Data.subspan(e.Offset, e.Size);
    if (IsPng(bytes)) {
        // The IHDR chunk: its length and name, then width, height, depth, colour type.
        const TReader png{bytes};
        // Covers bytes 8 to 25, the last being the colour type, so the direct reads of bytes below
        // stay inside the entry.
        png.Need(8, 18, "an embedded PNG is truncated");
        if (std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) Fail("an embedded PNG has no header");
        const std::uint32_t width = png.U32BigEndian(16), height = png.U32BigEndian(20);
        // The sizes are unsigned 32-bit values here, so they are checked before the casts to int.
        CheckImageSize(width, height, e.Size, MaxCompressionRatio);
        e.Png = true;
        e.Width = int(width), e.Height = int(height);
        // Channels per PNG colour type; 1 and 5 are not defined and give 0. Type 6 at depth 8
        // yields 32 bits, a figure ChooseIconEntry uses to break ties.
        static const int channels[7] = {1, 0, 3, 1, 2, 0, 4};
        const int depth = bytes[24], type = bytes[25];
        e.BitsPerPixel = type < 7 ? depth * channels[type] : 0;
        return e;
    }
    const TDibLayout d = ReadDibLayout(file, e);
    e.Width = d.Width, e.Height = d.Height, e.BitsPerPixel = d.Bits;
    return e;
}

// The colour rows of a DIB entry behind a BMP file header, for DecodeBmp.
std::vector<std::uint8_t> AsBmpFile(TImageBytes entry, const TDibLayout& d) {
    // Stops where the mask begins, so the BMP reader sees only header, palette and colour rows.
    // ReadDibLayout has already confirmed that the entry holds this many bytes.
    const std::size_t bytes = d.MaskAt();
    std::vector<std::uint8_t> bmp(BmpFileHeader + bytes);
    bmp[0] = 'B', bmp[1] = 'M';
    Put32(bmp, 2, std::uint32_t(bmp.size()));
    // Where the pixels start: 14 + 40 = 54 for a 40-byte header without a palette.
    Put32(bmp, 10, std::uint32_t(BmpFileHeader + d.ColourAt()));
    std::memcpy(bmp.data() + BmpFileHeader, entry.data(), bytes);
    // Replaces the doubled height with the real one; otherwise the reader would expect twice the
    // rows.
    Put32(bmp, BmpFileHeader + 8, std::uint32_t(d.Height));
    Put32(bmp, BmpFileHeader + 20, 0);  // the image size, which counted the mask
    return bmp;
}

void MaskFromAlpha(TIconImage& image) {
    image.Mask = TSurface(image.Width(), image.Height(), 0, true);
    // Only an alpha of exactly 0 becomes transparent in the mask; a faint pixel with alpha 1 still
    // counts as opaque.
    for (std::size_t i = 0; i < image.Alpha.size(); ++i) image.Mask.Pixels[i] = image.Alpha[i] == 0 ? 0xFFFFFF : 0;
}

TIconImage DecodeDibEntry(TImageBytes entry, const TDibLayout& d) {
    TIconImage image;
    const std::vector<std::uint8_t> bmp = AsBmpFile(entry, d);
    TDecodedImage colours = DecodeBmp(bmp);
    image.Surface = std::move(colours.Surface);
    image.SourceBitsPerPixel = d.Bits;
    const std::size_t w = std::size_t(d.Width), rows = std::size_t(d.Height);
    if (d.Bits == 32) {
        image.Alpha.resize(w * rows);
        // Four bytes per pixel already fill whole 32-bit words, so these rows have no padding.
        const std::size_t stride = w * 4;
        for (std::size_t y = 0; y < rows; ++y) {
            const std::uint8_t* in = entry.data() + d.ColourAt() + y * stride;
            // DIB rows run bottom-up while the image is top-down: with 32 rows, stored row 0
            // becomes row 31.
            std::uint8_t* out = image.Alpha.data() + (rows - 1 - y) * w;
            for (std::size_t x = 0; x < w; ++x) out[x] = in[4 * x + 3];
        }
        // An alpha channel of zeros is one the writer did not use: the mask rules.
        image.OwnAlpha = std::any_of(image.Alpha.begin(), image.Alpha.end(), [](std::uint8_t a) { return a != 0; });
    }
    if (d.HasMask) {
        image.Mask = TSurface(d.Width, d.Height, 0, true);
        for (std::size_t y = 0; y < rows; ++y) {
            const std::uint8_t* in = entry.data() + d.MaskAt() + y * d.MaskStride;
            std::uint32_t* out = image.Mask.Row(int(rows - 1 - y));
            // The leftmost pixel is the highest bit. Pixel 10 is in byte 1 at bit 5, and a set bit
            // means transparent.
            for (std::size_t x = 0; x < w; ++x) out[x] = (in[x >> 3] >> (7 - (x & 7))) & 1 ? 0xFFFFFF : 0;
        }
    } else {
        // Reached only for 32-bit entries. With neither a mask nor a used alpha, the image would
        // vanish entirely, so it is made opaque before the mask is derived.
        if (!image.OwnAlpha) std::fill(image.Alpha.begin(), image.Alpha.end(), std::uint8_t(255));
        MaskFromAlpha(image);
    }
    // Runs after the mask exists, and replaces an unused or absent alpha with 0 or 255 taken from
    // it.
    if (!image.OwnAlpha) SetIconAlphaFromMask(image);
    return image;
}

TIconImage DecodePngEntry(TImageBytes entry) {
    TDecodedImage png = DecodePng(entry);
    TIconImage image;
    image.Surface = std::move(png.Surface);
    // The surface is handled as a colour one even if the PNG reader marked it monochrome.
    image.Surface.Monochrome = false;
    image.SourceBitsPerPixel = png.SourceBitsPerPixel;
    image.Png = true;
    image.OwnAlpha = true;
    // A PNG without alpha becomes fully opaque, so Alpha has one byte per pixel either way, as
    // MaskFromAlpha needs.
    image.Alpha = png.Alpha.empty() ? std::vector<std::uint8_t>(image.Surface.Pixels.size(), 255) : std::move(png.Alpha);
    MaskFromAlpha(image);
    return image;
}

TIconDirectory ReadDirectory(TImageBytes data) {
    const TReader file{data};
    if (data.size() < DirectoryHeader) Fail("the data is truncated");
    const std::uint32_t type = file.U16(2);
    if (file.U16(0) != 0 || (type != 1 && type != 2)) Fail("no icon or cursor signature");
    const std::size_t count = file.U16(4);
    if (count == 0) Fail("the file holds no images");
    // Three images give 6 + 48 = 54 bytes. The count has 16 bits, so this cannot overflow.
    const std::size_t directoryEnd = DirectoryHeader + count * DirectoryEntry;
    if (directoryEnd > data.size())
        Fail("the directory claims " + std::to_string(count) + " images, more than the file's " +
             std::to_string(data.size()) + " bytes hold");
    TIconDirectory directory;
    directory.Cursor = type == 2;
    directory.Entries.reserve(count);
    // One bad entry throws and rejects the whole directory, even if the others are sound.
    for (std::size_t i = 0; i < count; ++i)
        directory.Entries.push_back(ReadEntry(file, DirectoryHeader + i * DirectoryEntry, directoryEnd, directory.Cursor));
    return directory;
}

// Runs a reader and makes its EInvalidGraphic say that an icon file
// failed: the BMP and PNG readers name their own kinds.
template <class F>
auto NamingIconErrors(F&& read) {
    try {
        return read();
    } catch (EInvalidGraphic& e) {
        const std::string message = e.Message();
        // Returns the text after the prefix, or nothing if the message does not start with it.
        auto strip = [&](std::string_view prefix) {
            return message.rfind(prefix, 0) == 0 ? std::optional(message.substr(prefix.size())) : std::nullopt;
        };
        if (auto rest = strip("Invalid BMP file: ")) e.SetMessage("Invalid icon file: " + *rest);
        else if (auto png = strip("Invalid PNG file: ")) e.SetMessage("Invalid icon file: an embedded PNG: " + *png);
        else if (!strip("Invalid icon file: ")) e.SetMessage("Invalid icon file: " + message);
        // Rethrows the same exception object, so the new message is kept along with the original
        // type.
        throw;
    }
}

// ---- writing -----------------------------------------------------------------

// The mask and alpha bytes an image is written with (see EncodeIco).
struct TOpacity {
    std::vector<std::uint8_t> Mask;  // 1 = transparent
    std::vector<std::uint8_t> Alpha;
};

TOpacity OpacityOf(const TIconImage& image) {
    const std::size_t n = image.Surface.Pixels.size();
    // A mask that does not match the pixel count is ignored, and alpha counts only when the image
    // has its own. With neither, every pixel is written opaque.
    const bool hasMask = image.Mask.Pixels.size() == n;
    const bool hasAlpha = image.OwnAlpha && image.Alpha.size() == n;
    TOpacity o{std::vector<std::uint8_t>(n, 0), std::vector<std::uint8_t>(n, 255)};
    bool inverts = false;
    for (std::size_t i = 0; i < n; ++i) {
        if (hasAlpha) {
            o.Alpha[i] = image.Alpha[i];
            o.Mask[i] = hasMask ? image.Mask.Pixels[i] != 0 : image.Alpha[i] == 0;
        } else {
            o.Mask[i] = hasMask && image.Mask.Pixels[i] != 0;
            o.Alpha[i] = o.Mask[i] ? 0 : 255;
            // A masked pixel with a nonzero colour inverts the screen under the classic AND and
            // XOR drawing, which alpha cannot express.
            inverts = inverts || (o.Mask[i] && (image.Surface.Pixels[i] & 0xFFFFFF) != 0);
        }
    }
    // Zeroing the whole channel marks it as unused, so DecodeDibEntry goes by the mask and the
    // inverting pixels survive a round trip.
    if (inverts) std::fill(o.Alpha.begin(), o.Alpha.end(), std::uint8_t(0));
    return o;
}

std::vector<std::uint8_t> EncodeDibEntry(const TSurface& colours, const TOpacity& o) {
    const std::size_t w = std::size_t(colours.Width), rows = std::size_t(colours.Height);
    const std::size_t stride = w * 4, maskStride = (w + 31) / 32 * 4;
    // Starting from zeros leaves compression, palette count and mask padding correct without
    // writing them. A 32 by 32 image takes 40 + (128 + 4) * 32 = 4264 bytes.
    std::vector<std::uint8_t> out(DibHeader + (stride + maskStride) * rows, 0);
    Put32(out, 0, DibHeader);
    Put32(out, 4, std::uint32_t(w));
    // Doubled to count the mask rows, as ReadDibLayout expects.
    Put32(out, 8, std::uint32_t(rows * 2));
    Put16(out, 12, 1);
    Put16(out, 14, 32);
    Put32(out, 20, std::uint32_t((stride + maskStride) * rows));
    for (std::size_t y = 0; y < rows; ++y) {
        const std::size_t source = (rows - 1 - y) * w;
        const std::uint32_t* in = colours.Row(int(rows - 1 - y));
        std::uint8_t* row = out.data() + DibHeader + y * stride;
        std::uint8_t* mask = out.data() + DibHeader + stride * rows + y * maskStride;
        for (std::size_t x = 0; x < w; ++x) {
            const std::uint32_t c = in[x];
            // Surface pixels hold red in the low byte, but a DIB stores blue first: 0xFF8040 is
            // written as FF, 80, 40.
            row[4 * x] = std::uint8_t(c >> 16), row[4 * x + 1] = std::uint8_t(c >> 8), row[4 * x + 2] = std::uint8_t(c);
            row[4 * x + 3] = o.Alpha[source + x];
            // Sets the bit DecodeDibEntry reads back: pixel 10 is 0x20 in byte 1.
            if (o.Mask[source + x]) mask[x >> 3] |= std::uint8_t(0x80 >> (x & 7));
        }
    }
    return out;
}

}  // namespace

// Overwrites the existing alpha with 0 or 255 and clears OwnAlpha, so OpacityOf later goes by the
// mask alone.
void SetIconAlphaFromMask(TIconImage& image) {
    image.Alpha.resize(image.Mask.Pixels.size());
    for (std::size_t i = 0; i < image.Alpha.size(); ++i) image.Alpha[i] = image.Mask.Pixels[i] ? 0 : 255;
    image.OwnAlpha = false;
}

TIconDirectory ReadIconDirectory(TImageBytes data) { return NamingIconErrors([&] { return ReadDirectory(data); }); }

std::size_t ChooseIconEntry(const TIconDirectory& directory, int width, int height) {
    const auto& entries = directory.Entries;
    if (entries.empty()) Fail("the file holds no images");
    // Multiplied in 64 bits so that large dimensions cannot overflow an int.
    auto area = [](const TIconDirectoryEntry& e) { return std::int64_t(e.Width) * e.Height; };
    // A width or height of zero or less is covered by nothing, so the largest image is chosen.
    auto covers = [&](const TIconDirectoryEntry& e) { return width > 0 && height > 0 && e.Width >= width && e.Height >= height; };
    const bool anyCovers = std::any_of(entries.begin(), entries.end(), covers);
    std::size_t best = entries.size();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const TIconDirectoryEntry& e = entries[i];
        // Once some entry covers the request, smaller ones are out. Given 16, 32 and 48 pixel
        // squares, a request for 24 picks 32, while one for 64 picks 48.
        if (anyCovers && !covers(e)) continue;
        if (best == entries.size()) {
            best = i;
            continue;
        }
        const TIconDirectoryEntry& b = entries[best];
        // Covering: the smallest that covers; otherwise the largest.
        const bool better = area(e) != area(b) ? (anyCovers ? area(e) < area(b) : area(e) > area(b))
                                               : e.BitsPerPixel > b.BitsPerPixel;
        // The comparison is strict, so among entries equal in area and depth the first one stays.
        if (better) best = i;
    }
    return best;
}

TIconImage DecodeIconEntry(TImageBytes data, const TIconDirectoryEntry& entry) {
    const TReader file{data};
    // Checked again because the entry comes from the caller and need not belong to this data.
    file.Need(entry.Offset, entry.Size, "an image lies beyond the end of the file");
    const TImageBytes bytes = data.subspan(entry.Offset, entry.Size);
    TIconImage image = NamingIconErrors([&] {
        return IsPng(bytes) ? DecodePngEntry(bytes) : DecodeDibEntry(bytes, ReadDibLayout(file, entry));
    });
    // The hotspot is kept in the directory, not in the image data, so it has to be carried over
    // here.
    image.HotspotX = entry.HotspotX, image.HotspotY = entry.HotspotY;
    return image;
}

TIconImage DecodeIco(TImageBytes data, int width, int height) {
    const TIconDirectory directory = ReadIconDirectory(data);
    return DecodeIconEntry(data, directory.Entries[ChooseIconEntry(directory, width, height)]);
}

std::vector<TIconImage> DecodeIcoImages(TImageBytes data) {
    const TIconDirectory directory = ReadIconDirectory(data);
    std::vector<TIconImage> images;
    // Images keep the directory's order, and a failure in any of them discards the whole result.
    for (const TIconDirectoryEntry& entry : directory.Entries) images.push_back(DecodeIconEntry(data, entry));
    return images;
}

std::vector<std::uint8_t> EncodeIco(std::span<const TIconImage> images, bool cursor) {
    if (images.empty()) throw EInvalidGraphic("An icon file needs at least one image");
    // The directory's count field has 16 bits.
    if (images.size() > 0xFFFF) throw EInvalidGraphic("An icon file holds at most 65535 images");
    std::vector<std::vector<std::uint8_t>> entries;
    for (const TIconImage& image : images) {
        if (image.Width() <= 0 || image.Height() <= 0) throw EInvalidGraphic("An empty image cannot be saved in an icon");
        const TOpacity o = OpacityOf(image);
        // Sides of 256 or more do not fit the directory's byte, and such images are stored as PNG;
        // smaller ones become 32-bit DIBs with a mask.
        if (image.Width() >= 256 || image.Height() >= 256) {
            entries.push_back(EncodePng(image.Surface, &o.Alpha));
        } else {
            entries.push_back(EncodeDibEntry(image.Surface, o));
        }
    }
    std::size_t size = DirectoryHeader + DirectoryEntry * images.size();
    for (const auto& e : entries) size += e.size();
    // Sizes and offsets are 32-bit fields, so the total is checked before any are written.
    if (size > 0xFFFFFFFFu) throw EInvalidGraphic("The icon is too large for an icon file");
    std::vector<std::uint8_t> out(DirectoryHeader + DirectoryEntry * images.size(), 0);
    out.reserve(size);
    Put16(out, 2, cursor ? 2 : 1);
    Put16(out, 4, std::uint32_t(images.size()));
    for (std::size_t i = 0; i < images.size(); ++i) {
        const TIconImage& image = images[i];
        const std::size_t at = DirectoryHeader + i * DirectoryEntry;
        // Zero stands for 256 or more; ReadEntry takes the true size from the image.
        out[at] = std::uint8_t(image.Width() >= 256 ? 0 : image.Width());
        out[at + 1] = std::uint8_t(image.Height() >= 256 ? 0 : image.Height());
        Put16(out, at + 4, cursor ? std::uint32_t(image.HotspotX) : 1);
        Put16(out, at + 6, cursor ? std::uint32_t(image.HotspotY) : 32);
        Put32(out, at + 8, std::uint32_t(entries[i].size()));
        // The current length is where this image will start, so it must be recorded before the
        // insert. For a single image that is 6 + 16 = 22.
        Put32(out, at + 12, std::uint32_t(out.size()));
        out.insert(out.end(), entries[i].begin(), entries[i].end());
    }
    return out;
}

}  // namespace tamarin
