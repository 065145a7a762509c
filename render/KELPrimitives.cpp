/*
 * Paints through canvas properties and raw GDI calls, with one string splitter that stands apart.
 * For the GDI calls, colours and styles are set on the canvas first and Prepared then selects them
 * into the DC, so it is called again after a change. The disabled looks paint the light copy first
 * and the dark one over it. The transparent bitmap is composed in memory DCs and reaches the
 * canvas in one blit.
 */
#include "render/KELPrimitives.h"

#include <cstring>

#include "host/gdi/Text.h"

namespace tamarin {

namespace {

// A white source pixel gives D xor P xor D = P, the brush; a black one leaves D.
constexpr DWORD DSPDxax = 0x00E20746;  // D xor (S and (P xor D))

// The canvas's DC with its pen, brush and font selected.
HDC Prepared(TCanvas* canvas) {
    canvas->RequiredState(true, true, true);
    return canvas->Handle();
}

}  // namespace

void KELDrawDisabledText(TFont* Font, TCanvas* Canvas, TRect Rect, const char* Text, unsigned Format) {
    Canvas->Font()->Assign(Font);
    // With a clear brush the second pass does not fill the background of its letters, so the
    // highlight stays visible beside them.
    Canvas->Brush()->SetStyle(bsClear);
    const char* text = Text ? Text : "";
    const int length = int(std::strlen(text));
    Canvas->Font()->SetColor(clBtnHighlight);
    OffsetRect(Rect, 1, 1);
    DrawTextExA(Prepared(Canvas), text, length, &Rect, Format, nullptr);
    Canvas->Font()->SetColor(clBtnShadow);
    OffsetRect(Rect, -1, -1);
    DrawTextExA(Prepared(Canvas), text, length, &Rect, Format, nullptr);
}

void KELDrawDisabledBitmap(TCanvas* Canvas, int X, int Y, TBitmap* Glyph) {
    TBitmap mask;
    mask.Assign(Glyph);
    mask.Canvas()->Brush()->SetColor(clBlack);
    mask.SetMonochrome(true);  // the black pixels become the set bits
    HDC maskDC = mask.Canvas()->Handle();
    const int w = mask.Width(), h = mask.Height();
    auto emboss = [&](int x, int y, TColor brush) {
        Canvas->Brush()->SetColor(brush);
        HDC dc = Prepared(Canvas);
        // These colours expand the one-bit mask: clear bits turn black and keep the destination,
        // set bits turn white and take the brush.
        SetTextColor(dc, 0x000000);
        SetBkColor(dc, 0xFFFFFF);
        BitBlt(dc, x, y, w, h, maskDC, 0, 0, DSPDxax);
    };
    emboss(X + 1, Y + 1, clBtnHighlight);
    emboss(X, Y, clBtnShadow);
}

void KELDrawTransparentBitmap(TCanvas* Canvas, TBitmap* Bitmap, int X, int Y, TColor TransparentColor) {
    TBitmap copy(Bitmap->Width(), Bitmap->Height());
    BitBlt(copy.Canvas()->Handle(), 0, 0, Bitmap->Width(), Bitmap->Height(), Bitmap->Canvas()->Handle(), 0, 0,
           SRCCOPY);
    copy.Dormant();  // the copy's bitmap goes into a DC of our own below
    BITMAP bm;
    if (!GetObject(copy.Handle(), sizeof(bm), &bm)) return;
    const int w = bm.bmWidth, h = bm.bmHeight;
    if (w <= 0 || h <= 0) return;

    HDC dc = Prepared(Canvas);
    HDC image = CreateCompatibleDC(dc), mask = CreateCompatibleDC(dc), inverse = CreateCompatibleDC(dc);
    HDC composition = CreateCompatibleDC(dc), save = CreateCompatibleDC(dc);
    HBITMAP maskBits = CreateBitmap(w, h, 1, 1, nullptr), inverseBits = CreateBitmap(w, h, 1, 1, nullptr);
    HBITMAP compositionBits = CreateCompatibleBitmap(dc, w, h), saveBits = CreateCompatibleBitmap(dc, w, h);
    HGDIOBJ oldImage = SelectObject(image, copy.Handle());
    HGDIOBJ oldMask = SelectObject(mask, maskBits), oldInverse = SelectObject(inverse, inverseBits);
    HGDIOBJ oldComposition = SelectObject(composition, compositionBits), oldSave = SelectObject(save, saveBits);
    SetMapMode(image, GetMapMode(dc));

    BitBlt(save, 0, 0, w, h, image, 0, 0, SRCCOPY);
    // Colour to monochrome: pixels of the background colour become set bits.
    COLORREF oldBk = SetBkColor(image, ColorToRGB(TransparentColor));
    BitBlt(mask, 0, 0, w, h, image, 0, 0, SRCCOPY);
    // Restored before image becomes a destination: the inverse mask blitted into it expands set
    // bits to this colour, which has to be white to keep the picture.
    SetBkColor(image, oldBk);
    BitBlt(inverse, 0, 0, w, h, mask, 0, 0, NOTSRCCOPY);
    BitBlt(composition, 0, 0, w, h, dc, X, Y, SRCCOPY);
    // Where the mask is white, the composition keeps the destination and the image turns black;
    // elsewhere the reverse. The OR then yields one of the two unmixed.
    BitBlt(composition, 0, 0, w, h, mask, 0, 0, SRCAND);
    BitBlt(image, 0, 0, w, h, inverse, 0, 0, SRCAND);
    BitBlt(composition, 0, 0, w, h, image, 0, 0, SRCPAINT);
    BitBlt(dc, X, Y, w, h, composition, 0, 0, SRCCOPY);

    // A bitmap still selected into a DC cannot be deleted, so the old objects go back first.
    SelectObject(image, oldImage);
    SelectObject(mask, oldMask);
    SelectObject(inverse, oldInverse);
    SelectObject(composition, oldComposition);
    SelectObject(save, oldSave);
    for (HBITMAP b : {maskBits, inverseBits, compositionBits, saveBits}) DeleteObject(b);
    for (HDC d : {image, mask, inverse, composition, save}) DeleteDC(d);
}

void KELCreateDeepOutLine(TCanvas* Canvas, int Width, int Height, TColor TopLeft1, TColor TopLeft2,
                          TColor TopLeft3, TColor BottomRight1, TColor BottomRight2, TColor BottomRight3) {
    const int w = Width, h = Height;
    const TColor topLeft[] = {TopLeft1, TopLeft2, TopLeft3};
    const TColor bottomRight[] = {BottomRight1, BottomRight2, BottomRight3};
    Canvas->Pen()->SetWidth(1);
    for (int k = 0; k < 3; ++k) {
        Canvas->Pen()->SetColor(topLeft[k]);
        Canvas->MoveTo(k, h - 1 - k);
        Canvas->LineTo(k, k);
        Canvas->LineTo(w - 1 - k, k);
    }
    // LineTo leaves out its end point, so the top-right corner is drawn here, while the
    // bottom-left one keeps its top-left colour. For w = h = 10, ring 2 runs from (7, 2) through
    // (7, 7) towards (2, 7).
    for (int k = 0; k < 3; ++k) {
        Canvas->Pen()->SetColor(bottomRight[k]);
        Canvas->MoveTo(w - 1 - k, k);
        Canvas->LineTo(w - 1 - k, h - 1 - k);
        Canvas->LineTo(k, h - 1 - k);
    }
}

TStrings* KELStringIntoPieces(const std::string& Text, const std::string& Separator, TStrings* List) {
    std::size_t start = 0;
    for (;;) {
        // An empty separator would match at start without advancing, and the loop would never end.
        std::size_t p = Separator.empty() ? std::string::npos : Text.find(Separator, start);
        if (p == std::string::npos) {
            List->Add(Text.substr(start));
            return List;
        }
        // Neighbouring separators give empty pieces: "a,,b" split at "," adds "a", "" and "b".
        List->Add(Text.substr(start, p - start));
        start = p + Separator.size();
    }
}

}  // namespace tamarin
