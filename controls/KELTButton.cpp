/*
 * Draws a push button by hand and turns left presses and the space bar into clicks. Input changes
 * the pressed flag through SetPressed, which repaints at once, and Paint picks the border and the
 * shift of the contents from that flag. A mouse click ends in Click, while the space bar raises
 * OnClick itself on release. The enabled flag is checked at the push and again at the click,
 * because it can change between the two.
 */
#include "controls/KELTButton.h"

#include <cmath>

#include "host/gdi/Text.h"
#include "host/user/VirtualKeys.h"
#include "render/KELPrimitives.h"

namespace tamarin {

namespace {

constexpr unsigned SingleLineFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
constexpr unsigned WrappedFormat = DT_CENTER | DT_VCENTER | DT_WORDBREAK;

// Half of a pixel difference, rounded to the nearest integer with halves to
// the even neighbour.
int HalfRounded(int difference) { return int(std::lrint(difference * 0.5)); }

}  // namespace

TAMARIN_REGISTER_CLASS(TKELButton) {
    published.add("Caption", &TKELButton::Caption, &TKELButton::SetCaption).Type("TCaption");
    published.add("Bitmap", &TKELButton::Bitmap, &TKELButton::SetBitmap);
    published.add("Font3D", &TKELButton::Font3D, &TKELButton::SetFont3D);
    published.add("Enabled", &TKELButton::Enabled, &TKELButton::SetEnabled).Default(true);
    published.add("WordWrap", &TKELButton::WordWrap, &TKELButton::SetWordWrap).Default(false);
    published.add("Background", &TKELButton::Background, &TKELButton::SetBackground);
    published.promote({"Font", "ParentFont", "ShowHint", "ParentShowHint", "Visible", "PopupMenu",
                       "DragCursor", "DragMode", "TabOrder"});
    published.promote("TabStop").Default(true);
    published.add("About", &TKELButton::About);
    published.promote({"OnClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnStartDrag",
                       "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove",
                       "OnMouseUp", "OnEnter", "OnExit"});
}

TKELButton::TKELButton(TComponent* AOwner)
    : TKELCustomControl(AOwner),
      FBitmap(std::make_unique<TBitmap>()),
      FFont3D(std::make_unique<TKELFont3D>(this)),
      FTextFormat(SingleLineFormat) {
    SetBounds(Left(), Top(), 100, 30);
    SetTabStop(true);
    FControlStyle = {csCaptureMouse, csClickEvents, csSetCaption};
    // The glyph can be edited in place through Bitmap(), without SetBitmap; this handler makes
    // such a change show.
    FBitmap->OnChange = [this](TObject*) { Invalidate(); };
}

TKELButton::~TKELButton() {
    // Detached first, so a change notice from the glyph cannot call into a button that is being
    // taken apart.
    FBitmap->OnChange = nullptr;
    BeginDestroy();
}

void TKELButton::SetCaption(const std::string& Value) {
    if (Value != Text()) SetText(Value);
    Invalidate();
}

void TKELButton::SetBitmap(TBitmap* Value) {
    FBitmap->Assign(Value);  // nullptr empties it, itself leaves it
    Invalidate();
}

void TKELButton::SetFont3D(TKELFont3D* Value) {
    if (Value && Value != FFont3D.get()) FFont3D->Assign(Value);
    Invalidate();
}

void TKELButton::SetEnabled(bool Value) {
    FEnabled = Value;
    Invalidate();
}

void TKELButton::SetWordWrap(bool Value) {
    if (Value == FWordWrap) return;
    FWordWrap = Value;
    FTextFormat = Value ? WrappedFormat : SingleLineFormat;
    Invalidate();
}

void TKELButton::SetPressed(bool Value) {
    FPressed = Value;
    PaintAtOnce();
}

void TKELButton::Paint() {
    inherited::Paint();
    TCanvas* canvas = Canvas();
    TRect r = Rect(0, 0, Width(), Height());
    int shift = 0;
    // For a 100 x 30 button the two pressed frames leave r at (2, 2, 98, 28), and the offset moves
    // it to (4, 4, 100, 30).
    if (FPressed) {
        Frame3D(canvas, r, clBlack, clBtnShadow, 1);
        Frame3D(canvas, r, clBtnShadow, clBtnFace, 1);
        OffsetRect(&r, 2, 2);
        shift = 2;
    } else {
        Frame3D(canvas, r, clBtnHighlight, clBlack, 1);
        // Growing r back and moving it by -1 puts the second frame's top and left lines off the
        // canvas, so only its shadow shows, just inside the black line; at 100 x 30, r ends as (0,
        // 0, 98, 28).
        InflateRect(r, 1, 1);
        OffsetRect(&r, -1, -1);
        Frame3D(canvas, r, clBtnHighlight, clBtnShadow, 1);
    }

    const std::string caption = Caption();
    if (!FBitmap->Empty()) {
        const int gx = caption.empty() ? HalfRounded(Width() - FBitmap->Width()) + 1 : r.Left + 1;
        // With a height of 30, a 15-pixel glyph gives 7.5 and lands at 8, a 17-pixel one gives 6.5
        // and lands at 6.
        const int gy = shift + HalfRounded(Height() - FBitmap->Height());
        if (FEnabled)
            KELDrawTransparentBitmap(canvas, FBitmap.get(), gx, gy, TColor(FBitmap->Surface().At(0, 0) & 0xFFFFFF));
        else
            KELDrawDisabledBitmap(canvas, gx, gy, FBitmap.get());
        r.Left += FBitmap->Width() + 2;
    }
    if (!caption.empty()) {
        if (FEnabled)
            FFont3D->Write(Font(), canvas->Handle(), r, caption, FTextFormat);
        else
            KELDrawDisabledText(Font(), canvas, r, caption.c_str(), FTextFormat);
    }
}

void TKELButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    SetMouseCapture(true);
    inherited::MouseDown(Button, Shift, X, Y);
    if (Button == mbLeft && FEnabled && !FPressed) SetPressed(true);
}

void TKELButton::MouseMove(TShiftState Shift, int X, int Y) { inherited::MouseMove(Shift, X, Y); }

void TKELButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    SetMouseCapture(false);
    inherited::MouseUp(Button, Shift, X, Y);
    // Released outside, or another button let go: the press still clicks.
    if (FPressed) Click();
}

// A disabled button does not click: the release of a press it ignored
// would otherwise still raise OnClick.
void TKELButton::Click() {
    // The button pops up before the event, so the handler finds Pressed false, and a MouseUp that
    // comes after this click does not click a second time.
    if (FPressed) SetPressed(false);
    if (FEnabled) inherited::Click();
}

// A disabled button neither pushes nor clicks by the space bar; a push made
// before it was disabled still pops up, without a click.
void TKELButton::KeyDown(WORD& Key, TShiftState Shift) {
    // Key is passed by reference, so a key handler that sets it to 0 here stops the push below;
    // FPressed then filters the repeats of a held key.
    inherited::KeyDown(Key, Shift);
    if (Key == VK_SPACE && FEnabled && !FPressed) SetPressed(true);
}

void TKELButton::KeyUp(WORD& Key, TShiftState Shift) {
    if (Key == VK_SPACE && FPressed) {
        SetPressed(false);
        // Calls OnClick directly instead of Click, so an override of Click does not see the space
        // bar.
        if (FEnabled && OnClick) OnClick(this);
    }
    inherited::KeyUp(Key, Shift);
}

}  // namespace tamarin
