#pragma once
// BMP, PNG and icon (ICO, CUR) files to and from TSurface.
//
// Reading takes the file's bytes (the caller reads the file, or uses
// LoadImageFile). Anything that cannot be read raises EInvalidGraphic with
// the reason: truncated data, a bad header, a bad palette or palette index,
// or dimensions beyond the limits below. Limits are checked before any
// pixel memory is allocated: at most MaxImageSide pixels per side and
// MaxImagePixels in total (64 MPixel: 256 MB at four bytes a pixel); an
// uncompressed BMP must hold every pixel it claims, and a compressed image
// may not claim more pixels per byte of its file than its coding can give:
// MaxCompressionRatio for PNG, MaxRleCompressionRatio for an RLE BMP (a
// run code paints at most 255 pixels for its two bytes; only the escapes
// that end a row or the image early go further). So a small hostile file
// cannot make us allocate or fill gigabytes.
//
// Colours: pixels come back as 0x00BBGGRR. Transparency is not flattened:
// the colour channels are kept as stored and the opacity goes to Alpha
// (one byte per pixel, 255 = opaque), which is empty for files without
// transparency. A 1-bit BMP whose palette is black and white gives a
// Monochrome surface.
//
// BMP read: 1, 4, 8, 16, 24 and 32 bits per pixel; BI_RGB, BI_RLE8,
// BI_RLE4, BI_BITFIELDS (16 and 32 bits); core, info, V4 and V5 headers;
// bottom-up and top-down. BMP write: 24 bits, or 1 bit for a Monochrome
// surface. PNG read: every colour type and bit depth (16-bit channels
// reduced to 8, interlacing undone). PNG write: 8-bit RGB, or RGBA when an
// alpha plane is given. Icon files: see the icon section below.
#include "host/gdi/Surface.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tamarin {

inline constexpr int MaxImageSide = 32768;
inline constexpr std::int64_t MaxImagePixels = std::int64_t(64) * 1024 * 1024;
inline constexpr std::int64_t MaxCompressionRatio = 4096;
inline constexpr std::int64_t MaxRleCompressionRatio = 256;

enum class TImageFormat { Unknown, Bmp, Png, Ico, Cur };

struct TDecodedImage {
    TSurface Surface;
    std::vector<std::uint8_t> Alpha;  // Width * Height bytes, or empty when opaque
    int SourceBitsPerPixel = 0;       // of the file: 1, 4, 8, 16, 24, 32 (PNG: bits of all channels)
};

using TImageBytes = std::span<const std::uint8_t>;

TImageFormat DetectImageFormat(TImageBytes data);

// Raises EInvalidGraphic unless width x height is within the limits above
// and, for a compressed image, at most maxPixelsPerByte times fileBytes (0:
// the pixels are stored raw, and the caller checks that they are there).
void CheckImageSize(std::int64_t width, std::int64_t height, std::size_t fileBytes, std::int64_t maxPixelsPerByte);

TDecodedImage DecodeBmp(TImageBytes data);
TDecodedImage DecodePng(TImageBytes data);
// Decodes by signature; raises EInvalidGraphic for an unknown format. An
// icon or cursor file gives its largest image (see DecodeIco).
TDecodedImage DecodeImage(TImageBytes data);

// Writes a 24-bit BMP, or a 1-bit one when the surface is Monochrome.
std::vector<std::uint8_t> EncodeBmp(const TSurface& surface);
// Writes an 8-bit RGB PNG, or RGBA when alpha (Width * Height bytes) is given.
std::vector<std::uint8_t> EncodePng(const TSurface& surface, const std::vector<std::uint8_t>* alpha = nullptr);

// Reads a file and decodes it (EFOpenError when it cannot be read).
TDecodedImage LoadImageFile(const std::string& path);
// Writes a surface as PNG, crash-safely (EFCreateError when it fails).
void SavePngFile(const std::string& path, const TSurface& surface, const std::vector<std::uint8_t>* alpha = nullptr);
void SaveBmpFile(const std::string& path, const TSurface& surface);

// ---- icon and cursor files ------------------------------------------------
//
// An icon file is a directory of images: each a DIB without file header
// (1, 4, 8, 16, 24 or 32 bits, uncompressed) whose header height is doubled
// to cover the colour (XOR) image and the 1-bit AND mask below it, or a
// whole PNG file. The directory and every entry's header are checked when
// the file is read: counts, offsets, sizes and dimensions (the limits
// above) before anything is allocated; anything unreadable raises
// EInvalidGraphic ("Invalid icon file: ..."). The sizes that count are the
// images' own headers, not the directory's bytes (which cannot say 256 or
// more).

// One image of an icon or cursor.
struct TIconImage {
    TSurface Surface;                 // the colours (the XOR image)
    TSurface Mask;                    // Monochrome, same size: white (1) where the screen shows through
    std::vector<std::uint8_t> Alpha;  // Width * Height opacity: the image's own, or 0 / 255 from the mask
    bool OwnAlpha = false;            // Alpha is the image's (32-bit or PNG entry), not derived from the mask
    int SourceBitsPerPixel = 0;
    bool Png = false;                 // stored as an embedded PNG
    int HotspotX = 0, HotspotY = 0;   // cursors
    int Width() const { return Surface.Width; }
    int Height() const { return Surface.Height; }
};

// Alpha from the mask: 0 where it is 1, else 255 (OwnAlpha false).
void SetIconAlphaFromMask(TIconImage& image);

struct TIconDirectoryEntry {
    int Width = 0, Height = 0;  // from the image's own header
    int BitsPerPixel = 0;
    bool Png = false;
    std::size_t Offset = 0, Size = 0;
    int HotspotX = 0, HotspotY = 0;
};

struct TIconDirectory {
    bool Cursor = false;
    std::vector<TIconDirectoryEntry> Entries;  // at least one
};

TIconDirectory ReadIconDirectory(TImageBytes data);
// The entry to use for a width x height request: the smallest image at
// least that large on both sides, or when none is, the largest; among
// images of the chosen size the deepest colour, then the first. A size of
// 0 (or less) asks for the largest.
std::size_t ChooseIconEntry(const TIconDirectory& directory, int width, int height);
TIconImage DecodeIconEntry(TImageBytes data, const TIconDirectoryEntry& entry);
// The image ChooseIconEntry picks for the size.
TIconImage DecodeIco(TImageBytes data, int width = 0, int height = 0);
std::vector<TIconImage> DecodeIcoImages(TImageBytes data);

// Writes an icon (or cursor) file with one entry per image: a 32-bit DIB
// with an AND mask, or a PNG for images of 256 pixels or more on a side.
// Opacity: an image with OwnAlpha keeps its alpha, and its mask (an empty
// Mask: the pixels of alpha 0); otherwise the mask rules (an empty Mask:
// opaque) and the alpha bytes follow it, except that an image with
// inverted pixels (mask 1 over a colour other than black), which only a
// mask can express, is written with all alpha bytes 0 so readers use the
// mask. A PNG entry cannot invert: such pixels become transparent.
std::vector<std::uint8_t> EncodeIco(std::span<const TIconImage> images, bool cursor = false);

}  // namespace tamarin
