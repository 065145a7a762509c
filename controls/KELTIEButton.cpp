/*
 * Implements a button that draws a frame while it is hot, pressed or down, with a glyph, a caption
 * and an optional drop-down menu. Dispatch turns mouse and accelerator messages into changes of
 * three flags, FMouseInside, FPressed and FDown, and each handler invalidates the button so that
 * Paint and DrawBorders derive the look from them afresh. Buttons with the same parent and the
 * same nonzero group index act as a radio group, found by walking the parent's controls. Clicks,
 * menus and pumped messages can destroy the button, so such calls are followed by a look at a
 * shared copy of FAlive before any member is touched.
 */
#include "controls/KELTIEButton.h"

#include <cmath>

#include "host/gdi/Text.h"
#include "host/user/Input.h"
#include "host/vcl/Application.h"
#include "host/vcl/ControlText.h"
#include "render/KELPrimitives.h"

namespace tamarin {

namespace {

// DT_VCENTER works only together with DT_SINGLELINE, so the two must stay paired. A caption too
// wide for its rectangle ends in an ellipsis.
constexpr unsigned CaptionFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;

// Half of a pixel count, rounded to the nearest integer with halves to the
// even neighbour.
int RoundedHalf(int value) { return int(std::lrint(value * 0.5)); }

// Reads pixel (0, 0), so the bitmap must not be empty. The mask drops the top byte, so that
// colours compare by red, green and blue alone.
COLORREF CornerColour(const TBitmap& bitmap) { return bitmap.Surface().At(0, 0) & 0xFFFFFF; }

}  // namespace

// The limits apply to the sum of red, green and blue, 0 to 765, and CreateGrayscaleBitmap tests
// them from the highest down, so they must stay in falling order. A grey of (80, 80, 80) sums to
// 240: sLight makes it white (over 205), sDark the shadow colour (over 175 but not 274), and the
// default set the highlight colour (over 231 but not 553).
TKELShadingThresholds KELShadingThresholds(TKELShading Shading) {
    switch (Shading) {
        case sLight: return {205, 127, 68};
        case sDark: return {335, 274, 175};
        default: return {553, 231, 57};
    }
}

TAMARIN_REGISTER_CLASS(TKELIEButton) {
    published.add("AllowAllUp", &TKELIEButton::AllowAllUp, &TKELIEButton::SetAllowAllUp).Default(false);
    published.add("Bitmap", &TKELIEButton::Bitmap, &TKELIEButton::SetBitmap);
    // No declared default: its initial value depends on where the button
    // is made, so it is always written.
    published.add("DesignTimeFrame", &TKELIEButton::DesignTimeFrame, &TKELIEButton::SetDesignTimeFrame);
    // Stands ahead of Down: SetDown drops its value while the group index is 0, so a Down applied
    // before the GroupIndex would be lost.
    published.add("GroupIndex", &TKELIEButton::GroupIndex, &TKELIEButton::SetGroupIndex).Default(0);
    published.add("Down", &TKELIEButton::Down, &TKELIEButton::SetDown).Default(false);
    published.add("DropDownMenu", &TKELIEButton::DropDownMenu, &TKELIEButton::SetDropDownMenu);
    published.add("Enabled", &TKELIEButton::Enabled, &TKELIEButton::SetEnabled).Default(true);
    published.add("Layout", &TKELIEButton::Layout, &TKELIEButton::SetLayout).Default(pTop);
    published.add("Options", &TKELIEButton::Options, &TKELIEButton::SetOptions);
    published.add("BevelLooks", &TKELIEButton::BevelLooks, &TKELIEButton::SetBevelLooks);
    published.add("ShadingType", &TKELIEButton::ShadingType, &TKELIEButton::SetShadingType).Default(sMedium);
    published.add("Font3D", &TKELIEButton::Font3D, &TKELIEButton::SetFont3D);
    published.add("Caption", &TKELIEButton::Caption, &TKELIEButton::SetCaption).Type("TCaption");
    published.promote({"Font", "ParentFont", "ParentShowHint", "ShowHint", "Visible"});
    published.add("About", &TKELIEButton::About);
    published.promote("OnClick");
}

TKELIEButton::TKELIEButton(TComponent* AOwner)
    : TKELGraphicControl(AOwner), FBitmap(std::make_unique<TBitmap>()), FFont3D(std::make_unique<TKELFont3D>(this)) {
    FDesignTimeFrame = Designing() || (AOwner && AOwner->Designing());
    FControlStyle = {csCaptureMouse, csClickEvents, csSetCaption};
    SetBounds(Left(), Top(), 80, 21);
    // Also told when a form file fills the glyph in place.
    FBitmap->OnChange = [this](TObject*) { Invalidate(); };
}

TKELIEButton::~TKELIEButton() {
    *FAlive = false;
    // The handler captures this, so it is unhooked before the bitmap is torn down with the other
    // members.
    FBitmap->OnChange = nullptr;
    BeginDestroy();
}

// ---- properties ------------------------------------------------------------

template <class F>
void TKELIEButton::ForEachGroupMember(F Action) {
    // Visits the other buttons of this class on the same parent with an equal group index, never
    // this one. Index 0 is not filtered here, so callers must rule it out first or they would
    // reach all ungrouped buttons.
    TWinControl* parent = Parent();
    if (!parent) return;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        auto* other = dynamic_cast<TKELIEButton*>(parent->Controls(i));
        if (other && other != this && other->FGroupIndex == FGroupIndex) Action(*other);
    }
}

void TKELIEButton::SetAllowAllUp(bool Value) {
    FAllowAllUp = Value;
    // Writes the field directly: calling the setter on the others would make them call back here
    // without end.
    if (FGroupIndex != 0) ForEachGroupMember([Value](TKELIEButton& other) { other.FAllowAllUp = Value; });
}

void TKELIEButton::SetBitmap(TBitmap* Value) {
    // Assigning the button's own bitmap skips the copy and only repaints.
    if (Value != FBitmap.get()) {
        FBitmap->Assign(Value);
        if (!FBitmap->Empty()) FBitmap->Dormant();
    }
    Invalidate();
}

void TKELIEButton::SetDesignTimeFrame(bool Value) {
    FDesignTimeFrame = Value;
    Invalidate();
}

void TKELIEButton::SetGroupIndex(int Value) {
    FGroupIndex = Value;
    // A button outside a group cannot stay down. The field is cleared directly because SetDown
    // ignores calls once the index is 0.
    if (Value == 0 && FDown) {
        FDown = false;
        Invalidate();
    }
}

void TKELIEButton::SetDown(bool Value) {
    if (FGroupIndex == 0) return;
    FDown = Value;
    Invalidate();
    // Pressing one button releases the rest of its group. The nested SetDown(false) does not reach
    // this loop, so the recursion ends after one level.
    if (Value)
        ForEachGroupMember([](TKELIEButton& other) {
            if (other.FDown) other.SetDown(false);
        });
}

void TKELIEButton::SetDropDownMenu(TPopupMenu* Value) {
    if (Value != FDropDownMenu) {
        // The button does not own the menu. The free notification follows the pointer, so that
        // Notification can clear it when the menu is destroyed.
        if (FDropDownMenu) FDropDownMenu->RemoveFreeNotification(this);
        FDropDownMenu = Value;
        if (Value) Value->FreeNotification(this);
    }
    Invalidate();
}

void TKELIEButton::SetEnabled(bool Value) {
    FEnabled = Value;
    // Enabling and disabling both drop the hot and pressed state; a grouped button that is down
    // stays down.
    GetLost();
}

void TKELIEButton::SetLayout(TKELPosition Value) {
    FLayout = Value;
    Invalidate();
}

void TKELIEButton::SetOptions(TKELButtonOptions Value) {
    FOptions = Value;
    Invalidate();
}

void TKELIEButton::SetBevelLooks(TKELButtonKind Value) {
    if (Value == FBevelLooks) return;
    FBevelLooks = Value;
    Invalidate();
}

void TKELIEButton::SetShadingType(TKELShading Value) {
    FShadingType = Value;
    Invalidate();
}

void TKELIEButton::SetFont3D(TKELFont3D* Value) {
    // Copies the settings into the button's own painter; null or that same painter changes
    // nothing.
    if (Value && Value != FFont3D.get()) FFont3D->Assign(Value);
    Invalidate();
}

void TKELIEButton::SetCaption(const std::string& Value) {
    if (Value != Text()) SetText(Value);
    Invalidate();
}

void TKELIEButton::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent && AComponent == FDropDownMenu) SetDropDownMenu(nullptr);
}

void TKELIEButton::GetLost() {
    if (FGroupIndex == 0) FDown = false;
    FPressed = false;
    FMouseInside = false;
    Invalidate();
}

// ---- input -----------------------------------------------------------------

void TKELIEButton::Dispatch(TMessage& Message) {
    // These replace the control's own handling entirely: no OnMouseDown,
    // OnMouseUp or OnMouseMove, no click logic and no context menu.
    switch (Message.Msg) {
        case WM_LBUTTONDOWN: LeftButtonDown(); return;
        case WM_LBUTTONUP: LeftButtonUp(); return;
        case WM_MOUSEMOVE: MouseMoved(MsgX(Message), MsgY(Message)); return;
        case WM_RBUTTONUP: Message.Result = 0; return;
        case CM_DIALOGCHAR:
            // Message belongs to the sender, so it may be answered after the
            // button has gone.
            if (IsAccel(unsigned(Message.WParam), Caption()) && FEnabled && Visible()) {
                // May destroy the button, so no member may be used after this call.
                AcceleratorPressed();
                Message.Result = 1;
            }
            return;
        default: inherited::Dispatch(Message);
    }
}

// Holding the capture from the first move on is what tells the button that
// the pointer left it; while the left button is held the capture stays.
void TKELIEButton::MouseMoved(int X, int Y) {
    if (!MouseCapture()) SetMouseCapture(true);
    // Without the capture the button would not learn that the pointer left, so it does not turn
    // hot at all.
    if (!MouseCapture()) return;
    const bool inside = X >= 0 && Y >= 0 && X <= Width() && Y <= Height();
    if (!inside) {
        // Leaving during a press clears only the hot flag. FPressed and the capture remain, so
        // coming back restores the pressed look, while a release outside neither toggles nor
        // clicks.
        if (FMouseInside) {
            FMouseInside = false;
            if (!FDown && FEnabled) Invalidate();
        }
        // Also when the hot state went another way (GetLost): a capture kept
        // outside the button would take the whole form's mouse input.
        if (!FPressed) SetMouseCapture(false);
    } else if (!FMouseInside) {
        FMouseInside = true;
        if (!FDown && FEnabled) Invalidate();
    }
}

bool TKELIEButton::LeftButtonDown() {
    // The result tells whether the button still exists, not whether it was pressed, hence true for
    // an ignored press.
    if (!FEnabled || !Visible()) return true;
    FPressed = true;
    FMouseInside = true;
    Invalidate();
    if (TPopupMenu* menu = FDropDownMenu) {
        const TPoint at = ClientToScreen({0, Height()});
        // A local copy keeps the flag readable after the destructor has set it to false and the
        // member is gone.
        std::shared_ptr<bool> alive = FAlive;
        menu->Popup(at.x, at.y);
        if (!*alive) return false;
        // With FPressed cleared, a button release arriving after the menu finds nothing to do in
        // LeftButtonUp.
        FPressed = false;
        FMouseInside = false;
        Invalidate();
    }
    return true;
}

bool TKELIEButton::LeftButtonUp() {
    if (!FEnabled || !Visible() || !FPressed) return true;
    FPressed = false;
    if (FMouseInside && FGroupIndex != 0) {
        // In a group, a button that is already down comes up again only when FAllowAllUp is set;
        // otherwise the release leaves it down.
        if (FDown) {
            if (FAllowAllUp) SetDown(false);
        } else {
            SetDown(true);
        }
    }
    SetMouseCapture(false);
    if (FMouseInside) {
        FMouseInside = false;
        Invalidate();
        // A button with a menu has shown it on the press, so the release raises no click.
        if (!FDropDownMenu) {
            std::shared_ptr<bool> alive = FAlive;
            Click();
            return *alive;
        }
    }
    return true;
}

bool TKELIEButton::ProcessMessagesSurvived() {
    std::shared_ptr<bool> alive = FAlive;
    Application->ProcessMessages();
    return *alive;
}

void TKELIEButton::AcceleratorPressed() {
    // Plays the hot, pressed and released states in turn, pumping messages after each so that it
    // can be painted. Every step can destroy the button, and the sequence stops as soon as one
    // reports that.
    FMouseInside = true;
    FPressed = false;
    Invalidate();
    if (!ProcessMessagesSurvived()) return;
    if (!LeftButtonDown() || !ProcessMessagesSurvived()) return;
    if (!LeftButtonUp() || !ProcessMessagesSurvived()) return;
    // Hot afterwards only when the pointer is over the button, measured in
    // the coordinates its Left and Top are given in: its parent's.
    TPoint cursor{0, 0};
    GetCursorPos(&cursor);
    const TPoint p = Parent() ? Parent()->ScreenToClient(cursor) : cursor;
    // The comparisons are strict: with Left 10 and Width 80, x counts from 11 to 89.
    if (!(Top() < p.y && p.y < Top() + Height() && Left() < p.x && p.x < Left() + Width())) {
        FMouseInside = false;
        Invalidate();
    }
}

// ---- painting --------------------------------------------------------------

void TKELIEButton::CreateGrayscaleBitmap(TBitmap* Destination, TBitmap* Source) const {
    // Starts from a full copy, so pixels in the corner colour keep their value and Paint can use
    // the copy's own corner as its transparent colour.
    Destination->Assign(Source);
    if (!Source->Empty()) {
        const TSurface& from = Source->Surface();
        TSurface& to = Destination->MutableSurface();
        const COLORREF transparent = CornerColour(*Source);
        const TKELShadingThresholds t = KELShadingThresholds(FShadingType);
        // System colours are resolved to real RGB values, since they are written straight into
        // pixels.
        const COLORREF white = 0xFFFFFF, highlight = ColorToRGB(clBtnHighlight), shadow = ColorToRGB(clBtnShadow);
        for (int y = 0; y < from.Height; ++y)
            for (int x = 0; x < from.Width; ++x) {
                const COLORREF c = from.At(x, y) & 0xFFFFFF;
                if (c == transparent) continue;
                const int sum = int(GetRValue(c)) + int(GetGValue(c)) + int(GetBValue(c));
                to.At(x, y) = sum > t.White ? white : sum > t.Highlight ? highlight : sum > t.Shadow ? shadow : 0;
            }
    }
    if (!Source->Empty()) Source->Dormant();
    if (!Destination->Empty()) Destination->Dormant();
}

void TKELIEButton::DrawPopupMark(int X, int Y) {
    TCanvas* c = Canvas();
    const TColor colour = c->Font()->Color();
    // Rows of 7, 5, 3 and 1 pixels form a triangle pointing down. For X = 69 they span 69 to 75,
    // 70 to 74, 71 to 73, and 72.
    for (int row = 0; row < 4; ++row)
        for (int x = X + row; x <= X + 6 - row; ++x) c->SetPixels(x, Y - 1 + row, colour);
}

void TKELIEButton::DrawCaption(TCanvas* Canvas, const TRect& Rect) {
    const std::string caption = Caption();
    // The enabled text takes the canvas font, which Paint must have set before; the disabled text
    // takes the control's font.
    if (FEnabled)
        FFont3D->Write(Canvas->Font(), Canvas->Handle(), Rect, caption, CaptionFormat);
    else
        KELDrawDisabledText(Font(), Canvas, Rect, caption.c_str(), CaptionFormat);
}

void TKELIEButton::Paint() {
    const int w = Width(), h = Height();
    TCanvas* c = Canvas();
    std::unique_ptr<TBitmap> grey;
    if (!FBitmap->Empty()) {
        grey = std::make_unique<TBitmap>();
        CreateGrayscaleBitmap(grey.get(), FBitmap.get());
    }
    // A clear brush keeps the design-time rectangle an outline instead of a filled box.
    c->Brush()->SetStyle(bsClear);
    c->Pen()->SetWidth(1);
    c->Pen()->SetColor(clBlack);
    if (Designing() && FDesignTimeFrame) c->Rectangle(0, 0, w, h);
    // Must precede DrawPopupMark, which takes its colour from the canvas font.
    c->SetFont(Font());

    int pm = 0;
    if (FOptions.Contains(opMenuArrow) && FDropDownMenu) {
        DrawPopupMark(w - 11, RoundedHalf(h) - 2);
        // Room for the arrow: on a button 80 wide the caption's right edge moves from 76 to 69,
        // where the arrow begins.
        pm = 7;
    }

    const std::string caption = Caption();
    if (!FBitmap->Empty() && !FOptions.Contains(opTextonly)) {
        const int bw = FBitmap->Width(), bh = FBitmap->Height();
        const bool glyphOnly = caption.empty() || FOptions.Contains(opBitmapOnly);
        int gx = 0, gy = 0;
        if (FLayout == pTop || FLayout == pBottom) {
            gx = RoundedHalf(w) - RoundedHalf(bw);
            if (glyphOnly) {
                gy = RoundedHalf(h) - RoundedHalf(bh);
            } else if (FLayout == pTop) {
                // A press moves the glyph down one pixel; the caption beside it stays put.
                gy = FPressed ? 7 : 6;
                DrawCaption(c, Rect(4, bh + 6, w - 4 - pm, h - 4));
            } else {
                gy = FPressed ? h - 7 - bh : h - 8 - bh;
                DrawCaption(c, Rect(4, 4, w - 4 - pm, h - 8 - bh));
            }
        } else {
            gy = RoundedHalf(h) - RoundedHalf(bh) + (FPressed ? 1 : 0);
            if (glyphOnly) {
                gx = RoundedHalf(w) - RoundedHalf(bw);
            } else if (FLayout == pLeft) {
                gx = 6;
                DrawCaption(c, Rect(bw + 6, 4, w - 4 - pm, h - 4));
            } else {
                // With width 80, a glyph 16 wide and the arrow shown, the glyph starts at 80 - 6 -
                // 16 - 7 = 51, which is also where the caption's rectangle ends.
                gx = w - 6 - bw - pm;
                DrawCaption(c, Rect(4, 4, w - 6 - bw - pm, h - 4));
            }
        }
        // The disabled look wins over opMonoDisplay, which shows the grey copy until the pointer
        // makes the button hot.
        if (!FEnabled)
            KELDrawDisabledBitmap(c, gx, gy, FBitmap.get());
        else if (FOptions.Contains(opMonoDisplay) && !FMouseInside)
            KELDrawTransparentBitmap(c, grey.get(), gx, gy, TColor(CornerColour(*grey)));
        else
            KELDrawTransparentBitmap(c, FBitmap.get(), gx, gy, TColor(CornerColour(*FBitmap)));
    } else {
        const int d = (FPressed && FMouseInside) || FDown ? 1 : 0;
        DrawCaption(c, Rect(4, 4 + d, w - 4, h - 4 + d));
    }
    // Comes last so that the frame lies over glyph and caption.
    DrawBorders(c);
}

void TKELIEButton::DrawBorders(TCanvas* Canvas) {
    if (!FEnabled) return;
    const int w = Width(), h = Height();
    auto frame = [Canvas](TRect r, TColor top, TColor bottom) { Frame3D(Canvas, r, top, bottom, 1); };
    if (FMouseInside && !FPressed) {
        switch (FBevelLooks) {
            case bkDeep:
                // The sunken version below passes the same colours with the first three and last
                // three exchanged.
                KELCreateDeepOutLine(Canvas, w, h, clSilver, clWhite, clBtnHighlight, clBlack, clGray, clBtnShadow);
                break;
            case bkNormal:
                frame(Rect(0, 0, w - 1, h - 1), clBtnHighlight, clBlack);
                frame(Rect(0, 0, w - 2, h - 2), clBtnHighlight, clBtnShadow);
                break;
            default: frame(Rect(0, 0, w - 1, h - 1), clBtnHighlight, clBtnShadow); break;
        }
    }
    // Not an else branch: a button that is down and hot passes both tests, and the sunken frame
    // must be painted second to cover the raised one.
    if ((FPressed && FMouseInside) || FDown) {
        switch (FBevelLooks) {
            case bkDeep:
                KELCreateDeepOutLine(Canvas, w, h, clBlack, clGray, clBtnShadow, clSilver, clWhite, clBtnHighlight);
                break;
            case bkNormal:
                frame(Rect(0, 0, w - 1, h - 1), clBlack, clBtnHighlight);
                frame(Rect(1, 1, w - 1, h - 1), clBtnShadow, clBtnHighlight);
                break;
            default: frame(Rect(0, 0, w - 1, h - 1), clBtnShadow, clBtnHighlight); break;
        }
    }
}

}  // namespace tamarin
