#pragma once
// TIcon: an icon or cursor file as a graphic. It keeps the file it was
// given (saving writes those bytes back, every image in them) and shows one
// of its images: the one chosen for the system icon size at its own size,
// or after SetSize the one chosen for that size, stretched to it. An icon
// taken from a handle saves as a one-image icon file.
//
// Drawing goes through DrawIconEx with DI_NORMAL, so it is always masked
// (Transparent is true). TBitmap::Assign(icon) gives a bitmap of the
// icon's size with the icon drawn over clBtnFace, and that colour set as
// its fixed transparent colour with Transparent on: on a button face it
// looks as the icon does, and drawn elsewhere the icon's transparent
// pixels stay transparent (as do icon pixels of exactly that colour; half
// transparent pixels are blended with the face).
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>

#include "host/gdi/Bitmap.h"
#include "host/gdi/Icons.h"

namespace tamarin {

class TIcon : public TGraphic {
    TAMARIN_CLASS(TIcon, TGraphic)
public:
    TIcon() = default;
    ~TIcon() override;

    bool Empty() const override { return !FImage; }
    int Width() const override { return FImage ? FImage->Width() : 0; }
    int Height() const override { return FImage ? FImage->Height() : 0; }
    // Picks the file's image for the size (0 x 0: back to the system size
    // choice). An icon without file data cannot change its size
    // (EInvalidGraphicOperation); an empty icon only remembers the size.
    void SetSize(int width, int height);
    void SetWidth(int value) override { SetSize(value, FImage ? Height() : FRequestedHeight); }
    void SetHeight(int value) override { SetSize(FImage ? Width() : FRequestedWidth, value); }
    bool Transparent() const override { return true; }
    void SetTransparent(bool) override {}

    // The icon handle (owned by this object, made when first asked for).
    HICON Handle();
    // Takes over an icon handle (the old one is destroyed); a handle that
    // is not an icon is ignored.
    void SetHandle(HICON value);
    // Gives up the handle to the caller; the icon becomes empty.
    HICON ReleaseHandle();
    bool IsCursor() const { return FCursor; }
    // The images in the icon's file (1 for an icon from a handle).
    int ImageCount() const { return FImageCount; }
    const TIconImage* Image() const { return FImage.get(); }

    void Assign(TPersistent* Source) override;
    void Draw(TCanvas* canvas, const TRect& rect) override;
    std::unique_ptr<TGraphic> Clone() const override;

    // Icon (ICO) and cursor (CUR) files. Unreadable data raises
    // EInvalidGraphic, a missing file EFOpenError, a failed write
    // EFCreateError / EWriteError, saving an empty icon EInvalidGraphic; a
    // failed read leaves the icon as it was.
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName) const;
    void LoadFromStream(std::istream& stream);
    void SaveToStream(std::ostream& stream) const;
    void LoadFromBytes(std::span<const std::uint8_t> data);
    TBytes SaveToBytes() const;
    // The published form data: the icon file's bytes (empty for an empty icon).
    TBytes Data() const { return Empty() ? TBytes{} : SaveToBytes(); }
    void SetData(const TBytes& value);

protected:
    void AssignTo(TPersistent* Dest) const override;

private:
    std::shared_ptr<const TIconImage> Pick(std::span<const std::uint8_t> data, int* count, bool* cursor) const;
    void NewImage(TBytes data, std::shared_ptr<const TIconImage> image, int count, bool cursor, HICON handle);
    TBytes FData;  // the file, or empty for an icon from a handle
    std::shared_ptr<const TIconImage> FImage;
    int FImageCount = 0;
    bool FCursor = false;
    HICON FHandle = nullptr;
    int FRequestedWidth = 0, FRequestedHeight = 0;
};

}  // namespace tamarin
