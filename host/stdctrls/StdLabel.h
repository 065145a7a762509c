#pragma once
// TCustomLabel and TLabel: a windowless caption. It aligns its text
// horizontally (Alignment) and vertically (Layout), wraps it (WordWrap),
// can size itself to the text (AutoSize), lets its parent show through
// (Transparent), underlines the character after '&' (ShowAccelChar) and
// gives the focus to FocusControl when that character is typed with Alt
// (or alone, while the focused control takes no characters). A disabled
// label shows its text embossed.
//
// Descendants change what is shown by overriding GetLabelText and how it
// is drawn by overriding DoDrawText or Paint; they promote the label
// properties TCustomLabel offers that they show.
#include <string>

#include "host/vcl/GraphicControl.h"

namespace tamarin {

// The vertical placement of a label's text. (The C++ name differs from the
// classic type name, which the text layout of the graphics layer already
// uses; form files and the property tables call the type TTextLayout.)
enum TLabelLayout { tlTop, tlCenter, tlBottom };
const TTypeInfo& TamarinTypeInfo(TLabelLayout*);

class TCustomLabel : public TGraphicControl {
    TAMARIN_CLASS(TCustomLabel, TGraphicControl)
public:
    explicit TCustomLabel(TComponent* AOwner);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    TLabelLayout Layout() const { return FLayout; }
    void SetLayout(TLabelLayout value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);
    bool AutoSize() const { return FAutoSize; }
    virtual void SetAutoSize(bool value);
    // A transparent label paints no background: its parent shows through.
    bool Transparent() const { return !FControlStyle.Contains(csOpaque); }
    void SetTransparent(bool value);
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool value);
    // The control that the label's accelerator focuses (freed with notice).
    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* value);

    void Dispatch(TMessage& Message) override;
    void Loaded() override;

protected:
    // The text shown; the caption unless a descendant shows something else.
    virtual std::string GetLabelText() const { return Caption(); }
    // Draws GetLabelText into rect with format (DT_CALCRECT: measures into
    // rect), in Font, without the prefix when ShowAccelChar is off,
    // embossed when disabled.
    virtual void DoDrawText(TRect& rect, unsigned format);
    void Paint() override;
    // Fills the client area with Color unless the label is transparent.
    void PaintBackground();
    // Resizes to the text when AutoSize is on, keeping the right edge of a
    // right-aligned label and the left edge otherwise.
    virtual void AdjustBounds();
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // DT_EXPANDTABS with the alignment and word-wrap flags.
    unsigned TextFormat() const;

private:
    TAlignment FAlignment = taLeftJustify;
    TLabelLayout FLayout = tlTop;
    bool FWordWrap = false;
    bool FAutoSize = true;
    bool FShowAccelChar = true;
    TWinControl* FFocusControl = nullptr;
};

class TLabel : public TCustomLabel {
    TAMARIN_CLASS(TLabel, TCustomLabel)
public:
    using TCustomLabel::TCustomLabel;
};

}  // namespace tamarin
