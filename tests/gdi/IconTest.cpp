/*
 * Exercises icon and cursor files end to end: decoding and encoding, choosing an image by size,
 * drawing through handles, and carrying icons in TIcon, TPicture, TBitmap and form text. Small
 * builders write the file bytes by hand, so the decoder is checked against input that the encoder
 * under test did not produce; other tests encode generated pictures and expect the same pixels
 * back. The drawing tests paint onto a memory canvas filled with a known colour and compare single
 * pixels with values worked out by hand. The last group damages a small two-image file and expects
 * an EInvalidGraphic or a consistent image. Tests share no state beyond these builders, and those
 * that need files get a scratch folder from their fixture.
 */
#include "host/gdi/Icon.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "host/core/AtomicFile.h"
#include "host/core/FormFiles.h"
#include "host/gdi/Gdi.h"
#include "tests/support/MemoryDC.h"
#include "tests/support/ScratchFolder.h"

using namespace tamarin;
using tamarin::testing::TMemoryDC;
using tamarin::testing::TScratchFolder;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Red sits in the low byte, so 0x0000FF is red and 0xFF0000 is blue. DIB data stores blue first,
// which is why the builders below swap the bytes.
constexpr std::uint32_t Red = 0x0000FF, Green = 0x00FF00, Blue = 0xFF0000, White = 0xFFFFFF, Black = 0,
                        Yellow = 0x00FFFF, Magenta = 0xFF00FF;

// Writes the low byte first, as icon files need. There is no bounds check: the caller must have
// sized the buffer to at least at + 2 bytes.
void Put16(Bytes& b, std::size_t at, std::uint32_t v) { b[at] = std::uint8_t(v), b[at + 1] = std::uint8_t(v >> 8); }
void Put32(Bytes& b, std::size_t at, std::uint32_t v) { Put16(b, at, v & 0xFFFF), Put16(b, at + 2, v >> 16); }

// One DIB entry of an icon file, described top-down as a person reads it.
struct TDibSpec {
    // Height is the visible height; DibEntry doubles it in the header to account for the mask
    // rows.
    int Width = 3, Height = 2, Bits = 24;
    std::vector<std::uint32_t> Palette;  // TColor values, for 8 bits and fewer
    std::vector<std::uint32_t> Pixels;   // palette indices, or colours (32 bits: alpha in the top byte)
    std::vector<int> Mask;               // 1 = transparent; empty: all 0
};

// Lays out a 40-byte header, the palette, the colour rows and then the mask rows. Pixels must hold
// Width x Height values, and so must Mask unless it is empty.
Bytes DibEntry(const TDibSpec& s) {
    const std::size_t w = std::size_t(s.Width), h = std::size_t(s.Height);
    // Rows are padded to whole 32-bit words. For 3 pixels of 24 bits, (72 + 31) / 32 * 4 gives 12
    // bytes for the 9 used; the mask row takes (3 + 31) / 32 * 4 = 4 bytes.
    const std::size_t stride = (w * std::size_t(s.Bits) + 31) / 32 * 4, maskStride = (w + 31) / 32 * 4;
    const std::size_t header = 40 + s.Palette.size() * 4;
    // The zero fill matters: padding, unused header fields and the palette's fourth bytes stay 0,
    // and the 1-bit, 4-bit and mask cases below only OR bits in.
    Bytes b(header + (stride + maskStride) * h, 0);
    // The height field covers colour and mask rows together, so a 2-pixel-high image is written as
    // 4.
    Put32(b, 0, 40), Put32(b, 4, std::uint32_t(w)), Put32(b, 8, std::uint32_t(2 * h));
    Put16(b, 12, 1), Put16(b, 14, std::uint32_t(s.Bits));
    const bool fullPalette = s.Bits <= 8 && s.Palette.size() == (std::size_t(1) << s.Bits);
    // A count of 0 stands for the full palette of the bit depth. Six colours at 4 bits are written
    // as 6, sixteen as 0; with no palette the size is 0 anyway.
    Put32(b, 32, std::uint32_t(fullPalette ? 0 : s.Palette.size()));
    for (std::size_t i = 0; i < s.Palette.size(); ++i) {
        const std::uint32_t c = s.Palette[i];
        b[40 + 4 * i] = std::uint8_t(c >> 16), b[41 + 4 * i] = std::uint8_t(c >> 8), b[42 + 4 * i] = std::uint8_t(c);
    }
    for (std::size_t y = 0; y < h; ++y) {
        // DIB rows run bottom-up: for h = 2, the top row y = 0 goes to stored row 1. The mask,
        // which starts after the last colour row, is flipped the same way.
        std::uint8_t* row = b.data() + header + (h - 1 - y) * stride;
        std::uint8_t* mask = b.data() + header + stride * h + (h - 1 - y) * maskStride;
        for (std::size_t x = 0; x < w; ++x) {
            const std::uint32_t v = s.Pixels[y * w + x];
            switch (s.Bits) {
                // The leftmost pixel takes the highest bit: x = 0 shifts by 7 and x = 7 by 0.
                case 1: row[x / 8] |= std::uint8_t(v << (7 - x % 8)); break;
                // Two pixels share a byte, the even one in the high half. Indices 1 and 2 side by
                // side give 0x12.
                case 4: row[x / 2] |= std::uint8_t(x % 2 ? v : v << 4); break;
                case 8: row[x] = std::uint8_t(v); break;
                case 24: row[3 * x] = std::uint8_t(v >> 16), row[3 * x + 1] = std::uint8_t(v >> 8), row[3 * x + 2] = std::uint8_t(v); break;
                default:
                    row[4 * x] = std::uint8_t(v >> 16), row[4 * x + 1] = std::uint8_t(v >> 8), row[4 * x + 2] = std::uint8_t(v);
                    // The top byte of the value goes to the fourth byte of the pixel, where a
                    // 32-bit icon keeps its alpha.
                    row[4 * x + 3] = std::uint8_t(v >> 24);
            }
            // The emptiness test must come first, since an empty Mask has no element to read.
            if (!s.Mask.empty() && s.Mask[y * w + x]) mask[x / 8] |= std::uint8_t(0x80 >> (x % 8));
        }
    }
    return b;
}

// An icon file around the entries, each stored as given.
Bytes IcoFile(const std::vector<Bytes>& entries, int type = 1) {
    // A 6-byte header is followed by 16 bytes for each entry; image data is appended behind this
    // block.
    Bytes b(6 + 16 * entries.size(), 0);
    Put16(b, 2, std::uint32_t(type)), Put16(b, 4, std::uint32_t(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        b[6 + 16 * i] = 16;  // the directory's size bytes are only a hint
        Put32(b, 6 + 16 * i + 8, std::uint32_t(entries[i].size()));
        // The offset is the current end of the buffer, so it has to be recorded before the insert
        // below moves that end. With two entries the first image starts at 6 + 32 = 38.
        Put32(b, 6 + 16 * i + 12, std::uint32_t(b.size()));
        b.insert(b.end(), entries[i].begin(), entries[i].end());
    }
    return b;
}

TImageBytes View(const Bytes& b) { return {b.data(), b.size()}; }

// A test picture of the given size whose every pixel differs from its neighbours.
TSurface Pattern(int w, int h) {
    // The values depend only on the position, so a test can name an expected pixel. For example,
    // (1, 0) is RGB(37, 0, 11) and (0, 0) is black.
    TSurface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.At(x, y) = RGB(x * 37 % 256, y * 53 % 256, (x + 2 * y) * 11 % 256);
    return s;
}

TSurface MaskOf(int w, int h, const std::function<bool(int, int)>& transparent) {
    // The surface starts at 0, meaning opaque, and only transparent pixels are turned white.
    TSurface m(w, h, 0, true);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (transparent(x, y)) m.At(x, y) = White;
    return m;
}

// Builds an image whose opacity comes from a mask rather than from its own alpha. The predicate is
// called for each pixel twice, so it must give the same answer both times.
TIconImage ClassicImage(int w, int h, const std::function<bool(int, int)>& transparent) {
    TIconImage image;
    image.Surface = Pattern(w, h);
    image.Mask = MaskOf(w, h, transparent);
    // Transparent pixels are blackened because drawing XORs the colour onto the kept background:
    // black leaves it as it was, while any other colour would change it.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (transparent(x, y)) image.Surface.At(x, y) = Black;
    // Has to follow the mask, from which the alpha is derived; the round-trip test compares this
    // alpha with the decoded one.
    SetIconAlphaFromMask(image);
    return image;
}

// Builds an image that carries its own alpha and leaves Mask unset. The round trip expects the
// decoded image to have a mask marking the pixels of alpha 0.
TIconImage AlphaImage(int w, int h) {
    TIconImage image;
    image.Surface = Pattern(w, h);
    image.OwnAlpha = true;
    image.Alpha.resize(std::size_t(w) * std::size_t(h));
    // Since 29 is odd, alpha 0 occurs only where i is a multiple of 256. In a 16 x 16 image that
    // is pixel 0 alone; pixel 1 has 29.
    for (std::size_t i = 0; i < image.Alpha.size(); ++i) image.Alpha[i] = std::uint8_t(i * 29 % 256);
    return image;
}

HBITMAP ColourBitmap(const std::vector<std::uint32_t>& pixels, int w, int h) {
    HBITMAP bitmap = CreateBitmap(w, h, 1, 32, nullptr);
    // Replaces the whole pixel vector, so the caller must pass exactly w x h values. The returned
    // bitmap belongs to the caller, who deletes it.
    GetBitmapSurface(bitmap)->Pixels = pixels;
    return bitmap;
}

HBITMAP MaskBitmap(const std::vector<int>& bits, int w, int h) {
    HBITMAP bitmap = CreateBitmap(w, h, 1, 1, nullptr);
    auto s = GetBitmapSurface(bitmap);
    // Bits are listed row by row from the top; 1 becomes white, which as a mask keeps the
    // background.
    for (std::size_t i = 0; i < bits.size(); ++i) s->Pixels[i] = bits[i] ? White : Black;
    return bitmap;
}

// The four classic cases in a row: opaque red, transparent, inverting, red XOR.
HICON FourCaseIcon() {
    // Drawing ANDs the background with the mask and then XORs the colour. Over green: (0, red)
    // gives red, (1, black) keeps green, (1, white) gives green ^ white = magenta, and (1, red)
    // gives green ^ red = yellow.
    HBITMAP colour = ColourBitmap({Red, Black, White, Red}, 4, 1);
    HBITMAP mask = MaskBitmap({0, 1, 1, 1}, 4, 1);
    // Only the two bitmaps are set; the other fields keep their defaults, which
    // IndirectInfoCopyAndDestroy expects to describe an icon and not a cursor.
    ICONINFO info;
    info.hbmColor = colour, info.hbmMask = mask;
    HICON icon = CreateIconIndirect(&info);
    // The bitmaps are deleted before the icon is first used, so every test built on this icon also
    // relies on CreateIconIndirect having taken its own copy of the pixels.
    DeleteObject(colour);
    DeleteObject(mask);
    return icon;
}

class TempDir : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return FScratch.File(name); }
    void Write(const std::string& name, const Bytes& bytes) const {
        // The stream is a temporary, closed at the end of the statement, so the file can be read
        // back as soon as Write returns. Binary mode keeps line-end bytes untouched on Windows.
        std::ofstream(Path(name), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    TScratchFolder FScratch;
};

// A component with an icon and a picture, for form files.
class TIconHolder : public TComponent {
    TAMARIN_CLASS(TIconHolder, TComponent)
public:
    explicit TIconHolder(TComponent* owner) : TComponent(owner) {}
    TIcon* Icon() const { return FIcon.get(); }
    TPicture* Picture() const { return FPicture.get(); }

private:
    // Both objects exist from construction on, so the getters return an object even when nothing
    // has been loaded.
    std::unique_ptr<TIcon> FIcon = std::make_unique<TIcon>();
    std::unique_ptr<TPicture> FPicture = std::make_unique<TPicture>();
};

}  // namespace

// Publishes the two getters under the names that appear in form text as Icon.Data and
// Picture.Data. The registration is also what a form reader needs to turn the class name in the
// text back into an object.
TAMARIN_REGISTER_CLASS(TIconHolder) {
    published.add("Icon", &TIconHolder::Icon);
    published.add("Picture", &TIconHolder::Picture);
}

// ---- the codec -------------------------------------------------------------

TEST(IcoCodec, DecodesEveryDepthWithItsMask) {
    const std::vector<std::uint32_t> six = {Red, Green, Blue, White, Black, Yellow};
    const std::vector<int> mask = {0, 1, 0, 1, 0, 0};
    // The opacity expected when an image has no alpha of its own: mask 1 becomes 0 and mask 0
    // becomes 255.
    const std::vector<std::uint8_t> fromMask = {255, 0, 255, 0, 255, 255};
    struct TCase {
        const char* Name;
        int Bits;
        std::vector<std::uint32_t> Palette, Pixels, Colours;
        std::vector<std::uint8_t> Alpha;
        bool OwnAlpha;
    };
    std::vector<std::uint32_t> palette16 = six, palette256 = six;
    // Filling the palettes up to 16 and 256 makes DibEntry write a colour count of 0, while the
    // six-colour case writes 6. The filler colours are not used by any pixel.
    palette16.resize(16, 0x123456), palette256.resize(256, 0x654321);
    // The same colours are used with and without alpha. When every alpha byte is 0 the decoder is
    // expected to treat alpha as unused and fall back to the mask, instead of showing an invisible
    // image.
    std::vector<std::uint32_t> withAlpha = six, zeroAlpha = six;
    // Differs from the mask on purpose: pixel 3 is masked but has alpha 255, and the decoder must
    // report 255. Own alpha wins over the mask.
    const std::vector<std::uint8_t> own = {255, 0, 128, 255, 10, 255};
    for (std::size_t i = 0; i < 6; ++i) withAlpha[i] |= std::uint32_t(own[i]) << 24;
    const std::vector<TCase> cases = {
        {"1 bit", 1, {Black, White}, {1, 0, 1, 0, 1, 0}, {White, Black, White, Black, White, Black}, fromMask, false},
        {"4 bits, 6 colours", 4, six, {0, 1, 2, 3, 4, 5}, six, fromMask, false},
        {"4 bits, full palette", 4, palette16, {0, 1, 2, 3, 4, 5}, six, fromMask, false},
        {"8 bits", 8, palette256, {0, 1, 2, 3, 4, 5}, six, fromMask, false},
        {"24 bits", 24, {}, six, six, fromMask, false},
        {"32 bits with alpha", 32, {}, withAlpha, six, own, true},
        {"32 bits, alpha unused", 32, {}, zeroAlpha, six, fromMask, false},
    };
    for (const TCase& c : cases) {
        const Bytes file = IcoFile({DibEntry({3, 2, c.Bits, c.Palette, c.Pixels, mask})});
        EXPECT_EQ(DetectImageFormat(View(file)), TImageFormat::Ico) << c.Name;
        const TIconImage image = DecodeIco(View(file));
        ASSERT_EQ(image.Width(), 3) << c.Name;
        ASSERT_EQ(image.Height(), 2) << c.Name;
        EXPECT_EQ(image.Surface.Pixels, c.Colours) << c.Name;
        EXPECT_EQ(image.Alpha, c.Alpha) << c.Name;
        EXPECT_EQ(image.OwnAlpha, c.OwnAlpha) << c.Name;
        EXPECT_EQ(image.SourceBitsPerPixel, c.Bits) << c.Name;
        // The mask is reported as stored at every depth, including the case where own alpha
        // decides the opacity.
        EXPECT_EQ(image.Mask.Pixels, (std::vector<std::uint32_t>{0, White, 0, White, 0, 0})) << c.Name;
        // As a plain picture: the colours, and the opacity as alpha.
        const TDecodedImage picture = DecodeImage(View(file));
        EXPECT_EQ(picture.Surface.Pixels, c.Colours) << c.Name;
        EXPECT_EQ(picture.Alpha, c.Alpha) << c.Name;
    }
}

TEST_F(TempDir, IconFilesRoundTripWithSeveralSizesDepthsAndAPngEntry) {
    std::vector<TIconImage> images;
    images.push_back(AlphaImage(16, 16));
    // A classic image with an inverting pixel: only a mask can say that.
    TIconImage inverting = ClassicImage(32, 32, [](int x, int y) { return (x + y) % 5 == 0; });
    // Pixel (0, 0) is transparent because 0 % 5 is 0. White in a masked pixel inverts the
    // background, and alpha has no value for that.
    inverting.Surface.At(0, 0) = White;
    images.push_back(inverting);
    images.push_back(ClassicImage(48, 20, [](int x, int) { return x < 4; }));
    images.push_back(AlphaImage(256, 256));
    const Bytes file = EncodeIco(images);
    // Byte 54 is the width field of the fourth entry. One byte cannot hold 256, so 0 stands for
    // it.
    EXPECT_EQ(file[6 + 16 * 3], 0) << "a 256-pixel side is written as 0";
    Write("multi.ico", file);

    const TIconDirectory directory = ReadIconDirectory(View(file));
    ASSERT_EQ(directory.Entries.size(), 4u);
    EXPECT_FALSE(directory.Cursor);
    EXPECT_FALSE(directory.Entries[0].Png);
    // The 256-pixel image is expected as PNG, while the first entry stays a DIB.
    EXPECT_TRUE(directory.Entries[3].Png);
    EXPECT_EQ(directory.Entries[2].Width, 48);
    EXPECT_EQ(directory.Entries[2].Height, 20);

    const std::vector<TIconImage> read = DecodeIcoImages(View(file));
    ASSERT_EQ(read.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(read[i].Surface.Pixels, images[i].Surface.Pixels) << i;
        EXPECT_EQ(read[i].Alpha, images[i].Alpha) << i;
    }
    EXPECT_TRUE(read[3].Png);
    EXPECT_TRUE(read[0].OwnAlpha);
    // The alpha image's mask marks its fully transparent pixels.
    EXPECT_EQ(read[0].Mask.Pixels[0], White);
    // Pixel 1 has alpha 29, so it is not fully transparent and the mask must leave it opaque.
    EXPECT_EQ(read[0].Mask.Pixels[1], Black);
    // The inverting image came back as a mask image, its mask intact.
    EXPECT_FALSE(read[1].OwnAlpha);
    EXPECT_EQ(read[1].Mask.Pixels, inverting.Mask.Pixels);

    TIcon icon;
    icon.LoadFromFile(Path("multi.ico"));
    EXPECT_EQ(icon.ImageCount(), 4);
    EXPECT_EQ(icon.Width(), 32) << "the image for the system icon size";
    icon.SaveToFile(Path("again.ico"));
    // Saving gives back the loaded file byte for byte, with all four images, although only the
    // 32-pixel one is shown.
    EXPECT_EQ(ReadFileBytes(Path("again.ico")), std::string(file.begin(), file.end()));

    // Cursors keep their hotspots.
    TIconImage arrow = ClassicImage(8, 8, [](int x, int y) { return x > y; });
    arrow.HotspotX = 3, arrow.HotspotY = 5;
    // The second argument selects the cursor format, which has room for a hotspot; the format
    // check below tells the two apart by it.
    const Bytes cursor = EncodeIco(std::span(&arrow, 1), true);
    EXPECT_EQ(DetectImageFormat(View(cursor)), TImageFormat::Cur);
    const TIconImage back = DecodeIco(View(cursor));
    EXPECT_EQ(back.HotspotX, 3);
    EXPECT_EQ(back.HotspotY, 5);
    EXPECT_EQ(back.Mask.Pixels, arrow.Mask.Pixels);
}

TEST(IcoCodec, ChoosesTheSmallestImageCoveringTheSizeThenTheDeepest) {
    auto entry = [](int size, int bits) {
        // Depths up to 8 bits get a full palette, for example 256 entries at 8 bits. The pixels
        // are all 0, since only size and depth matter to the choice.
        std::vector<std::uint32_t> palette(bits <= 8 ? 1u << bits : 0u, 0);
        return DibEntry({size, size, bits, palette, std::vector<std::uint32_t>(std::size_t(size * size), 0), {}});
    };
    // IcoFile writes the same size bytes for each entry, so the right choice depends on sizes read
    // from the images' own headers. The order is deliberately unsorted; the expected values below
    // are positions in this list.
    const Bytes file = IcoFile({entry(16, 8), entry(32, 8), entry(32, 32), entry(48, 4), entry(24, 24)});
    const TIconDirectory directory = ReadIconDirectory(View(file));
    struct TCase {
        int Width, Height;
        std::size_t Expected;
    };
    // Size is settled before depth: the 48-pixel image wins for 64 x 64 although it has only 4
    // bits. For 17 x 40 a width of 24 or 32 would do, but only 48 covers the height. A request of
    // 0 x 0 also gives the largest.
    const TCase cases[] = {
        {32, 32, 2},  // exact size, the deeper of two
        {20, 20, 4},  // 24 covers 20
        {25, 25, 2},  // the next up is 32
        {16, 16, 0},
        {8, 8, 0},
        {64, 64, 3},  // nothing covers: the largest
        {0, 0, 3},
        {17, 40, 3},  // both sides must be covered
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ChooseIconEntry(directory, c.Width, c.Height), c.Expected) << c.Width << " x " << c.Height;
    // Decoding for a wanted size picks an image but does not scale it, so a request for 20 yields
    // 24.
    EXPECT_EQ(DecodeIco(View(file), 20, 20).Width(), 24);
}

// ---- handles and drawing ---------------------------------------------------------

TEST(IconHandles, DrawIconExMasksInvertsAndStretchesAsClassic) {
    HICON icon = FourCaseIcon();
    ASSERT_NE(icon, nullptr);
    TMemoryDC dc(16, 4);
    // Reads the first n pixels of row y. Asking for one more than the icon covers also shows that
    // drawing stopped at its edge.
    auto row = [&](int y, int n) {
        std::vector<COLORREF> out;
        for (int x = 0; x < n; ++x) out.push_back(dc.Px(x, y));
        return out;
    };
    dc.Fill(Green);
    // Width and height 0 without the default-size flag mean the icon's own size, here 4 x 1.
    ASSERT_TRUE(DrawIconEx(dc.Dc, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL));
    EXPECT_EQ(row(0, 5), (std::vector<COLORREF>{Red, Green, Magenta, Yellow, Green}));

    dc.Fill(Green);
    DrawIconEx(dc.Dc, 0, 0, icon, 0, 0, 0, nullptr, DI_MASK);
    // The mask is painted as a picture that ignores the background: black for opaque, white for
    // the other three.
    EXPECT_EQ(row(0, 5), (std::vector<COLORREF>{Black, White, White, White, Green}));
    dc.Fill(Green);
    DrawIconEx(dc.Dc, 0, 0, icon, 0, 0, 0, nullptr, DI_IMAGE);
    // The colours are copied without the mask, so the transparent pixel shows its stored black.
    EXPECT_EQ(row(0, 5), (std::vector<COLORREF>{Red, Black, White, Red, Green}));

    // Stretched to 8 x 2: each pixel twice, on both rows; the canvas beyond stays.
    dc.Fill(Green);
    DrawIconEx(dc.Dc, 0, 0, icon, 8, 2, 0, nullptr, DI_NORMAL);
    const std::vector<COLORREF> doubled = {Red, Red, Green, Green, Magenta, Magenta, Yellow, Yellow, Green};
    EXPECT_EQ(row(0, 9), doubled);
    EXPECT_EQ(row(1, 9), doubled);
    EXPECT_EQ(row(2, 1)[0], Green);

    // A flicker-free brush fills the rectangle first: transparent pixels show it.
    HBRUSH blue = CreateSolidBrush(Blue);
    DrawIconEx(dc.Dc, 0, 0, icon, 0, 0, 0, blue, DI_NORMAL);
    DeleteObject(blue);
    // The mask is applied to the brush colour, not to what the canvas held before: blue ^ white
    // gives yellow and blue ^ red gives magenta. The brush may already be gone, as the drawing is
    // finished.
    EXPECT_EQ(row(0, 4), (std::vector<COLORREF>{Red, Blue, Blue ^ White, Blue ^ Red}));

    // DrawIcon draws at the system size: a 4 x 1 icon becomes 32 x 32.
    TMemoryDC big(40, 40);
    big.Fill(Green);
    EXPECT_TRUE(DrawIcon(big.Dc, 0, 0, icon));
    // Each of the four columns is now 8 wide: red covers 0 to 7, transparent 8 to 15, inverting 16
    // to 23 and red XOR 24 to 31. Column and row 32 lie outside.
    EXPECT_EQ(big.Px(0, 31), Red);
    EXPECT_EQ(big.Px(8, 0), Green);
    EXPECT_EQ(big.Px(16, 20), Magenta);
    EXPECT_EQ(big.Px(31, 31), Yellow);
    EXPECT_EQ(big.Px(32, 0), Green);
    EXPECT_EQ(big.Px(0, 32), Green);

    // A negative width, flags that ask for neither mask nor image, and a null device context each
    // make the call fail.
    EXPECT_FALSE(DrawIconEx(dc.Dc, 0, 0, icon, -1, 4, 0, nullptr, DI_NORMAL));
    EXPECT_FALSE(DrawIconEx(dc.Dc, 0, 0, icon, 0, 0, 0, nullptr, 0));
    EXPECT_FALSE(DrawIconEx(nullptr, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL));
    DestroyIcon(icon);
}

TEST(IconHandles, OneBitIconFilesInvertAndAlphaIconsBlend) {
    // 1-bit: colour 0/1 with the mask: black, white, transparent, inverted.
    const Bytes mono = IcoFile({DibEntry({4, 1, 1, {Black, White}, {0, 1, 0, 1}, {0, 0, 1, 1}})});
    const TIconImage image = DecodeIco(View(mono));
    EXPECT_TRUE(image.Surface.Monochrome);
    TMemoryDC dc(8, 2);
    dc.Fill(Green);
    // Drawn at x = 1, so canvas pixels 1 to 4 hold the four cases and pixel 0 shows that nothing
    // spills to the left. This draws an image directly, without a handle.
    ASSERT_TRUE(DrawIconImage(dc.Dc, 1, 0, image, 0, 0, nullptr, DI_NORMAL));
    EXPECT_EQ(dc.Px(0, 0), Green);
    EXPECT_EQ(dc.Px(1, 0), Black);
    EXPECT_EQ(dc.Px(2, 0), White);
    EXPECT_EQ(dc.Px(3, 0), Green);
    EXPECT_EQ(dc.Px(4, 0), Magenta);

    // 32-bit alpha: opaque, half and fully transparent red over green.
    const Bytes alpha = IcoFile({DibEntry({3, 1, 32, {}, {0xFF0000FFu, 0x800000FFu, 0x000000FFu}, {0, 0, 1}})});
    HICON icon = CreateIconFromImage(std::make_shared<const TIconImage>(DecodeIco(View(alpha))));
    dc.Fill(Green);
    DrawIconEx(dc.Dc, 0, 1, icon, 0, 0, 0, nullptr, DI_NORMAL);
    EXPECT_EQ(dc.Px(0, 1), Red);
    // Alpha 0x80 is 128 of 255: red contributes 255 * 128 / 255 = 128 and the green below it 255 *
    // 127 / 255 = 127.
    EXPECT_EQ(dc.Px(1, 1), RGB(128, 127, 0));
    EXPECT_EQ(dc.Px(2, 1), Green);
    // Absurd sizes are refused and far-off positions paint nothing.
    EXPECT_FALSE(DrawIconEx(dc.Dc, 0, 0, icon, 100000, 4, 0, nullptr, DI_NORMAL));
    // The size is within the limit, but 2147483000 + 32768 exceeds the largest 32-bit int, so the
    // far edge cannot be computed in plain int. The call must succeed and leave the canvas alone,
    // which the pixel check below confirms.
    EXPECT_TRUE(DrawIconEx(dc.Dc, 2147483000, -2147483000, icon, 32768, 32768, 0, nullptr, DI_NORMAL));
    EXPECT_TRUE(DrawIconEx(dc.Dc, -2147483000, 0, icon, 32768, 32768, 0, nullptr, DI_NORMAL));
    EXPECT_EQ(dc.Px(1, 1), RGB(128, 127, 0));
    // The mask alone is still the mask.
    DrawIconEx(dc.Dc, 0, 1, icon, 0, 0, 0, nullptr, DI_MASK);
    EXPECT_EQ(dc.Px(0, 1), Black);
    EXPECT_EQ(dc.Px(2, 1), White);
    DestroyIcon(icon);

    // Clipped drawing paints only inside the clip.
    icon = CreateIconFromImage(std::make_shared<const TIconImage>(DecodeIco(View(alpha))));
    dc.Fill(Green);
    // Allows columns 1 to 7 only. The canvas is filled before this, because a fill afterwards
    // would be clipped too.
    IntersectClipRect(dc.Dc, 1, 0, 8, 2);
    DrawIconEx(dc.Dc, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
    // A pixel outside the clip cannot be read, so the clip has to be removed before the next check
    // can show that the pixel was left unpainted.
    EXPECT_EQ(dc.Px(0, 0), CLR_INVALID);
    SelectClipRgn(dc.Dc, nullptr);
    EXPECT_EQ(dc.Px(0, 0), Green);
    EXPECT_EQ(dc.Px(1, 0), RGB(128, 127, 0));
    DestroyIcon(icon);
}

TEST(IconHandles, IndirectInfoCopyAndDestroy) {
    HICON icon = FourCaseIcon();
    ICONINFO info;
    ASSERT_TRUE(GetIconInfo(icon, &info));
    EXPECT_TRUE(info.fIcon);
    // No hotspot was given, so an icon reports its centre: 4 / 2 = 2.
    EXPECT_EQ(info.xHotspot, 2u);
    ASSERT_NE(info.hbmColor, nullptr);
    EXPECT_EQ(GetBitmapSurface(info.hbmColor)->Pixels, (std::vector<std::uint32_t>{Red, Black, White, Red}));
    EXPECT_EQ(GetBitmapSurface(info.hbmMask)->Pixels, (std::vector<std::uint32_t>{Black, White, White, White}));
    EXPECT_TRUE(GetBitmapSurface(info.hbmMask)->Monochrome);
    // GetIconInfo hands out bitmaps that belong to the caller, who must delete both.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);

    // Icons are not GDI objects.
    EXPECT_EQ(GetObjectType(icon), 0u);
    // The refused delete must leave the icon intact, since it is copied next.
    EXPECT_FALSE(DeleteObject(icon));
    TMemoryDC dc(4, 4);
    EXPECT_EQ(SelectObject(dc.Dc, icon), nullptr);

    HICON copy = CopyIcon(icon);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, icon);
    EXPECT_TRUE(DestroyIcon(icon));
    // A destroyed handle is recognised: destroying it again or drawing with it fails, while the
    // copy still draws.
    EXPECT_FALSE(DestroyIcon(icon));
    EXPECT_FALSE(DrawIconEx(dc.Dc, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL));
    dc.Fill(Green);
    EXPECT_TRUE(DrawIconEx(dc.Dc, 0, 0, copy, 0, 0, 0, nullptr, DI_NORMAL));
    EXPECT_EQ(dc.Px(2, 0), Magenta);
    DestroyIcon(copy);
    HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, nullptr);
    // A bitmap handle passed as an icon is refused, and the bitmap must survive it.
    EXPECT_FALSE(DestroyIcon(reinterpret_cast<HICON>(bitmap)));
    EXPECT_EQ(GetObjectType(bitmap), DWORD(OBJ_BITMAP));

    // Monochrome: one mask bitmap twice the height, AND rows over XOR rows.
    HBITMAP both = MaskBitmap({0, 0, 1, 1, 0, 1, 0, 1}, 2, 4);
    ICONINFO mono;
    mono.hbmMask = both;
    // With no colour bitmap set, the mask is taken as the double-height form, and GetIconInfo is
    // expected to return it in that same form with a null colour.
    HICON monoIcon = CreateIconIndirect(&mono);
    ASSERT_NE(monoIcon, nullptr);
    dc.Fill(Green);
    DrawIconEx(dc.Dc, 0, 0, monoIcon, 0, 0, 0, nullptr, DI_NORMAL);
    EXPECT_EQ(dc.Px(0, 0), Black);
    EXPECT_EQ(dc.Px(1, 0), White);
    EXPECT_EQ(dc.Px(0, 1), Green);
    EXPECT_EQ(dc.Px(1, 1), Magenta);
    EXPECT_EQ(dc.Px(0, 2), Green) << "the icon is 2 pixels high";
    ICONINFO monoInfo;
    ASSERT_TRUE(GetIconInfo(monoIcon, &monoInfo));
    EXPECT_EQ(monoInfo.hbmColor, nullptr);
    EXPECT_EQ(GetBitmapSurface(monoInfo.hbmMask)->Pixels, GetBitmapSurface(both)->Pixels);
    DeleteObject(monoInfo.hbmMask);
    DestroyIcon(monoIcon);

    // Refused: no mask, an odd monochrome mask, a cursor keeps its hotspot.
    ICONINFO none;
    EXPECT_EQ(CreateIconIndirect(&none), nullptr);
    EXPECT_EQ(CreateIconIndirect(nullptr), nullptr);
    // Three rows cannot be split into two equal halves.
    HBITMAP odd = MaskBitmap({0, 0, 0}, 1, 3);
    ICONINFO oddInfo;
    oddInfo.hbmMask = odd;
    EXPECT_EQ(CreateIconIndirect(&oddInfo), nullptr);
    oddInfo.hbmMask = both;
    oddInfo.fIcon = FALSE, oddInfo.xHotspot = 1, oddInfo.yHotspot = 0;
    HCURSOR cursor = CreateIconIndirect(&oddInfo);
    ICONINFO cursorInfo;
    ASSERT_TRUE(GetIconInfo(cursor, &cursorInfo));
    EXPECT_FALSE(cursorInfo.fIcon);
    EXPECT_EQ(cursorInfo.xHotspot, 1u);
    DeleteObject(cursorInfo.hbmMask);
    DestroyCursor(cursor);
    DeleteObject(odd);
    DeleteObject(both);
    DeleteObject(bitmap);
}

TEST_F(TempDir, LoadImageFromFileChoosesAndStretches) {
    // The two images differ in which edge is transparent, the left column or the top row, so a
    // result shows which one it was made from.
    std::vector<TIconImage> images = {ClassicImage(16, 16, [](int x, int) { return x == 0; }),
                                      ClassicImage(48, 48, [](int, int y) { return y == 0; })};
    Write("two.ico", EncodeIco(images));
    struct TCase {
        int Width, Height;
        UINT Flags;
        int ExpectWidth, ExpectHeight;
    };
    // With both sides 0, the default-size flag gives the system size of 32 and no flag gives the
    // largest image at its own size. A size of 20 x 10 is met exactly, even though this changes
    // the proportions.
    const TCase cases[] = {
        {16, 16, 0, 16, 16}, {48, 0, 0, 48, 48}, {0, 0, LR_DEFAULTSIZE, 32, 32}, {0, 0, 0, 48, 48}, {20, 10, 0, 20, 10},
    };
    for (const TCase& c : cases) {
        HICON icon = LoadImageFromFile(Path("two.ico"), IMAGE_ICON, c.Width, c.Height, c.Flags);
        ASSERT_NE(icon, nullptr) << c.Width;
        auto image = GetIconImage(icon);
        EXPECT_EQ(image->Width(), c.ExpectWidth) << c.Width << " x " << c.Height;
        EXPECT_EQ(image->Height(), c.ExpectHeight) << c.Width << " x " << c.Height;
        DestroyIcon(icon);
    }
    // 32 x 32 comes from the 48-pixel image: its transparent top row stays on top.
    HICON icon = LoadImageFromFile(Path("two.ico"), IMAGE_ICON, 32, 32, 0);
    // Had the 16-pixel image been enlarged, the left column would be transparent instead and both
    // checks would come out the other way round.
    EXPECT_EQ(GetIconImage(icon)->Mask.At(5, 0), White);
    EXPECT_EQ(GetIconImage(icon)->Mask.At(0, 5), Black);
    DestroyIcon(icon);

    // The header announces one image, but only one byte of its 16-byte directory entry follows.
    Write("junk.ico", {0, 0, 1, 0, 1, 0, 9});
    EXPECT_EQ(LoadImageFromFile(Path("junk.ico"), IMAGE_ICON, 0, 0, 0), nullptr);
    EXPECT_EQ(LoadImageFromFile(Path("missing.ico"), IMAGE_ICON, 0, 0, 0), nullptr);
    EXPECT_EQ(LoadImageFromFile(Path("two.ico"), IMAGE_BITMAP, 0, 0, 0), nullptr);
    EXPECT_EQ(LoadImageFromFile(Path("two.ico"), IMAGE_ICON, 100000, 100000, 0), nullptr);
}

// ---- TIcon -------------------------------------------------------------------

TEST_F(TempDir, TIconDrawsMaskedOnACanvasAndSizes) {
    // 4 x 4: transparent left column, opaque pattern elsewhere; and a 16 x 16.
    std::vector<TIconImage> images = {ClassicImage(4, 4, [](int x, int) { return x == 0; }),
                                      ClassicImage(16, 16, [](int, int) { return false; })};
    Write("i.ico", EncodeIco(images));
    TIcon icon;
    EXPECT_TRUE(icon.Empty());
    EXPECT_TRUE(icon.Transparent());
    icon.LoadFromFile(Path("i.ico"));
    // Neither image covers the system size of 32, so the largest is shown.
    EXPECT_EQ(icon.Width(), 16);
    icon.SetSize(4, 4);
    ASSERT_EQ(icon.Width(), 4);

    TBitmap canvas(8, 8);
    canvas.Canvas()->Brush()->SetColor(clLime);
    canvas.Canvas()->FillRect(Rect(0, 0, 8, 8));
    // The 4 x 4 icon covers columns 2 to 5 and rows 3 to 6, so (5, 6) is its last pixel, and (6,
    // 3) and (3, 7) lie just outside.
    canvas.Canvas()->Draw(2, 3, &icon);
    // This reference is read again after StretchDraw, so it has to follow the live canvas rather
    // than hold a copy of the first drawing.
    const TSurface& s = canvas.Surface();
    EXPECT_EQ(s.At(2, 3), Green) << "transparent column keeps the canvas";
    EXPECT_EQ(s.At(3, 3), images[0].Surface.At(1, 0));
    EXPECT_EQ(s.At(5, 6), images[0].Surface.At(3, 3));
    EXPECT_EQ(s.At(6, 3), Green);
    EXPECT_EQ(s.At(3, 7), Green);
    // StretchDraw through the same path: doubled.
    canvas.Canvas()->StretchDraw(Rect(0, 0, 8, 8), &icon);
    // Each source pixel covers 2 x 2: the transparent column spans x = 0 and 1, source column 1
    // starts at x = 2, and (7, 7) comes from (3, 3).
    EXPECT_EQ(s.At(1, 0), Green);
    EXPECT_EQ(s.At(2, 0), images[0].Surface.At(1, 0));
    EXPECT_EQ(s.At(7, 7), images[0].Surface.At(3, 3));

    // Sizing picks another image and stretches to the size asked.
    icon.SetSize(10, 10);
    EXPECT_EQ(icon.Width(), 10);
    // The expected source follows from pixel centres: 9.5 * 16 / 10 = 15.2, so column 15. Scaling
    // the plain index would give 14.4 and column 14.
    EXPECT_EQ(icon.Image()->Surface.At(9, 9), images[1].Surface.At(15, 15));
    // A size of 0 x 0 drops the request and returns to the default choice.
    icon.SetSize(0, 0);
    EXPECT_EQ(icon.Width(), 16);

    // The handle shows the same image; an icon from a handle cannot resize.
    HICON h = icon.Handle();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(icon.Handle(), h);
    TIcon fromHandle;
    // A copy is passed because the TIcon takes the handle over; passing h itself would leave two
    // icons owning one handle.
    fromHandle.SetHandle(CopyIcon(h));
    EXPECT_EQ(fromHandle.Width(), 16);
    EXPECT_EQ(fromHandle.ImageCount(), 1);
    EXPECT_THROW(fromHandle.SetSize(8, 8), EInvalidGraphicOperation);
    // Saved, it is a one-image icon file of the same pixels.
    const TBytes saved = fromHandle.SaveToBytes();
    EXPECT_EQ(DecodeIco(View(saved)).Surface.Pixels, images[1].Surface.Pixels);
    // Releasing empties the TIcon and returns ownership, so the handle is still valid and the test
    // must destroy it.
    HICON released = fromHandle.ReleaseHandle();
    EXPECT_TRUE(fromHandle.Empty());
    EXPECT_TRUE(DestroyIcon(released));

    // Assign copies; Clone too; streams and files round trip.
    TIcon copy;
    copy.Assign(&icon);
    EXPECT_EQ(copy.ImageCount(), 2);
    // Comparing the saved bytes covers both images, not just the one shown.
    EXPECT_EQ(copy.SaveToBytes(), icon.SaveToBytes());
    std::unique_ptr<TGraphic> clone = icon.Clone();
    EXPECT_EQ(clone->Width(), 16);
    std::stringstream stream;
    icon.SaveToStream(stream);
    TIcon streamed;
    streamed.LoadFromStream(stream);
    EXPECT_EQ(streamed.SaveToBytes(), icon.SaveToBytes());
    copy.Assign(nullptr);
    EXPECT_TRUE(copy.Empty());
    EXPECT_THROW(copy.SaveToFile(Path("empty.ico")), EInvalidGraphic);
    EXPECT_THROW(icon.LoadFromFile(Path("missing.ico")), EFOpenError);
    // The header announces two images and then the file ends.
    Write("bad.ico", {0, 0, 1, 0, 2, 0});
    EXPECT_THROW(icon.LoadFromFile(Path("bad.ico")), EInvalidGraphic);
    EXPECT_EQ(icon.Width(), 16) << "a failed load leaves the icon";
}

TEST_F(TempDir, BitmapAssignedAnIconGetsItOnButtonFaceAsTransparentColour) {
    const TIconImage image = ClassicImage(4, 4, [](int x, int y) { return x == y; });
    TIcon icon;
    icon.LoadFromBytes(EncodeIco(std::span(&image, 1)));
    // The starting size differs from the icon's, so the checks below show that Assign resized the
    // bitmap.
    TBitmap bitmap(10, 10);
    bitmap.Assign(&icon);
    ASSERT_EQ(bitmap.Width(), 4);
    ASSERT_EQ(bitmap.Height(), 4);
    // clBtnFace is a symbolic system colour, so it is resolved before comparing pixels.
    // TransparentColor is expected to keep the symbolic value.
    const std::uint32_t face = ColorToRGB(clBtnFace);
    // Pixel (2, 2) lies on the transparent diagonal and shows the face colour; (1, 0) lies off it
    // and keeps the image's colour.
    EXPECT_EQ(bitmap.Surface().At(2, 2), face);
    EXPECT_EQ(bitmap.Surface().At(1, 0), image.Surface.At(1, 0));
    EXPECT_TRUE(bitmap.Transparent());
    EXPECT_EQ(bitmap.TransparentColor(), clBtnFace);
    // Drawn on another colour, the icon's transparent pixels stay transparent.
    TBitmap target(4, 4);
    target.Canvas()->Brush()->SetColor(clLime);
    target.Canvas()->FillRect(Rect(0, 0, 4, 4));
    target.Canvas()->Draw(0, 0, &bitmap);
    EXPECT_EQ(target.Surface().At(2, 2), Green);
    EXPECT_EQ(target.Surface().At(1, 0), image.Surface.At(1, 0));
    TIcon empty;
    bitmap.Assign(&empty);
    EXPECT_TRUE(bitmap.Empty());
}

TEST_F(TempDir, IconDataRoundTripsThroughFormFilesAndPictures) {
    std::vector<TIconImage> images = {ClassicImage(16, 16, [](int x, int y) { return x + y < 6; }), AlphaImage(32, 32)};
    const Bytes file = EncodeIco(images);
    TIconHolder holder(nullptr);
    holder.SetName("Holder");
    holder.Icon()->LoadFromBytes(file);
    // The picture is given only bytes and no class name, so it has to recognise the icon format
    // and create a TIcon itself.
    holder.Picture()->SetData(file);
    ASSERT_TRUE(dynamic_cast<TIcon*>(holder.Picture()->Graphic()));
    EXPECT_EQ(holder.Picture()->Width(), 32);

    const std::string text = WriteComponentText(holder);
    EXPECT_NE(text.find("Icon.Data = {"), std::string::npos) << text;
    EXPECT_NE(text.find("Picture.Data = {"), std::string::npos) << text;
    // Read without an owner, so the unique_ptr is what frees the component.
    std::unique_ptr<TComponent> read(ReadComponentText(text, nullptr));
    auto* copy = As<TIconHolder>(read.get());
    EXPECT_EQ(copy->Icon()->SaveToBytes(), file);
    EXPECT_EQ(copy->Icon()->ImageCount(), 2);
    // At the system size of 32 the second image is the one shown, hence the comparison with
    // images[1].
    EXPECT_EQ(copy->Icon()->Image()->Alpha, images[1].Alpha);
    auto* pictured = dynamic_cast<TIcon*>(copy->Picture()->Graphic());
    ASSERT_TRUE(pictured);
    EXPECT_EQ(pictured->SaveToBytes(), file);
    EXPECT_EQ(copy->Picture()->Data(), file);

    // A picture loads an icon file as an icon and saves it back as one.
    Write("p.ico", file);
    TPicture picture;
    picture.LoadFromFile(Path("p.ico"));
    ASSERT_TRUE(dynamic_cast<TIcon*>(picture.Graphic()));
    picture.SaveToFile(Path("p2.ico"));
    EXPECT_EQ(ReadFileBytes(Path("p2.ico")), std::string(file.begin(), file.end()));
    // A bitmap reading an icon file gets its largest image.
    TBitmap bitmap;
    bitmap.LoadFromFile(Path("p.ico"));
    EXPECT_EQ(bitmap.Surface().Pixels, images[1].Surface.Pixels);

    // An empty icon writes nothing; bad icon data is a read error.
    TIconHolder empty(nullptr);
    empty.SetName("Empty");
    EXPECT_EQ(WriteComponentText(empty), "object Empty: TIconHolder\nend\n");
    // The data is a header announcing one image with no entry behind it. The form reader is
    // expected to report the failure as its own error type.
    EXPECT_THROW(ReadComponentText("object H: TIconHolder\n  Icon.Data = {000001000100}\nend\n", nullptr), EReadError);
}

// ---- hostile files ---------------------------------------------------------------

namespace {

// A small file with a 4-bit DIB entry and a PNG entry.
Bytes SmallTwoEntryFile() {
    // A full 16-colour palette makes each possible 4-bit index valid, so the undamaged file
    // decodes.
    std::vector<std::uint32_t> palette(16, 0);
    palette[1] = Red, palette[2] = Green;
    const Bytes dib = DibEntry({5, 3, 4, palette, {0, 1, 2, 1, 0, 2, 2, 1, 1, 0, 1, 0, 2, 0, 1}, {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0}});
    const TIconImage image = AlphaImage(6, 4);
    const Bytes png = EncodePng(image.Surface, &image.Alpha);
    return IcoFile({dib, png});
}

// Decodes every image of the file and requires an EInvalidGraphic whose message starts with the
// common prefix and contains the fragment. Any other exception type escapes and fails the test.
void ExpectInvalid(const Bytes& file, const std::string& what, const std::string& fragment = "") {
    try {
        DecodeIcoImages(View(file));
        ADD_FAILURE() << what << ": decoded without error";
    } catch (const EInvalidGraphic& e) {
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(e.Message().rfind("Invalid icon file: ", 0), 0u) << what << ": " << e.Message();
        EXPECT_NE(e.Message().find(fragment), std::string::npos) << what << ": " << e.Message();
    }
}

}  // namespace

TEST(HostileIcoFiles, EveryTruncationRaises) {
    const Bytes file = SmallTwoEntryFile();
    ASSERT_EQ(DecodeIcoImages(View(file)).size(), 2u);
    TIcon icon;
    // Loaded once before the loop, so that each failed load is tried on an icon with something to
    // lose; the count after the loop shows it was kept.
    icon.LoadFromBytes(file);
    // Covers every length from empty to one byte short. The PNG is stored last, so the longest
    // cuts test its end.
    for (std::size_t n = 0; n < file.size(); ++n) {
        const Bytes cut(file.begin(), file.begin() + std::ptrdiff_t(n));
        ExpectInvalid(cut, "cut at " + std::to_string(n));
        EXPECT_THROW(icon.LoadFromBytes(cut), EInvalidGraphic) << n;
    }
    EXPECT_EQ(icon.ImageCount(), 2);
}

TEST(HostileIcoFiles, BadDirectoriesAndHeadersRaiseWithTheReason) {
    const Bytes base = SmallTwoEntryFile();
    const std::size_t dib = 6 + 32;  // the first entry's header
    const std::size_t png = dib + DibEntry({5, 3, 4, std::vector<std::uint32_t>(16, 0), std::vector<std::uint32_t>(15, 0), {}}).size();
    struct TCase {
        const char* Name;
        // Changes a copy of the good file in place. Fragment must appear in the message, so a case
        // passes only if the intended check raised the error.
        std::function<void(Bytes&)> Spoil;
        const char* Fragment;
    };
    // Entry fields are addressed as 6 + 16 * index, plus 8 for the size and 12 for the offset. In
    // the wrapping case 0xFFFFFFFF + 2 is 1 in 32 bits, which would look like a valid end. The
    // huge height is even, so that the size check answers and not the one for doubling. In the
    // PNG, byte 12 is the header chunk's type and byte 16 its width; byte 40 lies past that chunk,
    // so the header still reads and only the body fails.
    const std::vector<TCase> cases = {
        {"reserved word", [](Bytes& b) { b[0] = 1; }, "signature"},
        {"type 3", [](Bytes& b) { b[2] = 3; }, "signature"},
        {"no images", [](Bytes& b) { Put16(b, 4, 0); }, "no images"},
        {"absurd count", [](Bytes& b) { Put16(b, 4, 0xFFFF); }, "65535 images"},
        {"offset beyond the end", [](Bytes& b) { Put32(b, 6 + 12, 0x7FFFFFF0); }, "beyond the end"},
        {"size beyond the end", [](Bytes& b) { Put32(b, 6 + 8, 0xFFFFFFFF); }, "beyond the end"},
        {"offset plus size wraps", [](Bytes& b) { Put32(b, 6 + 16 + 12, 0xFFFFFFFF), Put32(b, 6 + 16 + 8, 2); }, "beyond the end"},
        {"offset inside the directory", [](Bytes& b) { Put32(b, 6 + 12, 10); }, "inside the directory"},
        {"tiny entry", [](Bytes& b) { Put32(b, 6 + 8, 3); }, "truncated"},
        {"header size 1000", [dib](Bytes& b) { Put32(b, dib, 1000); }, "header size"},
        {"huge width", [dib](Bytes& b) { Put32(b, dib + 4, 0x7FFFFFFF); }, "too large"},
        {"huge height", [dib](Bytes& b) { Put32(b, dib + 8, 0x7FFFFFFE); }, "too large"},
        {"zero width", [dib](Bytes& b) { Put32(b, dib + 4, 0); }, "no pixels"},
        {"odd height", [dib](Bytes& b) { Put32(b, dib + 8, 5); }, "not doubled"},
        {"top-down", [dib](Bytes& b) { Put32(b, dib + 8, std::uint32_t(-6)); }, "top-down"},
        {"width beyond its pixels", [dib](Bytes& b) { Put32(b, dib + 4, 200); }, "truncated"},
        {"planes", [dib](Bytes& b) { Put16(b, dib + 12, 2); }, "plane"},
        {"bit depth 7", [dib](Bytes& b) { Put16(b, dib + 14, 7); }, "bit depth"},
        {"compressed", [dib](Bytes& b) { Put32(b, dib + 16, 2); }, "compressed"},
        {"palette of 1000", [dib](Bytes& b) { Put32(b, dib + 32, 1000); }, "1000 colours"},
        {"PNG claims huge size", [png](Bytes& b) { Put32(b, png + 16, 0x00FFFFFF); }, "too large"},
        {"PNG header damaged", [png](Bytes& b) { b[png + 12] = 'X'; }, "no header"},
        {"PNG body damaged", [png](Bytes& b) { std::fill(b.begin() + std::ptrdiff_t(png + 40), b.end(), 0xAB); }, "embedded PNG"},
    };
    for (const TCase& c : cases) {
        // A new copy for each case keeps the damage from adding up.
        Bytes b = base;
        c.Spoil(b);
        ExpectInvalid(b, c.Name, c.Fragment);
    }
    // Palette indices beyond a short palette are refused when decoded.
    const Bytes shortPalette = IcoFile({DibEntry({2, 1, 4, {Red, Green}, {1, 5}, {}})});
    ExpectInvalid(shortPalette, "index beyond the palette", "palette index 5");
}

TEST(HostileIcoFiles, EveryByteSpoiledDecodesOrRaisesButNeverCrashes) {
    const Bytes file = SmallTwoEntryFile();
    int raised = 0;
    for (std::size_t i = 0; i < file.size(); ++i)
        for (std::uint8_t v : {std::uint8_t(0x00), std::uint8_t(0xFF), std::uint8_t(0x80), std::uint8_t(file[i] ^ 0x01)}) {
            Bytes b = file;
            b[i] = v;
            try {
                for (const TIconImage& image : DecodeIcoImages(View(b))) {
                    // Whatever decodes must have one mask value and one alpha value for each
                    // pixel, as code that walks the three together depends on it.
                    EXPECT_EQ(image.Mask.Pixels.size(), image.Surface.Pixels.size());
                    EXPECT_EQ(image.Alpha.size(), image.Surface.Pixels.size());
                }
            } catch (const EInvalidGraphic&) {
                ++raised;
            }
        }
    // Shows that the damage reached the decoder's checks; without it the test would also pass if
    // nothing were ever rejected.
    EXPECT_GT(raised, 0);
}
