/*
 * Picks a decoder from the first bytes of a picture and brings the result to one TDecodedImage,
 * whichever format it came from. LoadImageFile puts reading from disk in front of that, and the
 * two save functions encode in memory before handing the finished bytes to WriteFileAtomic.
 * CheckImageSize is the limit test for a header's figures, to be run before pixel memory is taken.
 */
#include "host/gdi/ImageCodecs.h"

#include "host/core/AtomicFile.h"
#include "host/core/Exceptions.h"

#include <algorithm>
#include <cstring>

namespace tamarin {

TImageFormat DetectImageFormat(TImageBytes data) {
    static const std::uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (data.size() >= 8 && std::memcmp(data.data(), png, 8) == 0) return TImageFormat::Png;
    if (data.size() >= 2 && data[0] == 'B' && data[1] == 'M') return TImageFormat::Bmp;
    // Icon directory: reserved 0, type 1 (icon) or 2 (cursor), at least one image.
    if (data.size() >= 6 && data[0] == 0 && data[1] == 0 && (data[2] == 1 || data[2] == 2) && data[3] == 0 &&
        (data[4] | data[5]) != 0)
        return data[2] == 1 ? TImageFormat::Ico : TImageFormat::Cur;
    return TImageFormat::Unknown;
}

void CheckImageSize(std::int64_t width, std::int64_t height, std::size_t fileBytes, std::int64_t maxPixelsPerByte) {
    if (width <= 0 || height <= 0)
        throw EInvalidGraphic("The image has no pixels (" + std::to_string(width) + " x " + std::to_string(height) + ")");
    // The sides are tested first, so the product is at most 32768 x 32768 = 2^30 and cannot
    // overflow. 32768 x 2048 is exactly MaxImagePixels and passes.
    if (width > MaxImageSide || height > MaxImageSide || width * height > MaxImagePixels)
        throw EInvalidGraphic("The image is too large (" + std::to_string(width) + " x " + std::to_string(height) + ")");
    // At a ratio of 4096 a 1000-byte file may claim 4096000 pixels: 2000 x 2000 passes, 2100 x
    // 2000 raises.
    if (maxPixelsPerByte > 0 && width * height > maxPixelsPerByte * std::int64_t(fileBytes))
        throw EInvalidGraphic("The image claims " + std::to_string(width) + " x " + std::to_string(height) +
                              " pixels, more than its " + std::to_string(fileBytes) + " bytes can hold");
}

TDecodedImage DecodeImage(TImageBytes data) {
    switch (DetectImageFormat(data)) {
        case TImageFormat::Bmp: return DecodeBmp(data);
        case TImageFormat::Png: return DecodePng(data);
        case TImageFormat::Ico:
        case TImageFormat::Cur: {
            TIconImage icon = DecodeIco(data);
            TDecodedImage image;
            image.Surface = std::move(icon.Surface);
            image.SourceBitsPerPixel = icon.SourceBitsPerPixel;
            // Alpha of 255 throughout is dropped, because an empty Alpha stands for an opaque
            // image.
            if (std::any_of(icon.Alpha.begin(), icon.Alpha.end(), [](std::uint8_t a) { return a != 255; }))
                image.Alpha = std::move(icon.Alpha);
            return image;
        }
        case TImageFormat::Unknown: break;
    }
    throw EInvalidGraphic("Unknown picture file format");
}

TDecodedImage LoadImageFile(const std::string& path) {
    std::string bytes = ReadFileBytes(path);
    try {
        return DecodeImage({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    } catch (EInvalidGraphic& e) {
        // Rethrowing the same object keeps its type; an error from ReadFileBytes arises outside
        // the try and passes unchanged.
        e.SetMessage(path + ": " + e.Message());
        throw;
    }
}

namespace {
// The view borrows the vector. The encoders' temporaries last until WriteFileAtomic returns, so
// pass the view on directly and do not store it.
std::string_view AsText(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
}  // namespace

void SavePngFile(const std::string& path, const TSurface& surface, const std::vector<std::uint8_t>* alpha) {
    WriteFileAtomic(path, AsText(EncodePng(surface, alpha)));
}

void SaveBmpFile(const std::string& path, const TSurface& surface) { WriteFileAtomic(path, AsText(EncodeBmp(surface))); }

}  // namespace tamarin
