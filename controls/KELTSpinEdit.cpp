/*
 * Draws a two-part button from a bitmap strip and builds an integer edit around it. In the button
 * the mouse handlers move FState, Paint copies the look it selects, and MouseUp fires the clicks.
 * The edit keeps no number of its own: Value parses the text and SetValue writes it. Button
 * clicks, arrow keys and page keys meet in StepBy, which passes its result to SetValue and so
 * through CheckValue. While a form is loading, range checks wait for Loaded.
 */
#include "controls/KELTSpinEdit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/core/StrUtils.h"
#include "host/gdi/Gdi.h"
#include "host/gdi/Text.h"
#include "host/system/Sound.h"
#include "host/user/Frame.h"
#include "host/user/VirtualKeys.h"
#include "host/vcl/Forms.h"
#include "routines/KELTriangle.h"

namespace tamarin {

namespace {

// To the nearest integer, halves to the even neighbour.
int RoundEven(double v) { return int(std::lrint(v)); }

}  // namespace

// ---- spin button -------------------------------------------------------------

TKELCustomSpinButton::TKELCustomSpinButton(TComponent* AOwner)
    : TKELGraphicControl(AOwner), FGlyphs(std::make_unique<TBitmap>()) {
    SetBounds(Left(), Top(), 20, 20);
}

TKELCustomSpinButton::~TKELCustomSpinButton() { BeginDestroy(); }

void TKELCustomSpinButton::SetColor(TColor Value) {
    FColor = Value;
    BuildGlyphs();
    // ShowState is called rather than SetDown, which would return at once for an unchanged state
    // and leave the old colours on the screen.
    ShowState(FState);
}

void TKELCustomSpinButton::SetArrowColor(TColor Value) {
    FArrowColor = Value;
    BuildGlyphs();
    ShowState(FState);
}

void TKELCustomSpinButton::SetDown(TKELSpinButtonState s) {
    if (s == FState) return;
    FState = s;
    ShowState(s);
}

void TKELCustomSpinButton::ShowState(TKELSpinButtonState s) {
    FState = s;
    KELPaintAtOnce(this, static_cast<TControlCanvas*>(Canvas()), [this] { Paint(); });
}

// The diagonal at X lies at Height - X * Height / Width, and points below it belong to the bottom
// part. At 20 by 20 it is at 15 for X = 5, so (5, 5) is top and (5, 16) bottom; a point exactly on
// it, such as (10, 10), counts as top. A width of 0 is taken as 1 to avoid dividing by zero.
TKELSpinButtonState TKELCustomSpinButton::PartAt(int X, int Y) const {
    const double w = Width() > 0 ? Width() : 1;
    return double(Y) > Height() - double(X) * Height() / w ? sbBottomDown : sbTopDown;
}

void TKELCustomSpinButton::Dispatch(TMessage& Message) {
    inherited::Dispatch(Message);
    if (Message.Msg == CM_ENABLEDCHANGED) {
        FMouseDown = false;
        ShowState(Enabled() ? sbUp : sbDisabled);
    }
}

void TKELCustomSpinButton::DrawGlyph(TCanvas* c, TKELSpinButtonState s) const {
    const int w = Width(), h = Height();
    TPen* pen = c->Pen();
    c->Brush()->SetColor(FColor);
    c->Brush()->SetStyle(bsSolid);
    pen->SetColor(clWindowFrame);
    pen->SetStyle(psSolid);
    pen->SetWidth(1);
    c->Rectangle(0, 0, w, h);
    // LineTo leaves out its end point, so the line runs from outside to outside: at 20 by 20 it
    // covers the corner pixels (0, 19) and (19, 0).
    c->MoveTo(-1, h);
    c->LineTo(w, -1);

    // Top part: its top-left edge, and its diagonal edge unless pressed.
    pen->SetColor(s == sbTopDown ? clBtnShadow : clBtnHighlight);
    c->MoveTo(1, h - 4);
    c->LineTo(1, 1);
    c->LineTo(w - 3, 1);
    if (s != sbTopDown) {
        pen->SetColor(clBtnShadow);
        c->MoveTo(1, h - 3);
        c->LineTo(w - 2, 0);
    }
    // Bottom part: its bottom-right edge and its diagonal edge.
    pen->SetColor(s == sbBottomDown ? clBtnHighlight : clBtnShadow);
    c->MoveTo(2, h - 2);
    c->LineTo(w - 2, h - 2);
    c->LineTo(w - 2, 1);
    pen->SetColor(s == sbBottomDown ? clBtnShadow : clBtnHighlight);
    c->MoveTo(2, h - 2);
    c->LineTo(w - 1, 1);
    if (s == sbBottomDown) {
        pen->SetColor(clBtnShadow);
        c->MoveTo(3, h - 2);
        c->LineTo(w - 1, 2);
    }

    // A pressed part's arrow moves one pixel right and down.
    c->Brush()->SetStyle(bsClear);
    const bool enabled = s != sbDisabled;
    const int up = s == sbTopDown ? 2 : 1;
    KELGetTriangle(c, RoundEven(w * 0.25 - 2) + up, RoundEven(h * 0.25 - 2) + up, 3, FArrowColor, false, enabled);
    const int down = s == sbBottomDown ? 0 : 1;
    KELGetTriangle(c, RoundEven(w * 0.75 - 2) - down, RoundEven(h * 0.75 - 2) - down, 3, FArrowColor, true,
                   enabled);
}

// Each look sits at its state's number times the width, the offset Paint reads back: at width 20
// the strip is 80 wide and sbBottomDown takes 40 to 60. An empty size only resizes the strip, as
// there is nothing to draw.
void TKELCustomSpinButton::BuildGlyphs() {
    const int w = std::max(Width(), 0), h = std::max(Height(), 0);
    FGlyphs->SetSize(4 * w, h);
    if (w == 0 || h == 0) return;
    TBitmap look(w, h);
    for (TKELSpinButtonState s : {sbUp, sbTopDown, sbBottomDown, sbDisabled}) {
        DrawGlyph(look.Canvas(), s);
        FGlyphs->Canvas()->CopyRect({int(s) * w, 0, (int(s) + 1) * w, h}, look.Canvas(), {0, 0, w, h});
    }
}

void TKELCustomSpinButton::Paint() {
    if (!Enabled() && !Designing()) FMouseDown = false;
    const int w = Width(), h = Height();
    // A resize is noticed here, by comparing the strip with the present size, so no size handler
    // has to rebuild it.
    if (FGlyphs->Height() != h || FGlyphs->Width() / 4 != w) BuildGlyphs();
    const int s = int(FState);
    Canvas()->CopyRect({0, 0, w, h}, FGlyphs->Canvas(), {s * w, 0, (s + 1) * w, h});
}

void TKELCustomSpinButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    inherited::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft || !Enabled()) return;
    // FLastDown keeps the part the press began on, while FState can fall back to sbUp during a
    // drag; MouseMove compares against it.
    if (FState == sbUp) {
        FLastDown = sbUp;
        FState = PartAt(X, Y);
        if (FState != FLastDown) {
            FLastDown = FState;
            ShowState(FState);
        }
    }
    FMouseDown = true;
}

void TKELCustomSpinButton::MouseMove(TShiftState Shift, int X, int Y) {
    inherited::MouseMove(Shift, X, Y);
    if (!FMouseDown) return;
    TKELSpinButtonState next = sbUp;
    if (Inside(X, Y)) {
        const TKELSpinButtonState part = PartAt(X, Y);
        // Crossing the diagonal counts as leaving the part: after a press at (5, 5) in a 20 by 20
        // button, (15, 15) shows sbUp.
        next = FLastDown == part ? part : sbUp;
    }
    SetDown(next);
}

// Only the release of a tracked left press over the part it pressed clicks:
// a release elsewhere, or of another button, leaves the value alone.
void TKELCustomSpinButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // Taken before the inherited call and the reset below, since the state at the moment of
    // release decides which event fires.
    const TKELSpinButtonState released = FState;
    inherited::MouseUp(Button, Shift, X, Y);
    if (!FMouseDown || Button != mbLeft) return;
    FMouseDown = false;
    FLastDown = sbUp;
    if (FState != sbDisabled) SetDown(sbUp);
    // PartAt yields only the two pressed states, so a release while sbUp was showing never matches
    // and fires nothing.
    if (!Inside(X, Y) || PartAt(X, Y) != released) return;
    if (released == sbBottomDown && OnBottomClick) OnBottomClick(this);
    else if (released == sbTopDown && OnTopClick) OnTopClick(this);
}

TAMARIN_REGISTER_CLASS(TKELCustomSpinButton) {
    using B = TKELCustomSpinButton;
    published.offer("Color", &B::Color, &B::SetColor).Default(clBtnFace);
    published.offer("ArrowColor", &B::ArrowColor, &B::SetArrowColor).Default(clBlack);
    published.offerEvent("OnTopClick", &B::OnTopClick);
    published.offerEvent("OnBottomClick", &B::OnBottomClick);
}

TAMARIN_REGISTER_CLASS(TKELSpinButton) {
    published.add("About", &TKELSpinButton::About);
    published.promote({"Enabled", "ShowHint", "OnBottomClick", "OnTopClick", "Color", "ArrowColor"});
}

// ---- spin edit ---------------------------------------------------------------

TKELCustomSpinEdit::TKELCustomSpinEdit(TComponent* AOwner)
    : TCustomEdit(AOwner), FAbout(std::make_unique<TKELAbout>(this)) {
    // With csSetCaption a control takes its Name as its text, which would replace the number.
    FControlStyle.Exclude(csSetCaption);
    FButtonPanel = new TWinControl(this);
    FButtonPanel->SetParent(this);
    FButtonPanel->SetBounds(0, 0, Height(), Height());
    FButton = new TKELCustomSpinButton(this);
    FButton->SetParent(FButtonPanel);
    FButton->SetBounds(0, 0, Height(), Height());
    FButton->OnTopClick = [this](TObject* Sender) { UpClick(Sender); };
    FButton->OnBottomClick = [this](TObject* Sender) { DownClick(Sender); };
    SetText("0");
    LayoutButton();
}

TKELCustomSpinEdit::~TKELCustomSpinEdit() {
    // A descendant that began the destruction has freed the button with the
    // other owned components already.
    if (FButton && !Destroying()) {
        FButton->OnTopClick = nullptr;
        FButton->OnBottomClick = nullptr;
    }
    BeginDestroy();
}

void TKELCustomSpinEdit::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (Operation != opRemove) return;
    if (AComponent == FButton) FButton = nullptr;
    if (AComponent == FButtonPanel) FButtonPanel = nullptr;
}

int TKELCustomSpinEdit::Value() const {
    std::int32_t v = 0;
    return TryStrToInt(Text(), v) ? v : FMinValue;
}

void TKELCustomSpinEdit::SetValue(int NewValue) {
    // While reading, the range may not be complete yet: Loaded checks.
    const std::string text = IntToStr(Loading() ? NewValue : CheckValue(NewValue));
    if (text != Text()) SetText(text);
}

// std::clamp needs a lower bound that does not exceed the upper one, so a reversed range shrinks
// to its maximum: with 10..5 every value becomes 5. With 0..100, 150 becomes 100 and -3 becomes 0.
int TKELCustomSpinEdit::CheckValue(int NewValue) const {
    if (FMinValue == FMaxValue) return NewValue;
    return std::clamp(NewValue, std::min(FMinValue, FMaxValue), FMaxValue);
}

// The sum is formed in 64 bits and cut to the limits of int before the conversion: 2147483647 + 1
// stays 2147483647. The range comes last, so 95 + 10 in 0..100 gives 100. A text that is no number
// steps from MinValue.
void TKELCustomSpinEdit::StepBy(std::int64_t delta) {
    const std::int64_t next = std::int64_t(Value()) + delta;
    SetValue(int(std::clamp<std::int64_t>(next, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

// Index is 0 for the maximum, 1 for the minimum, 2 for LineSize, anything else for
// MultipleLineSize. Outside loading, a limit that would meet or pass the other is ignored, so
// order matters: to go from 0..100 to 200..300, set the maximum first. Equal limits, which switch
// the check off, can therefore come only from loading.
void TKELCustomSpinEdit::SetInteger(int Index, int NewValue) {
    if (Loading()) {
        switch (Index) {
            case 0: FMaxValue = NewValue; break;
            case 1: FMinValue = NewValue; break;
            case 2: FLineSize = NewValue; break;
            default: FMultipleLineSize = NewValue; break;
        }
        return;
    }
    switch (Index) {
        case 0:
            if (NewValue == FMaxValue || NewValue <= FMinValue) return;
            FMaxValue = NewValue;
            if (Value() > NewValue) SetValue(NewValue);
            break;
        case 1:
            if (NewValue == FMinValue || NewValue >= FMaxValue) return;
            FMinValue = NewValue;
            if (Value() < NewValue) SetValue(NewValue);
            break;
        case 2: FLineSize = NewValue; break;
        default: FMultipleLineSize = NewValue; break;
    }
}

// The range as read: a reversed one is turned round; then the value is put
// into it, and a text that is no number shows the value it reads as.
void TKELCustomSpinEdit::Loaded() {
    // Must run first: it ends the loading state, in which SetValue would skip the range check.
    inherited::Loaded();
    if (FMinValue > FMaxValue) std::swap(FMinValue, FMaxValue);
    SetValue(Value());
    LayoutButton();
}

void TKELCustomSpinEdit::UpClick(TObject*) {
    if (ReadOnly()) MessageBeep(0);
    else StepBy(FLineSize);
}

void TKELCustomSpinEdit::DownClick(TObject*) {
    // LineSize is widened before it is negated, as the negative of the lowest int does not fit in
    // an int.
    if (ReadOnly()) MessageBeep(0);
    else StepBy(-std::int64_t(FLineSize));
}

// Signs pass at any position, so "5-3" can be typed; it reads as MinValue until the edit is left.
// Ctrl+V arrives as 22 and passes even with CutandPaste off; Dispatch stops the paste message
// instead.
bool TKELCustomSpinEdit::IsValidChar(char32_t Key) {
    const bool valid = Key == U'+' || Key == U'-' || (Key >= U'0' && Key <= U'9') || Key < 32;
    if (!FCutandPaste && valid && (Key >= 32 || Key == 8)) return false;
    return valid;
}

// Up and Down go the button's way, with its beep when read-only; the page keys then do nothing,
// silently.
void TKELCustomSpinEdit::KeyDown(WORD& Key, TShiftState Shift) {
    switch (Key) {
        case VK_UP: UpClick(this); break;
        case VK_DOWN: DownClick(this); break;
        case VK_PRIOR:
            if (!ReadOnly()) StepBy(FMultipleLineSize);
            break;
        case VK_NEXT:
            if (!ReadOnly()) StepBy(-std::int64_t(FMultipleLineSize));
            break;
        default: break;
    }
    inherited::KeyDown(Key, Shift);
}

// Return and Escape reach the edit as characters (it asks for all keys) and
// go on to the form from here, Return without being typed.
void TKELCustomSpinEdit::KeyPress(char32_t& Key) {
    if (!IsValidChar(Key)) {
        Key = 0;
        MessageBeep(0);
    }
    if (Key == 0) return;
    inherited::KeyPress(Key);
    if (Key == 13 || Key == 27) {
        if (TCustomForm* form = GetParentForm(this)) form->Perform(CM_DIALOGKEY, WPARAM(Key), 0);
        // In a multiline edit a Return passed on could enter a line break.
        if (Key == 13) Key = 0;
    }
}

void TKELCustomSpinEdit::CreateParams(TCreateParams& Params) {
    inherited::CreateParams(Params);
    Params.Style |= DWORD(ES_MULTILINE) | DWORD(WS_CLIPCHILDREN);
}

void TKELCustomSpinEdit::CreateWnd() {
    inherited::CreateWnd();
    LayoutButton();
}

int TKELCustomSpinEdit::MinHeight() {
    HDC dc = GetDC(nullptr);
    const int system = FontHeightOn(dc, GetStockObject(SYSTEM_FONT));
    ReleaseDC(nullptr, dc);
    const int own = LineHeight();
    return own + std::min(system, own) / 4 + 4 * GetSystemMetrics(SM_CYBORDER);
}

// The border is drawn inside the client area here, so the button stands
// inside it: a square as high as the area within the border.
void TKELCustomSpinEdit::LayoutButton() {
    if (!FButtonPanel || !FButton || Destroying()) return;
    const int needed = MinHeight();
    // Growing may bring WM_SIZE and with it this method again; the nested call then finds the
    // height sufficient and does not grow it further.
    if (!AutoSize() && needed > Height()) SetHeight(needed);
    const int border = BorderStyle() == bsSingle ? (Ctl3D() ? 2 : 1) : 0;
    const int side = std::max(0, Height() - 2 * border);
    // For a 121 by 21 edit with a 3D border, border is 2 and side 17, so the panel stands at left
    // 102, top 2.
    FButtonPanel->SetBounds(std::max(0, Width() - border - side), border, side, side);
    FButton->SetBounds(0, 0, side, side);
    LayoutChanged();
}

// Text stops two pixels before the button.
TSize TKELCustomSpinEdit::ReservedSpace() { return {FButtonPanel ? FButtonPanel->Width() + 1 : 0, 0}; }

void TKELCustomSpinEdit::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_CUT:
        case WM_PASTE:
            if (!FCutandPaste || ReadOnly()) return;
            break;
        case WM_SIZE:
        case CM_CTL3DCHANGED:
        case CM_FONTCHANGED:
            inherited::Dispatch(Message);
            LayoutButton();
            return;
        case CM_ENABLEDCHANGED:
            inherited::Dispatch(Message);
            if (FButton) FButton->SetEnabled(Enabled());
            return;
        case CM_EXIT: {
            inherited::Dispatch(Message);
            std::int32_t shown = 0;
            // A valid number in range keeps its spelling, so "007" stays; in 0..100, "150" becomes
            // "100" and an empty text "0".
            if (!TryStrToInt(Text(), shown) || CheckValue(shown) != shown) SetValue(Value());
            return;
        }
        default: break;
    }
    inherited::Dispatch(Message);
}

void TKELCustomSpinEdit::DefaultHandler(TMessage& Message) {
    inherited::DefaultHandler(Message);
    // Windows asks for this code before it handles dialog keys; without the flag Return and Escape
    // could be taken there and never reach KeyPress.
    if (Message.Msg == WM_GETDLGCODE) Message.Result |= DLGC_WANTALLKEYS;
}

TAMARIN_REGISTER_CLASS(TKELCustomSpinEdit) {
    using E = TKELCustomSpinEdit;
    published.promote({"AutoSelect", "AutoSize"});
    published.promote("Color").Default(clWindow);
    published.promote("Ctl3D");
    published.add("ButtonColor", &E::ButtonColor, &E::SetButtonColor).Default(clBtnFace);
    published.add("ArrowColor", &E::ArrowColor, &E::SetArrowColor).Default(clBlack);
    published.promote({"DragCursor", "DragMode"});
    published.add("CutandPaste", &E::CutandPaste, &E::SetCutandPaste).Default(true);
    published.promote({"Enabled", "Font", "ImeMode", "ImeName"});
    published.add("LineSize", &E::LineSize, &E::SetLineSize).Default(1);
    published.promote("MaxLength");
    published.add("MaxValue", &E::MaxValue, &E::SetMaxValue).Default(100);
    published.add("MinValue", &E::MinValue, &E::SetMinValue).Default(0);
    published.add("MultipleLineSize", &E::MultipleLineSize, &E::SetMultipleLineSize).Default(10);
    published.promote({"ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "Readonly",
                       "ShowHint", "TabOrder", "TabStop"});
    published.add("Value", &E::Value, &E::SetValue).Default(0);
    published.promote({"Visible", "OnChange", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag",
                       "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove",
                       "OnMouseUp"});
}

TAMARIN_REGISTER_CLASS(TKELSpinEdit) { published.add("About", &TKELSpinEdit::About); }

}  // namespace tamarin
