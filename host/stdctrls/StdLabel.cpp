/*
 * Draws a windowless caption and keeps its bounds fitted to its text. Measuring and painting share
 * one routine, DoDrawText, which with DT_CALCRECT changes the rectangle instead of drawing, so
 * both agree on font, prefix handling and wrapping. Setters that change the text's extent call
 * AdjustBounds, while those that change only its placement just repaint. Dispatch feeds caption
 * and font changes into the same path and turns an accelerator key into a focus change. Sizing is
 * held back during loading and done once in Loaded.
 */
#include "host/stdctrls/StdLabel.h"

#include "host/gdi/DeviceContext.h"
#include "host/gdi/Text.h"
#include "host/vcl/ControlText.h"
#include "host/vcl/WinControl.h"

namespace tamarin {

const TTypeInfo& TamarinTypeInfo(TLabelLayout*) {
    static const TTypeInfo info = TTypeInfo::Enumeration("TTextLayout", "tlTop, tlCenter, tlBottom");
    return info;
}

TCustomLabel::TCustomLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
    FControlStyle.Include(csOpaque);
    FControlStyle.Include(csReplicatable);
    SetBounds(0, 0, 65, 17);
}

void TCustomLabel::SetAlignment(TAlignment value) {
    if (value == FAlignment) return;
    FAlignment = value;
    Invalidate();
}

void TCustomLabel::SetLayout(TLabelLayout value) {
    if (value == FLayout) return;
    FLayout = value;
    Invalidate();
}

void TCustomLabel::SetWordWrap(bool value) {
    if (value == FWordWrap) return;
    FWordWrap = value;
    // Wrapping changes the measured height and width, so the bounds are fitted again before the
    // repaint.
    AdjustBounds();
    Invalidate();
}

void TCustomLabel::SetAutoSize(bool value) {
    if (value == FAutoSize) return;
    FAutoSize = value;
    AdjustBounds();
}

void TCustomLabel::SetTransparent(bool value) {
    // Transparency has no field of its own: it is the absence of csOpaque in the control style,
    // which PaintBackground reads back through Transparent().
    if (value == Transparent()) return;
    if (value) FControlStyle.Exclude(csOpaque);
    else FControlStyle.Include(csOpaque);
    Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool value) {
    if (value == FShowAccelChar) return;
    FShowAccelChar = value;
    AdjustBounds();
    Invalidate();
}

void TCustomLabel::SetFocusControl(TWinControl* value) {
    if (value == FFocusControl) return;
    // The notification moves with the reference: given up for the old control, asked for from the
    // new one. Notification then clears the pointer when that control is removed, so CM_DIALOGCHAR
    // does not use a freed control.
    if (FFocusControl) FFocusControl->RemoveFreeNotification(this);
    FFocusControl = value;
    if (value) value->FreeNotification(this);
}

void TCustomLabel::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FFocusControl) FFocusControl = nullptr;
}

unsigned TCustomLabel::TextFormat() const {
    unsigned format = DT_EXPANDTABS;
    if (FWordWrap) format |= DT_WORDBREAK;
    if (FAlignment == taRightJustify) format |= DT_RIGHT;
    else if (FAlignment == taCenter) format |= DT_CENTER;
    return format;
}

void TCustomLabel::DoDrawText(TRect& rect, unsigned format) {
    std::string text = GetLabelText();
    // An empty label (or one showing only its prefix) still measures one
    // line high, so that an auto-sized label never collapses to nothing.
    if ((format & DT_CALCRECT) && (text.empty() || (FShowAccelChar && text == "&"))) text += ' ';
    if (!FShowAccelChar) format |= DT_NOPREFIX;
    TCanvas* canvas = Canvas();
    canvas->SetFont(Font());
    DrawControlText(canvas, text, rect, format, Enabled());
}

void TCustomLabel::PaintBackground() {
    if (Transparent()) return;
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetColor(Color());
    canvas->Brush()->SetStyle(bsSolid);
    canvas->FillRect(ClientRect());
}

void TCustomLabel::Paint() {
    TCanvas* canvas = Canvas();
    TRect rect = ClientRect();
    PaintBackground();
    // PaintBackground may have left a solid brush; a clear one lets the text be drawn without
    // filling behind it.
    canvas->Brush()->SetStyle(bsClear);
    const unsigned format = TextFormat();
    if (FLayout != tlTop) {
        // Measures into a copy, because rect is still needed at its full width for the alignment
        // flags. With a height of 40 and text 16 high, free is 24: tlBottom moves the text down
        // 24, tlCenter 12. Text taller than the label gives a negative offset and moves up.
        TRect calc = rect;
        DoDrawText(calc, format | DT_CALCRECT);
        const int free = Height() - calc.Bottom;
        OffsetRect(rect, 0, FLayout == tlBottom ? free : free / 2);
    }
    DoDrawText(rect, format);
}

void TCustomLabel::AdjustBounds() {
    // While loading, the properties may be only partly set; Loaded calls this again once they are
    // all in.
    if (!FAutoSize || Loading()) return;
    TRect rect = ClientRect();
    // Measured on a memory DC of our own, so that the canvas's current
    // device context (if any) is left as it was.
    TCanvas* canvas = Canvas();
    HDC dc = CreateCompatibleDC(nullptr);
    canvas->Lock();
    HDC previous = canvas->HandleAllocated() ? canvas->Handle() : nullptr;
    // Puts the canvas back by destructor, so it also happens when measuring throws. The previous
    // handle is selected first, then the lock is released, and the memory DC is deleted last, when
    // the canvas no longer refers to it.
    struct TRestore {
        TCanvas* C;
        HDC Previous, Dc;
        ~TRestore() {
            C->SetHandle(Previous);
            C->Unlock();
            DeleteDC(Dc);
        }
    } restore{canvas, previous, dc};
    canvas->SetHandle(dc);
    // Only the size is wanted here, so the horizontal alignment flags are left out of the
    // measurement.
    DoDrawText(rect, (TextFormat() & ~unsigned(DT_RIGHT | DT_CENTER)) | DT_CALCRECT);
    int x = Left();
    // Keeps the right edge in place: at Left 100 and Width 65, text 40 wide gives x = 125, and the
    // edge stays at 165.
    if (FAlignment == taRightJustify) x += Width() - rect.Right;
    SetBounds(x, Top(), rect.Right, rect.Bottom);
}

void TCustomLabel::Loaded() {
    inherited::Loaded();
    AdjustBounds();
}

void TCustomLabel::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case CM_TEXTCHANGED:
            // Invalidate comes before the resize, so it is issued while the label still has its
            // old bounds.
            Invalidate();
            AdjustBounds();
            return;
        case CM_FONTCHANGED:
            inherited::Dispatch(Message);
            AdjustBounds();
            return;
        case CM_DIALOGCHAR:
            // Result becomes 1 only when the key matches the accelerator and the target can take
            // the focus; otherwise it is left as it was.
            if (FFocusControl && Enabled() && Visible() && FShowAccelChar &&
                IsAccel(unsigned(Message.WParam), GetLabelText()) && FFocusControl->CanFocus()) {
                FFocusControl->SetFocus();
                Message.Result = 1;
            }
            return;
        default: inherited::Dispatch(Message);
    }
}

TAMARIN_REGISTER_CLASS(TCustomLabel) {
    using L = TCustomLabel;
    // The defaults here equal the initial values from the header and the constructor, and have to
    // change together with them.
    published.offer("Alignment", &L::Alignment, &L::SetAlignment).Default(taLeftJustify);
    published.offer("AutoSize", &L::AutoSize, &L::SetAutoSize).Default(true);
    published.offer("FocusControl", &L::FocusControl, &L::SetFocusControl);
    published.offer("Layout", &L::Layout, &L::SetLayout).Default(tlTop);
    published.offer("ShowAccelChar", &L::ShowAccelChar, &L::SetShowAccelChar).Default(true);
    published.offer("Transparent", &L::Transparent, &L::SetTransparent).Default(false);
    published.offer("WordWrap", &L::WordWrap, &L::SetWordWrap).Default(false);
}

TAMARIN_REGISTER_CLASS(TLabel) {
    published.promote({"Align", "Alignment", "AutoSize", "Caption", "Color", "Enabled", "FocusControl",
                       "Font", "Layout", "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu",
                       "ShowAccelChar", "ShowHint", "Transparent", "Visible", "WordWrap", "OnClick",
                       "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
}

}  // namespace tamarin
