#pragma once
// TGraphic, TBitmap (a bitmap with its own canvas) and TPicture (a holder
// of one graphic). Reading and writing image files lives with the codecs.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>

#include "host/gdi/Canvas.h"

namespace tamarin {

TAMARIN_ENUM(TTransparentMode, tmAuto, tmFixed)
TAMARIN_ENUM(TPixelFormat, pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom)

class TGraphic : public TPersistent {
    TAMARIN_CLASS(TGraphic, TPersistent)
public:
    virtual bool Empty() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void SetWidth(int value) = 0;
    virtual void SetHeight(int value) = 0;
    virtual bool Transparent() const { return FTransparent; }
    virtual void SetTransparent(bool value);
    bool Modified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }
    // Paints the graphic into rect of the canvas (scaled to it).
    virtual void Draw(TCanvas* canvas, const TRect& rect) = 0;
    // A new graphic of the same class holding a copy of this one.
    virtual std::unique_ptr<TGraphic> Clone() const = 0;
    TNotifyEvent OnChange;

protected:
    virtual void Changed();
    bool FTransparent = false;
    bool FModified = false;
};

class TBitmap : public TGraphic {
    TAMARIN_CLASS(TBitmap, TGraphic)
public:
    TBitmap();
    TBitmap(int width, int height);
    ~TBitmap() override;

    bool Empty() const override;
    int Width() const override;
    int Height() const override;
    void SetWidth(int value) override { SetSize(value, Height()); }
    void SetHeight(int value) override { SetSize(Width(), value); }
    // Keeps the pixels that stay inside; new pixels are white.
    void SetSize(int width, int height);

    TCanvas* Canvas();
    // The bitmap handle (owned by this object).
    HBITMAP Handle();
    // Takes over a bitmap handle (the old one is deleted).
    void SetHandle(HBITMAP value);
    // Gives up the handle to the caller; the bitmap becomes empty.
    HBITMAP ReleaseHandle();

    // Switching to monochrome makes the pixels equal to the canvas's brush
    // colour 1 (white) and all others 0 (black); back to colour keeps black
    // and white.
    bool Monochrome() const;
    void SetMonochrome(bool value);
    TPixelFormat PixelFormat() const;
    void SetPixelFormat(TPixelFormat value);

    // tmAuto: the colour of the bottom-left pixel; tmFixed: the colour set.
    TColor TransparentColor() const;
    void SetTransparentColor(TColor value);
    TTransparentMode TransparentMode() const { return FTransparentMode; }
    void SetTransparentMode(TTransparentMode value);

    // Frees the canvas's device context; the pixels stay.
    void Dormant();
    void FreeImage() {}

    void Assign(TPersistent* Source) override;
    void Draw(TCanvas* canvas, const TRect& rect) override;
    std::unique_ptr<TGraphic> Clone() const override;

    // Image files (BitmapFiles.cpp): BMP or PNG (or an icon file's largest
    // image, its transparency dropped) by content when reading, a
    // 24-bit (monochrome: 1-bit) BMP when writing, PNG when the file name
    // ends in .png. Unreadable data raises EInvalidGraphic, a missing file
    // EFOpenError, a failed write EFCreateError / EWriteError; a failed read
    // leaves the bitmap as it was.
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName) const;
    void LoadFromStream(std::istream& stream);
    void SaveToStream(std::ostream& stream) const;  // BMP
    void LoadFromBytes(std::span<const std::uint8_t> data);
    TBytes SaveToBytes() const;     // BMP
    TBytes SaveToPngBytes() const;
    // The published binary form data (BitmapData.cpp): the bytes of a PNG
    // file of the pixels, empty for an empty bitmap. Setting it decodes PNG
    // or BMP bytes (EInvalidGraphic when they cannot be read, the bitmap
    // unchanged); empty bytes empty it.
    TBytes Data() const;
    void SetData(const TBytes& value);

    // The pixels, for the codecs and the painters.
    const TSurface& Surface() const;
    TSurface& MutableSurface();
    void AssignSurface(TSurface surface);

private:
    friend class TBitmapCanvas;
    void NewImage(std::shared_ptr<TSurface> surface);
    HBITMAP FHandle = nullptr;
    std::shared_ptr<TSurface> FSurface;
    std::unique_ptr<TCanvas> FCanvas;
    TColor FTransparentColor = clDefault;
    TTransparentMode FTransparentMode = tmAuto;
    TPixelFormat FPixelFormat = pfDevice;
};

class TPicture : public TPersistent {
    TAMARIN_CLASS(TPicture, TPersistent)
public:
    TPicture() = default;
    TGraphic* Graphic() const { return FGraphic.get(); }
    // Keeps a copy of the graphic (null empties the picture).
    void SetGraphic(TGraphic* value);
    // The graphic as a bitmap; replaces any other graphic by an empty bitmap.
    TBitmap* Bitmap();
    void SetBitmap(TBitmap* value) { SetGraphic(value); }
    int Width() const { return FGraphic ? FGraphic->Width() : 0; }
    int Height() const { return FGraphic ? FGraphic->Height() : 0; }
    void Assign(TPersistent* Source) override;
    // Image files as for TBitmap; the picture then holds a bitmap, or a
    // TIcon for an icon or cursor file (which it saves as that file whatever
    // the name). Saving an empty picture raises EInvalidGraphic.
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName) const;
    // The published binary form data: the bytes of a PNG file of the graphic,
    // or of the icon file for an icon (empty for an empty picture). Setting
    // it decodes PNG or BMP bytes, or ICO / CUR bytes into a TIcon
    // (EInvalidGraphic when they cannot be read); empty bytes empty it.
    TBytes Data() const;
    void SetData(const TBytes& value);
    TNotifyEvent OnChange;

private:
    void Attach(std::unique_ptr<TGraphic> graphic);
    void Changed();
    std::unique_ptr<TGraphic> FGraphic;
};

}  // namespace tamarin
