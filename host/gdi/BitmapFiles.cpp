// Reading and writing TBitmap and TPicture as BMP and PNG files; a picture
// given an icon file holds a TIcon.
#include <istream>
#include <iterator>
#include <ostream>

#include "host/core/AtomicFile.h"
#include "host/core/StrUtils.h"
#include "host/gdi/Bitmap.h"
#include "host/gdi/Icon.h"
#include "host/gdi/ImageCodecs.h"

namespace tamarin {

namespace {

bool NamesPng(const std::string& fileName) {
    // The length test comes first because size() - 4 is unsigned and would wrap for a shorter
    // name: with 3 characters substr would throw std::out_of_range.
    return fileName.size() >= 4 && SameText(std::string_view(fileName).substr(fileName.size() - 4), ".png");
}

// The pixels of any graphic: a bitmap's own, else the graphic drawn into one.
TSurface SurfaceOf(const TGraphic& graphic) {
    if (auto* bitmap = dynamic_cast<const TBitmap*>(&graphic)) return bitmap->Surface();
    // The new bitmap starts white, so whatever the graphic leaves unpainted comes out white in the
    // saved image.
    TBitmap drawn(graphic.Width(), graphic.Height());
    const_cast<TGraphic&>(graphic).Draw(drawn.Canvas(), Rect(0, 0, graphic.Width(), graphic.Height()));
    return drawn.Surface();
}

bool IsIconFile(std::span<const std::uint8_t> data) {
    const TImageFormat format = DetectImageFormat(data);
    return format == TImageFormat::Ico || format == TImageFormat::Cur;
}

// An icon for icon files, else a bitmap; raises EInvalidGraphic.
std::unique_ptr<TGraphic> GraphicFromBytes(std::span<const std::uint8_t> data) {
    // The bytes decide, not a file name. Either loader raises before anything is returned, so
    // callers that attach the result keep their old graphic on failure.
    if (IsIconFile(data)) {
        auto icon = std::make_unique<TIcon>();
        icon->LoadFromBytes(data);
        return icon;
    }
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->LoadFromBytes(data);
    return bitmap;
}

}  // namespace

// ---- TBitmap ---------------------------------------------------------------

void TBitmap::LoadFromBytes(std::span<const std::uint8_t> data) {
    TDecodedImage image = DecodeImage(data);  // raises before anything changes
    AssignSurface(std::move(image.Surface));
}

void TBitmap::LoadFromFile(const std::string& fileName) {
    // Decoding finishes before the surface is replaced, so an exception leaves the present pixels
    // alone.
    TDecodedImage image = LoadImageFile(fileName);
    AssignSurface(std::move(image.Surface));
}

void TBitmap::LoadFromStream(std::istream& stream) {
    // Reads from the stream's current position to its end. Stream buffer iterators take raw bytes,
    // where formatted reading would skip those that look like white space.
    TBytes bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad()) throw EReadError("Stream read error");
    LoadFromBytes(bytes);
}

TBytes TBitmap::SaveToBytes() const { return EncodeBmp(Surface()); }
TBytes TBitmap::SaveToPngBytes() const { return EncodePng(Surface()); }

void TBitmap::SaveToStream(std::ostream& stream) const {
    // The whole file is encoded in memory first, so a failure in the encoder writes nothing to the
    // stream.
    TBytes bytes = SaveToBytes();
    stream.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!stream) throw EWriteError("Stream write error");
}

void TBitmap::SaveToFile(const std::string& fileName) const {
    // Any name without the .png ending gets BMP data, so "photo.jpg" would hold a BMP.
    if (NamesPng(fileName)) SavePngFile(fileName, Surface());
    else SaveBmpFile(fileName, Surface());
}

// ---- TPicture --------------------------------------------------------------

void TPicture::LoadFromFile(const std::string& fileName) {
    // Reading stays outside the try block, so its errors keep their own message; only undecodable
    // content gets the file name put in front.
    const std::string bytes = ReadFileBytes(fileName);
    try {
        // Replaces the graphic object itself, so pointers taken earlier from Graphic() or Bitmap()
        // are no longer valid after a successful load.
        Attach(GraphicFromBytes({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
    } catch (EInvalidGraphic& e) {
        e.SetMessage(fileName + ": " + e.Message());
        // The bare throw passes on the same exception object, with its changed message and its
        // actual type.
        throw;
    }
}

void TPicture::SaveToFile(const std::string& fileName) const {
    if (!FGraphic || FGraphic->Empty()) throw EInvalidGraphic("Cannot save an empty picture");
    // Tested before SurfaceOf, which would flatten the icon into plain pixels.
    if (auto* icon = dynamic_cast<const TIcon*>(FGraphic.get())) {
        icon->SaveToFile(fileName);
        return;
    }
    TSurface surface = SurfaceOf(*FGraphic);
    if (NamesPng(fileName)) SavePngFile(fileName, surface);
    else SaveBmpFile(fileName, surface);
}

TBytes TPicture::Data() const {
    // Empty bytes stand for an empty picture, which SetData turns back into no graphic at all.
    if (!FGraphic || FGraphic->Empty()) return {};
    if (auto* icon = dynamic_cast<const TIcon*>(FGraphic.get())) return icon->SaveToBytes();
    return EncodePng(SurfaceOf(*FGraphic));
}

void TPicture::SetData(const TBytes& value) {
    // Empty bytes are handled here because they hold no image to decode. Other data is decoded in
    // full before Attach drops the old graphic.
    if (value.empty()) {
        SetGraphic(nullptr);
        return;
    }
    Attach(GraphicFromBytes(value));
}

}  // namespace tamarin
