#pragma once
// TKELFont3D: the painter that writes a text with a three-dimensional look
// (raised, inset, only a shadow, only a highlight, or outlined by a shadow),
// optionally extruded by a run of copies. The font comes from the caller;
// the painter adds the copies in other colours around the text. Controls
// own one each, publish it as Font3D and call Write to draw their text.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "host/gdi/Graphics.h"

namespace tamarin {

TAMARIN_ENUM(TKELStyle3D, fontRaised, fontInset, fontOnlyShadow, fontOnlyHighlight, fontOutLineShadow)
TAMARIN_ENUM(TKELRepeat, repeatOnShadow, repeatOnHighLight, repeatNone)

class TKELFont3D : public TGraphicsObject {
    TAMARIN_CLASS(TKELFont3D, TGraphicsObject)
public:
    // owner is the control repainted on every change (a reference).
    explicit TKELFont3D(TComponent* AOwner);
    ~TKELFont3D() override;

    bool ThreeDimensional() const { return FThreeDimensional; }
    void SetThreeDimensional(bool Value);
    TColor Highlight() const { return FHighlight; }
    void SetHighlight(TColor Value);
    TColor Shadow() const { return FShadow; }
    void SetShadow(TColor Value);
    TColor RepetitionColor() const { return FRepetitionColor; }
    void SetRepetitionColor(TColor Value);
    TKELRepeat Repetition() const { return FRepetition; }
    void SetRepetition(TKELRepeat Value);
    int Repetitionwidth() const { return FRepetitionwidth; }
    // Keeps only values of 0 or more; notifies in every case.
    void SetRepetitionwidth(int Value);
    int Offset() const { return FOffset; }
    // Keeps only values of 1 or more; notifies in every case.
    void SetOffset(int Value);
    TKELStyle3D Style3D() const { return FStyle3D; }
    void SetStyle3D(TKELStyle3D Value);

    TComponent* Owner() const { return FOwner; }

    // Draws text into rect of dc with font and its copies: the extrusion
    // run, the highlight and shadow copies of Style3D, then the text itself
    // in the font's colour, each as DrawTextExA draws it with format |
    // DT_NOCLIP in transparent mode; the text is laid out and rasterised
    // once and every pass drawn from that mask. rect and font are not changed; the DC gets its font
    // back and keeps the last text colour and the transparent mode. Copies
    // of the run whose letters cannot reach the DC's clip box are left out,
    // so a run of any length costs the copies that show.
    void Write(TFont* font, HDC dc, const TRect& rect, const std::string& text, unsigned format);
    // Only the copies Write draws around the text when ThreeDimensional is
    // set (the extrusion run, then the Style3D copies), with format as
    // given; nothing when it is not. The DC keeps its font.
    void WriteCopies(TFont* font, HDC dc, const TRect& rect, const std::string& text, unsigned format);
    // Write (withText) or WriteCopies drawn the classic way, every pass laid
    // out and drawn by DrawTextExA: the reference that the one glyph mask
    // Write and WriteCopies stamp from is held to.
    void WriteByPass(TFont* font, HDC dc, const TRect& rect, const std::string& text, unsigned format,
                     bool withText = true);

    // Copies the eight settings of another TKELFont3D and notifies once.
    void Assign(TPersistent* Source) override;

    // The OnChange handler: repaints the owner when it is a control.
    void InvalidateOwner();

    // A pass's rectangle: its edges may lie beyond the range of int.
    struct TTextBox {
        std::int64_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    };
    // What the copies are drawn with: one pass of the text at a place in a
    // colour, and which passes of the extrusion run can show at all.
    class TCopyPainter {
    public:
        virtual ~TCopyPainter() = default;
        virtual void Pass(const TTextBox& box, TColor color) = 0;
        // Of count passes starting at box and moved by -step on both axes
        // after each, the run [first, last) whose letters can reach the
        // pixels; the others are left out.
        virtual std::pair<std::int64_t, std::int64_t> VisibleRun(const TTextBox& box, int step, std::int64_t count) = 0;
    };

private:
    // Draws each copy around rect that can show, then the text itself in
    // text when it is given (the extrusion run moves it).
    void DrawCopies(const TRect& rect, TCopyPainter& painter, const TColor* text) const;

    bool FThreeDimensional = true;
    TKELStyle3D FStyle3D = fontRaised;
    int FOffset = 1;
    TKELRepeat FRepetition = repeatNone;
    TComponent* FOwner;
    TColor FRepetitionColor = clBlack;
    int FRepetitionwidth = 0;
    TColor FShadow = clBtnShadow;
    TColor FHighlight = clBtnHighlight;
};

}  // namespace tamarin
