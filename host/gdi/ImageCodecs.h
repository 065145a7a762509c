#pragma once
// BMP and PNG files to and from TSurface.
//
// Reading takes the file's bytes (the caller reads the file, or uses
// LoadImageFile). Anything that cannot be read raises EInvalidGraphic with
// the reason: truncated data, a bad header, a bad palette or palette index,
// or dimensions beyond the limits below. Limits are checked before any
// pixel memory is allocated: at most MaxImageSide pixels per side and
// MaxImagePixels in total; an uncompressed BMP must hold every pixel it
// claims, and a compressed image (RLE BMP, PNG) may not claim more than
// MaxCompressionRatio pixels per byte of its file, so a small hostile file
// cannot make us allocate gigabytes.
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
// alpha plane is given.
#include "host/gdi/Surface.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tamarin {

inline constexpr int MaxImageSide = 32768;
inline constexpr std::int64_t MaxImagePixels = std::int64_t(256) * 1024 * 1024;
inline constexpr std::int64_t MaxCompressionRatio = 4096;

enum class TImageFormat { Unknown, Bmp, Png };

struct TDecodedImage {
    TSurface Surface;
    std::vector<std::uint8_t> Alpha;  // Width * Height bytes, or empty when opaque
    int SourceBitsPerPixel = 0;       // of the file: 1, 4, 8, 16, 24, 32 (PNG: bits of all channels)
};

using TImageBytes = std::span<const std::uint8_t>;

TImageFormat DetectImageFormat(TImageBytes data);

// Raises EInvalidGraphic unless width x height is within the limits above
// and, for a compressed image, within MaxCompressionRatio of fileBytes.
void CheckImageSize(std::int64_t width, std::int64_t height, std::size_t fileBytes, bool compressed);

TDecodedImage DecodeBmp(TImageBytes data);
TDecodedImage DecodePng(TImageBytes data);
// Decodes by signature; raises EInvalidGraphic for an unknown format.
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

}  // namespace tamarin
