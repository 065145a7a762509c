// Picture files: BMP, PNG and icon or cursor files of any bytes are decoded
// (every image of an icon file); a picture that decodes is written as BMP
// and PNG and must decode from those to the same pixels.
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "host/core/Exceptions.h"
#include "host/gdi/ImageCodecs.h"

using namespace tamarin;

namespace {

// Writing and decoding costs time per pixel: larger pictures are only decoded.
constexpr std::size_t kMaxRoundTripPixels = 64 * 64;

void RequireWhole(const TSurface& s, const std::vector<std::uint8_t>& alpha) {
    const std::size_t pixels = std::size_t(s.Width) * std::size_t(s.Height);
    fuzz::Require(s.Pixels.size() == pixels, "a surface holds width x height pixels");
    fuzz::Require(alpha.empty() || alpha.size() == pixels, "an alpha plane holds one byte per pixel");
}

void RoundTrip(const TDecodedImage& image) {
    const TSurface& s = image.Surface;
    if (s.Pixels.size() > kMaxRoundTripPixels) return;
    const TDecodedImage bmp = DecodeBmp(EncodeBmp(s));
    fuzz::Require(bmp.Surface.Pixels == s.Pixels, "a written BMP decodes to the same pixels");
    const TDecodedImage png = DecodePng(EncodePng(s, image.Alpha.empty() ? nullptr : &image.Alpha));
    fuzz::Require(png.Surface.Pixels == s.Pixels, "a written PNG decodes to the same pixels");
    fuzz::Require(png.Alpha == image.Alpha, "a written PNG keeps the alpha plane");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TImageBytes bytes(data, size);
    TDecodedImage image;
    std::vector<TIconImage> icons;
    try {
        image = DecodeImage(bytes);
        const TImageFormat format = DetectImageFormat(bytes);
        if (format == TImageFormat::Ico || format == TImageFormat::Cur) icons = DecodeIcoImages(bytes);
    } catch (const EInvalidGraphic&) {
        return 0;
    }
    RequireWhole(image.Surface, image.Alpha);
    for (const TIconImage& icon : icons) {
        RequireWhole(icon.Surface, icon.Alpha);
        fuzz::Require(icon.Mask.Width == icon.Surface.Width && icon.Mask.Height == icon.Surface.Height,
                      "an icon's mask has the size of its colours");
    }
    RoundTrip(image);
    return 0;
}
