/*
 * Draws a bar of panels, or a single simple panel, and turns drags on its corner grip into resizes
 * of the form it stands on. A panel's setters report a change to the collection, whose Update
 * invalidates the bar, and Paint then draws from the panels' current values. No rectangle is
 * stored: painting and mouse handling both compute them from the client area, the panel widths and
 * the form's state, so the grip that is drawn is the grip that can be hit. A drag lives in FSizing
 * and the two start values beside it, from MouseDown until MouseUp or CM_CANCELMODE.
 */
#include "host/stdctrls/StatusBar.h"

#include <algorithm>

#include "host/gdi/Edges.h"
#include "host/gdi/Text.h"
#include "host/user/Frame.h"
#include "host/vcl/ControlText.h"
#include "host/stdctrls/ExtPanel.h"

namespace tamarin {

namespace {

// Panels start below a two-pixel strip and stand two pixels apart.
constexpr int kPanelTop = 2;
constexpr int kPanelGap = 2;
// Text keeps this far from a panel's bevel on the left and right.
constexpr int kTextMargin = 2;

}  // namespace

// ---- TStatusPanel ----------------------------------------------------------

void TStatusPanel::SetAlignment(TAlignment value) {
    if (value == FAlignment) return;
    FAlignment = value;
    Changed(false);
}

void TStatusPanel::SetBevel(TStatusPanelBevel value) {
    if (value == FBevel) return;
    FBevel = value;
    Changed(false);
}

void TStatusPanel::SetStyle(TStatusPanelStyle value) {
    if (value == FStyle) return;
    FStyle = value;
    Changed(false);
}

void TStatusPanel::SetText(const std::string& value) {
    if (value == FText) return;
    FText = value;
    Changed(false);
}

void TStatusPanel::SetWidth(int value) {
    // Clamped before the comparison, so an out-of-range value that clamps to the present width
    // counts as no change.
    value = ClampSize(value);
    if (value == FWidth) return;
    FWidth = value;
    // True, unlike the other setters: a new width also moves the panels to the right of this one.
    Changed(true);
}

// Copies the fields directly, so that five values cost one notification. A source of another type,
// or null, fails the cast and goes to the base class.
void TStatusPanel::Assign(TPersistent* Source) {
    if (auto* p = dynamic_cast<TStatusPanel*>(Source)) {
        FAlignment = p->FAlignment;
        FBevel = p->FBevel;
        FStyle = p->FStyle;
        FText = p->FText;
        FWidth = p->FWidth;
        Changed(true);
        return;
    }
    TCollectionItem::Assign(Source);
}

std::string TStatusPanel::DisplayName() const { return FText.empty() ? TCollectionItem::DisplayName() : FText; }

TAMARIN_REGISTER_CLASS(TStatusPanel) {
    published.add("Alignment", &TStatusPanel::Alignment, &TStatusPanel::SetAlignment).Default(taLeftJustify);
    published.add("Bevel", &TStatusPanel::Bevel, &TStatusPanel::SetBevel).Default(pbLowered);
    published.add("Style", &TStatusPanel::Style, &TStatusPanel::SetStyle).Default(psText);
    published.add("Text", &TStatusPanel::Text, &TStatusPanel::SetText);
    published.add("Width", &TStatusPanel::Width, &TStatusPanel::SetWidth);
}

// ---- TStatusPanels ---------------------------------------------------------

TStatusPanels::TStatusPanels(TStatusBar* StatusBar) : TTypedCollection(StatusBar), FStatusBar(StatusBar) {
    SetPropName("Panels");
}

// Repaints the whole bar whichever item changed, because a panel's place depends on the widths
// before it. The bar is used unchecked, so the collection needs one for its whole life.
void TStatusPanels::Update(TCollectionItem* Item) {
    TTypedCollection::Update(Item);
    FStatusBar->Invalidate();
}

// ---- TStatusBar ------------------------------------------------------------

TStatusBar::TStatusBar(TComponent* AOwner) : TCustomControl(AOwner), FPanels(std::make_unique<TStatusPanels>(this)) {
    // csCaptureMouse keeps a grip drag supplied with moves once the mouse has left the bar;
    // csOpaque holds because Paint fills the whole client area.
    FControlStyle = {csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque};
    SetColor(clBtnFace);
    SetBounds(0, 0, 100, 19);
    SetAlign(alBottom);
}

// The window goes while FPanels still exists, so whatever runs during its teardown can still reach
// the panels.
TStatusBar::~TStatusBar() {
    BeginDestroy();
    DestroyHandle();
    FPanels.reset();
}

void TStatusBar::SetSimplePanel(bool value) {
    if (value == FSimplePanel) return;
    FSimplePanel = value;
    Invalidate();
}

void TStatusBar::SetSimpleText(const std::string& value) {
    if (value == FSimpleText) return;
    FSimpleText = value;
    if (FSimplePanel) Invalidate();
}

void TStatusBar::SetSizeGrip(bool value) {
    if (value == FSizeGrip) return;
    FSizeGrip = value;
    Invalidate();
}

// The form must be the direct parent: a bar placed inside another container shows no grip.
bool TStatusBar::GripShown() {
    if (!FSizeGrip) return false;
    auto* form = dynamic_cast<TCustomForm*>(Parent());
    if (!form || form->WindowState() == wsMaximized) return false;
    return form->BorderStyle() == bsSizeable || form->BorderStyle() == bsSizeToolWin;
}

TRect TStatusBar::GripRect() {
    if (!GripShown()) return {};
    const TRect client = ClientRect();
    // The square fits below the top strip: a client height of 19 allows 17, so a scroll bar width
    // of 16 gives 16, while a height of 12 gives 10.
    const int side = std::min(client.Bottom - kPanelTop, GetSystemMetrics(SM_CXVSCROLL));
    return Rect(client.Right - side, client.Bottom - side, client.Right, client.Bottom);
}

TRect TStatusBar::SimpleRect() {
    const TRect client = ClientRect();
    const TRect grip = GripRect();
    return Rect(0, kPanelTop, IsRectEmpty(grip) ? client.Right : grip.Left, client.Bottom);
}

TRect TStatusBar::PanelRect(int index) {
    if (FSimplePanel || index < 0 || index >= FPanels->Count()) return {};
    // Summed in 64 bits, as many wide panels could overflow an int; ClampScreen then brings the
    // sum back into range.
    std::int64_t left = 0;
    for (int i = 0; i < index; ++i) left += FPanels->Items(i)->Width() + kPanelGap;
    const int x = ClampScreen(left);
    const TRect client = ClientRect();
    int right = x + FPanels->Items(index)->Width();
    if (index == FPanels->Count() - 1) {
        const TRect grip = GripRect();
        // The last panel stretches to the grip or the edge but keeps at least its own width. With
        // two panels of 50 it starts at 52: a grip starting at 284 gives a right edge of 284, and
        // a client width of 90 without a grip gives 102.
        right = std::max(right, IsRectEmpty(grip) ? client.Right : grip.Left);
    }
    return Rect(x, kPanelTop, right, client.Bottom);
}

void TStatusBar::DrawBeveledText(const TRect& rect, TStatusPanelBevel bevel, const std::string& text,
                                 TAlignment alignment) {
    TCanvas* canvas = Canvas();
    TRect r = rect;
    // BF_ADJUST shrinks r by the edge just drawn, so the text is laid out inside the bevel.
    if (bevel != pbNone) DrawEdge(canvas->Handle(), &r, bevel == pbLowered ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT | BF_ADJUST);
    if (text.empty()) return;
    InflateRect(r, -kTextMargin, 0);
    unsigned format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_EXPANDTABS;
    if (alignment == taCenter) format |= DT_CENTER;
    else if (alignment == taRightJustify) format |= DT_RIGHT;
    // A clear brush keeps the text from painting a background of its own; it is set back to solid
    // for the drawing that follows.
    canvas->Brush()->SetStyle(bsClear);
    DrawControlText(canvas, text, r, format, Enabled());
    canvas->Brush()->SetStyle(bsSolid);
}

void TStatusBar::DrawPanel(TStatusPanel* Panel, const TRect& Rect) {
    if (OnDrawPanel) OnDrawPanel(this, Panel, Rect);
}

void TStatusBar::DrawGrip(const TRect& rect) {
    // Three ridges across the corner, each a highlight line above two
    // shadow lines, as the classic grip.
    TCanvas* canvas = Canvas();
    canvas->Pen()->SetWidth(1);
    canvas->Pen()->SetStyle(psSolid);
    const int side = rect.Width();
    // s counts diagonals away from the corner in groups of four: one highlight, two shadow, one
    // left blank. A side of 13 gives highlights at 1, 5 and 9 and blanks at 4 and 8.
    for (int s = 1; s < side - 1; ++s) {
        const int m = s % 4;
        if (m == 0) continue;
        canvas->Pen()->SetColor(m == 1 ? clBtnHighlight : clBtnShadow);
        // The anti-diagonal at distance s from the bottom-right corner.
        canvas->MoveTo(rect.Right - 1, rect.Bottom - 1 - s);
        // LineTo leaves out its end point, so the target lies one step beyond the last pixel,
        // which falls on the bottom row.
        canvas->LineTo(rect.Right - 2 - s, rect.Bottom);
    }
}

void TStatusBar::Paint() {
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(ClientRect());
    canvas->SetFont(Font());
    if (FSimplePanel) {
        DrawBeveledText(SimpleRect(), pbLowered, FSimpleText, taLeftJustify);
    } else {
        for (int i = 0; i < FPanels->Count(); ++i) {
            TStatusPanel* panel = FPanels->Items(i);
            const TRect r = PanelRect(i);
            if (panel->Style() == psOwnerDraw) {
                // The empty text makes this draw the bevel alone.
                DrawBeveledText(r, panel->Bevel(), "", panel->Alignment());
                TRect inside = r;
                if (panel->Bevel() != pbNone) InflateRect(inside, -1, -1);
                // The clip keeps a handler from painting over the bevel or the neighbouring
                // panels, and the saved state undoes it afterwards.
                const int saved = SaveDC(canvas->Handle());
                IntersectClipRect(canvas->Handle(), inside.Left, inside.Top, inside.Right, inside.Bottom);
                DrawPanel(panel, inside);
                RestoreDC(canvas->Handle(), saved);
                // RestoreDC changes the selected objects behind the canvas's back, so the canvas
                // has to select its own again.
                canvas->Refresh();
            } else {
                DrawBeveledText(r, panel->Bevel(), panel->Text(), panel->Alignment());
            }
        }
    }
    // Drawn last, so it stays on top of a last panel wide enough to reach under it.
    const TRect grip = GripRect();
    if (!IsRectEmpty(grip)) DrawGrip(grip);
}

void TStatusBar::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == mbLeft && PtInRect(GripRect(), {X, Y})) {
        if (TCustomForm* form = GetParentForm(this)) {
            FSizing = true;
            FSizingStart = {form->Width(), form->Height()};
            // Kept in screen coordinates, because the bar itself moves as the form's bottom edge
            // does.
            FSizingMouse = ClientToScreen({X, Y});
        }
    }
    inherited::MouseDown(Button, Shift, X, Y);
}

void TStatusBar::MouseMove(TShiftState Shift, int X, int Y) {
    if (FSizing) {
        if (TCustomForm* form = GetParentForm(this)) {
            const TPoint now = ClientToScreen({X, Y});
            // Measured from the start of the drag, not from the previous move, so errors don't add
            // up. A 400 by 300 form whose mouse went 30 right and 10 up becomes 430 by 290.
            form->SetBounds(form->Left(), form->Top(), FSizingStart.cx + now.x - FSizingMouse.x,
                            FSizingStart.cy + now.y - FSizingMouse.y);
        }
    } else {
        SetCursor(PtInRect(GripRect(), {X, Y}) ? crSizeNWSE : crDefault);
    }
    inherited::MouseMove(Shift, X, Y);
}

void TStatusBar::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == mbLeft) FSizing = false;
    inherited::MouseUp(Button, Shift, X, Y);
}

void TStatusBar::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_SIZE:
            inherited::Dispatch(Message);
            Invalidate();  // the last panel and the grip follow the right edge
            return;
        // The drag can end without a button release; the form keeps the size it has reached.
        case CM_CANCELMODE:
            FSizing = false;
            inherited::Dispatch(Message);
            return;
        default: inherited::Dispatch(Message);
    }
}

// The defaults repeat what the constructor and the field initialisers set; change them together,
// or a value left out of a form file would load as something else.
TAMARIN_REGISTER_CLASS(TStatusBar) {
    published.promote("Align").Default(alBottom);
    published.promote("Color").Default(clBtnFace);
    published.promote("Font");
    published.add("Panels", &TStatusBar::Panels);
    published.promote("ParentColor").Default(false);
    published.promote({"ParentFont", "ParentShowHint", "PopupMenu", "ShowHint"});
    published.add("SimplePanel", &TStatusBar::SimplePanel, &TStatusBar::SetSimplePanel).Default(false);
    published.add("SimpleText", &TStatusBar::SimpleText, &TStatusBar::SetSimpleText);
    published.add("SizeGrip", &TStatusBar::SizeGrip, &TStatusBar::SetSizeGrip).Default(true);
    published.promote({"Visible", "OnClick", "OnDblClick"});
    published.event("OnDrawPanel", &TStatusBar::OnDrawPanel).Type("TDrawPanelEvent");
    published.promote({"OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize"});
}

}  // namespace tamarin
