#pragma once
// TKELGradient: the painter that fills an area with a multi-colour gradient
// in one of thirteen patterns (bands, nested rectangles and ellipses,
// corner flashes, converging bars, radial line fans). The colours run from
// BeginColor through the lines of ColorsInbetween to EndColor, NoOfColors
// steps for each neighbouring pair.
#include <memory>
#include <vector>

#include "host/core/Strings.h"
#include "host/gdi/Graphics.h"

namespace tamarin {

TAMARIN_ENUM(TKELFillStyle, Circle, Horizontal, Vertical, LeftBottom, RoundMiddle, SquareMiddle, Spectral,
             DoppelFlash, Singleflash, MiddleHBar, MiddleVBar, VerticalDoppelBar, HorizontalDoppelBar)

class TKELGradient : public TGraphicsObject {
    TAMARIN_CLASS(TKELGradient, TGraphicsObject)
public:
    TKELGradient();
    ~TKELGradient() override;

    TKELFillStyle FillStyle() const { return FFillStyle; }
    void SetFillStyle(TKELFillStyle Value);
    TColor BeginColor() const { return FBeginColor; }
    void SetBeginColor(TColor Value);
    TColor EndColor() const { return FEndColor; }
    void SetEndColor(TColor Value);
    // Steps per colour pair: only 2 to 255 are stored, but every
    // assignment notifies.
    int NoOfColors() const { return FNoOfColors; }
    void SetNoOfColors(int Value);
    // Intermediate colours, one colour text per line ("clRed", "$00FF8000").
    // Every edit of the list notifies.
    TStrings* ColorsInbetween() const { return FColorsInbetween.get(); }
    void SetColorsInbetween(TStrings* Value);

    // Paints (0, 0)-(W, H) of DC: the colours run from BeginColor through
    // Colors to EndColor (the other way round when Forward is false).
    // Background shows nowhere: pixels that no step paints keep the first
    // colour. A line of Colors that is not colour text raises EConvertError
    // and leaves DC untouched.
    void MultiDraw(HDC DC, int W, int H, TStrings* Colors, TColor Background, bool Forward);
    // The same picture drawn the classic way, every step in turn with
    // PatBlt, Ellipse and LineTo on a memory DC, then copied: the reference
    // that MultiDraw's one-pass painter is held to.
    void MultiDrawByStep(HDC DC, int W, int H, TStrings* Colors, bool Forward);

    void Assign(TPersistent* Source) override;

private:
    void ListChanged(TObject* Sender);
    // BeginColor, the colours of Colors, EndColor (reversed when not
    // Forward), as COLORREF.
    std::vector<COLORREF> StepColors(TStrings* Colors, bool Forward) const;

    TKELFillStyle FFillStyle = Horizontal;
    TColor FBeginColor = clSilver;
    TColor FEndColor = clGray;
    int FNoOfColors = 32;
    std::unique_ptr<TStringList> FColorsInbetween;
    bool FAssigning = false;
};

}  // namespace tamarin
