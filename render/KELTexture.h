#pragma once
// TKELTexture and TKELBrushFill: the painters behind a background's picture
// fill (tiled, centred or stretched, with one colour optionally replaced)
// and its brush-pattern fill.
#include <memory>

#include "host/gdi/Graphics.h"

namespace tamarin {

TAMARIN_ENUM(TKELImageStyle, isTile, isCenter, isStretched)

class TKELTexture : public TGraphicsObject {
    TAMARIN_CLASS(TKELTexture, TGraphicsObject)
public:
    TKELTexture();
    ~TKELTexture() override;

    // The picture; edits of it (new pixels, a new size) notify too.
    TBitmap* Image() const { return FImage.get(); }
    // Copies Value (null: an empty picture) into a new bitmap that replaces
    // the owned one. Value may be Image() itself.
    void SetImage(TBitmap* Value);
    TKELImageStyle ImageStyle() const { return FImageStyle; }
    void SetImageStyle(TKELImageStyle Value);
    // The picture colour drawn as TransparentBackground; clNone keeps every
    // colour.
    TColor TransparentColor() const { return FTransparentColor; }
    void SetTransparentColor(TColor Value);
    TColor TransparentBackground() const { return FTransparentBackground; }
    void SetTransparentBackground(TColor Value);

    // Paints the picture into (0, 0)-(W, H) of DC by ImageStyle: tiles from
    // the top-left corner (the last ones running past the edges), one copy
    // scaled to W x H, or one copy centred (at 0 on an axis where it is not
    // smaller than the area) with the area around it left alone; the set
    // (white) bits of a monochrome picture show in Background there. An
    // empty picture, or one with no width or no height, paints nothing.
    void Draw(HDC DC, int W, int H, TColor Background);

    // Copies the picture and the other three settings of another texture
    // and notifies once.
    void Assign(TPersistent* Source) override;

private:
    // Puts a copy of source (null: empty) in place of the owned picture
    // without notifying.
    void ReplaceImage(TBitmap* source);

    std::unique_ptr<TBitmap> FImage;
    TKELImageStyle FImageStyle = isTile;
    TColor FTransparentColor = clNone;
    TColor FTransparentBackground = clBtnFace;
};

class TKELBrushFill : public TGraphicsObject {
    TAMARIN_CLASS(TKELBrushFill, TGraphicsObject)
public:
    TKELBrushFill() = default;

    TBrushStyle BrushStyle() const { return FBrushStyle; }
    void SetBrushStyle(TBrushStyle Value);
    TColor BrushColor() const { return FBrushColor; }
    void SetBrushColor(TColor Value);

    // Copies both settings of another brush fill and notifies once.
    void Assign(TPersistent* Source) override;

private:
    TBrushStyle FBrushStyle = bsSolid;
    TColor FBrushColor = clBtnFace;
};

}  // namespace tamarin
