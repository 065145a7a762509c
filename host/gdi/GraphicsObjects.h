#pragma once
// The class-library drawing objects: TGraphicsObject and its pens, brushes
// and fonts. Each creates its GDI handle when first asked and makes a new
// one after a change; every setter fires OnChange.
#include <memory>
#include <string>

#include "host/core/Classes.h"
#include "host/gdi/GdiObjects.h"

namespace tamarin {

class TBitmap;

TAMARIN_ENUM(TPenStyle, psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame)
TAMARIN_ENUM(TPenMode, pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
             pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor)
TAMARIN_ENUM(TBrushStyle, bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross,
             bsDiagCross)
TAMARIN_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
TAMARIN_SET(TFontStyles, TFontStyle)
TAMARIN_ENUM(TFontPitch, fpDefault, fpVariable, fpFixed)
TAMARIN_ENUM(TFontQuality, fqDefault, fqDraft, fqProof, fqNonAntialiased, fqAntialiased, fqClearType,
             fqClearTypeNatural)

// The character set of a font: a byte, written by its charset name.
enum TFontCharset : std::uint8_t {};
const TTypeInfo& TamarinTypeInfo(TFontCharset*);

// The ROP2 code of a pen mode.
int PenModeToRop2(TPenMode mode);

class TGraphicsObject : public TPersistent {
    TAMARIN_CLASS(TGraphicsObject, TPersistent)
public:
    TNotifyEvent OnChange;

protected:
    virtual void Changed();
};

class TPen : public TGraphicsObject {
    TAMARIN_CLASS(TPen, TGraphicsObject)
public:
    TPen() = default;
    ~TPen() override;
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    int Width() const { return FWidth; }
    void SetWidth(int value);
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle value);
    TPenMode Mode() const { return FMode; }
    void SetMode(TPenMode value);
    HPEN Handle();
    void Assign(TPersistent* Source) override;

private:
    void Change();
    TColor FColor = clBlack;
    int FWidth = 1;
    TPenStyle FStyle = psSolid;
    TPenMode FMode = pmCopy;
    HPEN FHandle = nullptr;
};

class TBrush : public TGraphicsObject {
    TAMARIN_CLASS(TBrush, TGraphicsObject)
public:
    TBrush();
    ~TBrush() override;
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle value);
    // A pattern bitmap: the brush keeps its own copy (null clears it).
    TBitmap* Bitmap() const { return FBitmap.get(); }
    void SetBitmap(TBitmap* value);
    HBRUSH Handle();
    void Assign(TPersistent* Source) override;

private:
    void Change();
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
    std::unique_ptr<TBitmap> FBitmap;
    HBRUSH FHandle = nullptr;
};

class TFont : public TGraphicsObject {
    TAMARIN_CLASS(TFont, TGraphicsObject)
public:
    TFont() = default;
    ~TFont() override;
    const std::string& Name() const { return FName; }
    void SetName(const std::string& value);
    // Size in points at PixelsPerInch; Height in pixels (negative: the
    // character height, positive: the cell height).
    int Size() const;
    void SetSize(int value);
    int Height() const { return FHeight; }
    void SetHeight(int value);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles value);
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    TFontCharset Charset() const { return FCharset; }
    void SetCharset(TFontCharset value);
    TFontPitch Pitch() const { return FPitch; }
    void SetPitch(TFontPitch value);
    TFontQuality Quality() const { return FQuality; }
    void SetQuality(TFontQuality value);
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int value) { FPixelsPerInch = value > 0 ? value : 96; }
    HFONT Handle();
    LOGFONT LogFont() const;
    void Assign(TPersistent* Source) override;

private:
    void Change();
    std::string FName = "MS Sans Serif";
    int FHeight = -11;  // 8 points
    TFontStyles FStyle;
    TColor FColor = clWindowText;
    TFontCharset FCharset = TFontCharset(DEFAULT_CHARSET);
    TFontPitch FPitch = fpDefault;
    TFontQuality FQuality = fqDefault;
    int FPixelsPerInch = 96;
    HFONT FHandle = nullptr;
};

}  // namespace tamarin
