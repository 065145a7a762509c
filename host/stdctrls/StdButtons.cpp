/*
 * Implements push buttons, check boxes, radio buttons and a framed radio group, all drawn by their
 * own Paint code. The mouse and key handlers of the common base feed one press state through
 * SetPressState and call Activate when a press is completed on the control. Check boxes and radio
 * buttons raise Click from their state setters, so a change made by the program clicks as well,
 * except while loading. The radio group keeps one child radio button for each line of its string
 * list and uses FUpdating to ignore the clicks that its own changes cause.
 */
#include "host/stdctrls/StdButtons.h"

#include <algorithm>

#include "host/core/Exceptions.h"
#include "host/gdi/Gdi.h"
#include "host/gdi/Text.h"
#include "host/gdi/TextLayout.h"
#include "host/user/Input.h"
#include "host/vcl/ControlText.h"

namespace tamarin {

// ---- shared drawing --------------------------------------------------------

void DrawButtonText(TCanvas* canvas, const std::string& text, TRect& r, unsigned format, bool enabled) {
    // The text is drawn over whatever the caller has painted. The brush stays clear on return, so
    // callers that fill afterwards must set it to solid again.
    canvas->Brush()->SetStyle(bsClear);
    // Measuring only changes r to the text's extent; it returns before a colour is touched.
    if (format & DT_CALCRECT) {
        canvas->TextRect(r, text, format);
        return;
    }
    if (enabled) {
        canvas->Font()->SetColor(clBtnText);
        canvas->TextRect(r, text, format);
        return;
    }
    // Disabled text looks engraved: a highlight copy one pixel down and right, then the shadow
    // copy over it. In the other order the highlight would cover the shadow.
    TRect lower = r;
    OffsetRect(&lower, 1, 1);
    canvas->Font()->SetColor(clBtnHighlight);
    canvas->TextRect(lower, text, format);
    canvas->Font()->SetColor(clBtnShadow);
    canvas->TextRect(r, text, format);
}

// The height of one line, taken from a digit so that it doesn't depend on a caption, which may be
// empty.
int FontTextHeight(TFont* font) { return MeasureText(font, "0").cy; }

// ---- TButtonControl --------------------------------------------------------

TButtonControl::TButtonControl(TComponent* AOwner) : TCustomControl(AOwner) {
    // The click comes from Activate, not from TControl's own click rule.
    FControlStyle.Exclude(csClickEvents);
    // With the mouse captured, moves and the release arrive even outside the button, which
    // MouseMove and MouseUp rely on.
    FControlStyle.Include(csCaptureMouse);
    FControlStyle.Include(csSetCaption);
    FControlStyle.Include(csDoubleClicks);
    SetTabStop(true);
}

// The handlers change the three flags through here. It compares Pressed() before and after, so a
// move that doesn't change the look causes no repaint.
void TButtonControl::SetPressState(bool mouseDown, bool inside, bool spaceDown) {
    const bool was = Pressed();
    FMouseDown = mouseDown;
    FMouseInside = inside;
    FSpaceDown = spaceDown;
    if (was != Pressed()) Invalidate();
}

void TButtonControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == mbLeft && Enabled()) {
        // The focus moves before the button goes down, so the exit handling of the control that
        // had it runs first.
        if (CanFocus() && !Focused()) SetFocus();
        SetPressState(true, true, FSpaceDown);
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TButtonControl::MouseMove(TShiftState Shift, int X, int Y) {
    // FMouseDown stays set while the mouse is outside; just the inside flag follows it, so the
    // button comes up when the mouse leaves and goes down again when it returns.
    if (FMouseDown) SetPressState(true, PtInRect(&static_cast<const TRect&>(ClientRect()), {X, Y}) != 0, FSpaceDown);
    TCustomControl::MouseMove(Shift, X, Y);
}

void TButtonControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == mbLeft && FMouseDown) {
        const TRect client = ClientRect();
        const bool inside = PtInRect(&client, {X, Y}) != 0;
        // The press is cleared before Activate, so a click handler that runs for long, such as one
        // showing a dialog, finds the button already up.
        SetPressState(false, false, FSpaceDown);
        // A push button's click comes before its OnMouseUp, as the classic
        // button notifies its parent while it handles the release.
        if (inside && Enabled()) Activate();
    }
    TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TButtonControl::KeyDown(WORD& Key, TShiftState Shift) {
    // The inherited call comes first, so an OnKeyDown handler that changes Key to 0 keeps the
    // space from pressing the button.
    TCustomControl::KeyDown(Key, Shift);
    // Space with a shift key held, or during a mouse press, is left alone, so two presses don't
    // overlap from this side.
    if (Key == VK_SPACE && Shift.Empty() && !FMouseDown) {
        SetPressState(false, false, true);
        Key = 0;
    }
}

void TButtonControl::KeyUp(WORD& Key, TShiftState Shift) {
    TCustomControl::KeyUp(Key, Shift);
    // FSpaceDown requires that the key went down here: a space pressed in another control and
    // released in this one doesn't click.
    if (Key == VK_SPACE && FSpaceDown) {
        SetPressState(FMouseDown, FMouseInside, false);
        Key = 0;
        if (Enabled()) Activate();
    }
}

void TButtonControl::DoEnter() {
    Invalidate();
    TCustomControl::DoEnter();
}

void TButtonControl::DoExit() {
    // Leaving with space held drops that press, because the key's release will go to another
    // control. The mouse flags are passed on unchanged.
    SetPressState(FMouseDown, FMouseInside, false);
    Invalidate();
    TCustomControl::DoExit();
}

void TButtonControl::DrawCaption(TRect& r, unsigned format) {
    // Set anew for each caption, as DrawButtonText recolours the canvas font.
    Canvas()->SetFont(Font());
    DrawButtonText(Canvas(), Caption(), r, format, Enabled());
}

void TButtonControl::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case CM_TEXTCHANGED:
            Invalidate();
            TCustomControl::Dispatch(Message);
            return;
        case CM_ENABLEDCHANGED:
            // Disabling cancels both kinds of press, so a release that comes later doesn't click.
            if (!Enabled()) SetPressState(false, false, false);
            TCustomControl::Dispatch(Message);
            return;
        case CM_CANCELMODE:
            // Gives up the mouse press without a click; a held space bar still counts.
            SetPressState(false, false, FSpaceDown);
            TCustomControl::Dispatch(Message);
            return;
        case CM_DIALOGCHAR:
            // A caption of "&Save" answers to S. CanFocus keeps a hidden or disabled button from
            // reacting, and the result of 1 reports the character as used.
            if (IsAccel(unsigned(Message.WParam), Caption()) && CanFocus()) {
                AcceleratorPressed();
                Message.Result = 1;
                return;
            }
            TCustomControl::Dispatch(Message);
            return;
        default: TCustomControl::Dispatch(Message);
    }
}

// A check box or radio button takes the focus first, as a click would give it.
void TBoxButton::AcceleratorPressed() {
    // Setting the focus can fail, or a handler can move it elsewhere, so the button acts only if
    // it really holds the focus.
    SetFocus();
    if (Focused()) Activate();
}

// ---- TButton ---------------------------------------------------------------

TButton::TButton(TComponent* AOwner) : TButtonControl(AOwner) { SetBounds(0, 0, 75, 25); }

void TButton::SetDefault(bool value) {
    if (value == FDefault) return;
    FDefault = value;
    Invalidate();
}

// Decides who shows the black frame and takes Enter. A focused push button is active itself; the
// default button is active unless another TButton on the same form has the focus. With the focus
// in a check box, or in no known control, the default button stays active.
bool TButton::IsActive() const {
    if (Focused()) return true;
    if (!FDefault) return false;
    TWinControl* focus = FindControl(GetFocus());
    return !(focus && dynamic_cast<TButton*>(focus) && GetParentForm(focus) == GetParentForm(const_cast<TButton*>(this)));
}

void TButton::Click() {
    // The form gets its modal result before OnClick runs, so the handler can still replace it, for
    // instance with mrNone to keep a dialog open.
    if (FModalResult != mrNone)
        if (TCustomForm* form = GetParentForm(this)) form->SetModalResult(FModalResult);
    TButtonControl::Click();
}

void TButton::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_GETDLGCODE:
            Message.Result = DLGC_BUTTON | (IsActive() ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
            return;
        case CM_DIALOGKEY: {
            const WPARAM key = Message.WParam;
            // Enter goes to the active button and Escape to the one with FCancel, and just without
            // shift keys. A button that can't take the focus lets the key pass on to the inherited
            // handling.
            if (((key == VK_RETURN && IsActive()) || (key == VK_ESCAPE && FCancel)) &&
                KeyDataToShiftState(Message.LParam).Empty() && CanFocus()) {
                Click();
                Message.Result = 1;
                return;
            }
            TButtonControl::Dispatch(Message);
            return;
        }
        case CM_FOCUSCHANGED:
            // The default button must repaint even when the focus moves between two other
            // controls, as that can change IsActive.
            Invalidate();
            TButtonControl::Dispatch(Message);
            return;
        default: TButtonControl::Dispatch(Message);
    }
}

// The classic push button: a black frame when it is the active (default)
// button; up: a raised edge around the face; pushed: a one-pixel shadow
// frame, the face and caption moved one pixel down and right.
void TButton::Paint() {
    // Each frame shrinks r, so the next part lies inside it. A 75 by 25 active button leaves 73 by
    // 23 after the black frame; pushed, the shadow frame leaves 71 by 21 for the face, and up, the
    // two-pixel raised edge leaves 69 by 19.
    TCanvas* c = Canvas();
    TRect r = ClientRect();
    const bool pressed = Pressed();
    if (IsActive()) {
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(clWindowFrame);
        c->FrameRect(r);
        InflateRect(&r, -1, -1);
    }
    if (pressed) {
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(clBtnShadow);
        c->FrameRect(r);
        InflateRect(&r, -1, -1);
        c->Brush()->SetColor(clBtnFace);
        c->FillRect(r);
    } else {
        DrawEdge(c->Handle(), &r, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST);
    }
    TRect face = r;
    if (pressed) OffsetRect(&face, 1, 1);
    PaintFace(face, pressed);
    if (Focused()) {
        // Measured from the client area and not from the face, so the focus rectangle stays in
        // place while the caption moves with the push.
        TRect focus = ClientRect();
        InflateRect(&focus, -4, -4);
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(clBtnFace);
        c->Font()->SetColor(clBtnText);
        c->DrawFocusRect(focus);
    }
}

// The pressed flag goes unused here, because Paint has already moved the face by the pixel.
void TButton::PaintFace(TRect face, bool) { DrawCaption(face, DT_CENTER | DT_VCENTER | DT_SINGLELINE); }

// ---- TBoxButton ------------------------------------------------------------

TBoxButton::TBoxButton(TComponent* AOwner) : TButtonControl(AOwner) {}

void TBoxButton::SetAlignment(TAlignment value) {
    if (value == FAlignment) return;
    FAlignment = value;
    Invalidate();
}

// The alignment is that of the caption: taLeftJustify puts the text on the left and so the box at
// the right edge. Other values put the box at the left.
TRect TBoxButton::BoxRect() const {
    const TRect client = ClientRect();
    const int top = (client.Bottom - kBoxSize) / 2;
    const int left = FAlignment == taLeftJustify ? client.Right - kBoxSize : 0;
    return {left, top, left + kBoxSize, top + kBoxSize};
}

// Measures the caption on one line and cuts its width to the space beside the box, with zero as
// the floor for a very narrow control. It is centred in height: text 13 high in a client height of
// 17 runs from 2 to 15. Paint uses the result for both the text and the focus rectangle.
TRect TBoxButton::CaptionRect() {
    const TRect client = ClientRect();
    constexpr int gap = 4;
    TRect area = FAlignment == taLeftJustify ? TRect{0, 0, client.Right - kBoxSize - gap, client.Bottom}
                                             : TRect{kBoxSize + gap, 0, client.Right, client.Bottom};
    TRect text{0, 0, 0, 0};
    DrawCaption(text, DT_CALCRECT | DT_SINGLELINE | DT_LEFT);
    const int w = std::min(text.Right - text.Left, std::max(0, area.Right - area.Left));
    const int h = text.Bottom - text.Top;
    const int top = (client.Bottom - h) / 2;
    return {area.Left, top, area.Left + w, top + h};
}

void TBoxButton::Paint() {
    TCanvas* c = Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    c->FillRect(ClientRect());
    PaintBox(BoxRect());
    // Without a caption there is nothing to put a focus rectangle around, so that is skipped too.
    if (Caption().empty()) return;
    TRect text = CaptionRect();
    DrawCaption(text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (Focused()) {
        TRect focus = text;
        InflateRect(&focus, 1, 1);
        const TRect client = ClientRect();
        // A caption as tall as the control would push the enlarged rectangle past the client area,
        // so it is cut back to stay visible.
        IntersectRect(&focus, &focus, &client);
        // Drawing the caption left the brush clear, so it is set up again for the focus rectangle.
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(Color());
        c->Font()->SetColor(clBtnText);
        c->DrawFocusRect(focus);
    }
}

// ---- TCheckBox -------------------------------------------------------------

TCheckBox::TCheckBox(TComponent* AOwner) : TBoxButton(AOwner) { SetBounds(0, 0, 97, 17); }

// Click comes last, so its handler sees the new state. Setting the present state again does
// nothing, and loading a form changes the state without a click.
void TCheckBox::SetState(TCheckBoxState value) {
    if (value == FState) return;
    FState = value;
    Invalidate();
    if (!Loading()) Click();
}

// With FAllowGrayed the cycle is unchecked, grayed, checked, unchecked. Without it gray is
// skipped, but a gray state set by the program still moves on to checked.
void TCheckBox::Toggle() {
    switch (FState) {
        case cbUnchecked: SetState(FAllowGrayed ? cbGrayed : cbChecked); break;
        case cbChecked: SetState(cbUnchecked); break;
        case cbGrayed: SetState(cbChecked); break;
    }
}

void TCheckBox::Dispatch(TMessage& Message) {
    if (Message.Msg == WM_GETDLGCODE) {
        Message.Result = DLGC_BUTTON;
        return;
    }
    TBoxButton::Dispatch(Message);
}

void DrawCheckBox(TCanvas* c, const TRect& box, bool checked, bool faded, bool faceInside) {
    TRect r = box;
    // BF_ADJUST leaves r as the area inside the sunken edge, which the fill then covers.
    DrawEdge(c->Handle(), &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(faceInside ? clBtnFace : clWindow);
    c->FillRect(r);
    if (!checked) return;
    c->Brush()->SetColor(faded ? clBtnShadow : clWindowText);
    // The tick is seven columns, each one pixel wide and three high. Their tops lie 5, 6, 7, 6, 5,
    // 4 and 3 pixels below the box's top: two steps down, then four up to the right.
    for (int i = 0; i < 7; ++i) {
        const int x = box.Left + 3 + i;
        const int y = box.Top + (i < 3 ? 5 + i : 9 - i);
        c->FillRect({x, y, x + 1, y + 3});
    }
}

// The inside is clBtnFace while pushed, disabled or grayed; the mark is
// faded when grayed or disabled.
void TCheckBox::PaintBox(const TRect& box) {
    // Fading also gives the box its face-coloured inside, so a grayed box differs from a checked
    // one in both mark and background.
    const bool faded = FState == cbGrayed || !Enabled();
    DrawCheckBox(Canvas(), box, FState != cbUnchecked, faded, Pressed() || faded);
}

// ---- TRadioButton ----------------------------------------------------------

TRadioButton::TRadioButton(TComponent* AOwner) : TBoxButton(AOwner) {
    SetBounds(0, 0, 113, 17);
    // An unchecked radio button is no tab stop. SetChecked turns the stop on and off with the
    // check, so Tab enters a group at its checked button.
    SetTabStop(false);
}

// FChecked is set before the siblings are cleared, and clearing one returns before this loop, so
// the calls don't recurse further. Click comes after the loop, when the handler finds the other
// radio buttons of this parent unchecked. Unchecking raises no click.
void TRadioButton::SetChecked(bool value) {
    if (value == FChecked) return;
    FChecked = value;
    SetTabStop(value);
    Invalidate();
    if (!value) return;
    if (TWinControl* parent = Parent())
        for (int i = 0; i < parent->ControlCount(); ++i)
            if (auto* other = dynamic_cast<TRadioButton*>(parent->Controls(i)); other && other != this)
                other->SetChecked(false);
    if (!Loading()) Click();
}

void TRadioButton::Dispatch(TMessage& Message) {
    if (Message.Msg == WM_GETDLGCODE) {
        // Asking for the arrows brings them to KeyDown; otherwise dialog navigation would use them
        // to move the focus.
        Message.Result = DLGC_BUTTON | DLGC_RADIOBUTTON | DLGC_WANTARROWS;
        return;
    }
    TBoxButton::Dispatch(Message);
}

// The arrows move to the previous or next radio button of the same parent
// (in tab order, wrapping around) and check it.
void TRadioButton::KeyDown(WORD& Key, TShiftState Shift) {
    TBoxButton::KeyDown(Key, Shift);
    const bool back = Key == VK_LEFT || Key == VK_UP;
    if (!(back || Key == VK_RIGHT || Key == VK_DOWN) || !Parent()) return;
    // The arrow counts as used even when there is no other button to go to.
    Key = 0;
    std::vector<TWinControl*> order;
    Parent()->GetTabOrderList(order);
    std::vector<TRadioButton*> group;
    // The list may reach into nested containers, so the parent is compared. This button is kept
    // even if it can't take the focus, since its place in the group is the starting point.
    for (TWinControl* w : order)
        if (auto* rb = dynamic_cast<TRadioButton*>(w); rb && rb->Parent() == Parent() && (rb == this || rb->CanFocus()))
            group.push_back(rb);
    const auto it = std::find(group.begin(), group.end(), this);
    if (group.size() < 2 || it == group.end()) return;
    const std::size_t at = std::size_t(it - group.begin());
    // Going back adds size - 1 instead of subtracting 1, which keeps the unsigned value from
    // wrapping. With three buttons, back from 0 gives 2 % 3 = 2, and forward from 2 gives 3 % 3 =
    // 0.
    TRadioButton* next = group[(at + (back ? group.size() - 1 : 1)) % group.size()];
    // The focus moves first, so the click raised by SetChecked finds it on the new button.
    next->SetFocus();
    next->SetChecked(true);
}

namespace {
// The 12x12 round box: 'o' the outer ring, 'i' the inner ring, 'w' the inside.
constexpr const char* kRadioShape[12] = {
    "....oooo....", "..ooiiiioo..", ".oiiwwwwiio.", ".oiwwwwwwio.", "oiwwwwwwwwio", "oiwwwwwwwwio",
    "oiwwwwwwwwio", "oiwwwwwwwwio", ".oiwwwwwwio.", ".oiiwwwwiio.", "..ooiiiioo..", "....oooo....",
};
// The dot in the middle, 4x4 with its corners cut, at (4,4).
constexpr const char* kRadioDot[4] = {".xx.", "xxxx", "xxxx", ".xx."};
}  // namespace

// The rings are shaded like a sunken edge: the upper-left half of the outer
// ring clBtnShadow, the lower-right clBtnHighlight; the inner ring
// cl3DDkShadow and cl3DLight. The inside is clWindow (clBtnFace while pushed
// or disabled), the dot clWindowText (clBtnShadow when disabled).
void TRadioButton::PaintBox(const TRect& box) {
    TCanvas* c = Canvas();
    const TColor inside = Pressed() || !Enabled() ? clBtnFace : clWindow;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            // Splits the box along its rising diagonal. On the outer ring, (1,9) adds up to 10 and
            // is shadow, while (2,10) adds up to 12 and is highlight.
            const bool upperLeft = x + y < 11;
            TColor color;
            switch (kRadioShape[y][x]) {
                case 'o': color = upperLeft ? clBtnShadow : clBtnHighlight; break;
                case 'i': color = upperLeft ? cl3DDkShadow : cl3DLight; break;
                case 'w': color = inside; break;
                // Pixels outside the ring are skipped, so the background filled by Paint shows at
                // the corners.
                default: continue;
            }
            // The dot replaces the inside colour in columns and rows 4 to 7. Its corner at (4,4)
            // is '.', so that pixel keeps the inside colour.
            if (FChecked && x >= 4 && x < 8 && y >= 4 && y < 8 && kRadioDot[y - 4][x - 4] == 'x')
                color = Enabled() ? clWindowText : clBtnShadow;
            c->SetPixels(box.Left + x, box.Top + y, color);
        }
}

// ---- TRadioGroup -----------------------------------------------------------

TRadioGroup::TRadioGroup(TComponent* AOwner) : TCustomControl(AOwner), FItems(std::make_unique<TStringList>()) {
    FControlStyle.Include(csSetCaption);
    FControlStyle.Include(csDoubleClicks);
    // The callback holds this group's pointer, so the destructor takes it off the list before
    // anything is torn down.
    FItems->OnChange = [this](TObject* sender) { ItemsChanged(sender); };
    SetBounds(0, 0, 185, 105);
}

TRadioGroup::~TRadioGroup() {
    FItems->OnChange = nullptr;
    // The buttons are owned (and freed) by this component; forget them first.
    FButtons.clear();
}

void TRadioGroup::SetItemIndex(int value) {
    // While loading, the buttons may not exist yet, so the index is kept as given; Loaded clamps
    // it once the items are known.
    if (Loading()) {
        FItemIndex = value;
        return;
    }
    // With no buttons both limits are -1, so the index can only be -1.
    value = std::clamp(value, -1, int(FButtons.size()) - 1);
    if (value == FItemIndex) return;
    // SetChecked clicks the new button, and FUpdating makes ButtonClicked ignore it: an index set
    // by the program raises no OnClick of the group.
    FUpdating = true;
    // Needed for a new index of -1, where no newly checked button would clear the old one.
    if (FItemIndex >= 0) FButtons[std::size_t(FItemIndex)]->SetChecked(false);
    FItemIndex = value;
    if (FItemIndex >= 0) FButtons[std::size_t(FItemIndex)]->SetChecked(true);
    FUpdating = false;
}

void TRadioGroup::SetColumns(int value) {
    // The lower limit of 1 also protects the divisions by FColumns in ArrangeButtons.
    value = std::clamp(value, 1, 16);
    if (value == FColumns) return;
    FColumns = value;
    ArrangeButtons();
    Invalidate();
}

void TRadioGroup::ItemsChanged(TObject*) {
    if (Loading()) return;
    // An index beyond a shortened list moves to its last item: index 4 with three items left
    // becomes 2, and an emptied list gives -1.
    if (FItemIndex >= FItems->Count()) FItemIndex = FItems->Count() - 1;
    UpdateButtons();
}

void TRadioGroup::Loaded() {
    TCustomControl::Loaded();
    FItemIndex = std::clamp(FItemIndex, -1, FItems->Count() - 1);
    UpdateButtons();
}

// Brings the buttons in line with the items: surplus ones are deleted from the end, missing ones
// are created, and those that remain are reused with new captions. FUpdating covers the whole
// pass, because checking a button clicks it. FItemIndex must already fit the list.
void TRadioGroup::UpdateButtons() {
    FUpdating = true;
    const std::size_t count = std::size_t(FItems->Count());
    while (FButtons.size() > count) {
        delete FButtons.back();
        FButtons.pop_back();
    }
    while (FButtons.size() < count) {
        // The group is both owner and parent: the owner frees the button, and the shared parent
        // makes the buttons exclude one another.
        auto* button = new TRadioButton(this);
        button->OnClick = [this, button](TObject*) { ButtonClicked(button); };
        button->SetParent(this);
        FButtons.push_back(button);
    }
    for (std::size_t i = 0; i < count; ++i) {
        FButtons[i]->SetCaption(FItems->Get(int(i)));
        FButtons[i]->SetChecked(int(i) == FItemIndex);
        FButtons[i]->SetEnabled(Enabled());
    }
    FUpdating = false;
    ArrangeButtons();
}

void TRadioGroup::ButtonClicked(TRadioButton* button) {
    // Clicks caused by the group's own changes are dropped, and so is one from a button that isn't
    // checked. What remains is a choice by the user or a direct change of a button, and the
    // group's Click runs if the index differs.
    if (FUpdating || !button->Checked()) return;
    const int index = int(std::find(FButtons.begin(), FButtons.end(), button) - FButtons.begin());
    if (index == FItemIndex) return;
    FItemIndex = index;
    Click();
}

// Columns of equal width from 8 pixels in, the buttons of a column sharing
// the height below the caption line, the spare pixels split above and below.
void TRadioGroup::ArrangeButtons() {
    // Covers calls made before there are buttons, such as from SetBounds in the constructor, and
    // keeps perColumn below from being zero.
    if (FButtons.empty()) return;
    const int count = int(FButtons.size());
    const int textHeight = FontTextHeight(Font());
    // Rounded up, so the last column may be shorter: 7 buttons in 3 columns give 9 / 3 = 3 per
    // column, filled as 3, 3 and 1.
    const int perColumn = (count + FColumns - 1) / FColumns;
    const int buttonWidth = (Width() - 10) / FColumns;
    // At a height of 105 with text 13 high, 87 pixels are spare. Five buttons in one column get 17
    // each, and half of the 2 left over makes the top margin 13 + 1 + 1 = 15.
    const int spare = Height() - textHeight - 5;
    const int buttonHeight = spare / perColumn;
    const int topMargin = textHeight + 1 + (spare % perColumn) / 2;
    // Fills one column downwards before the next: with 3 per column, button 4 goes to column 1,
    // row 1.
    for (int i = 0; i < count; ++i)
        FButtons[std::size_t(i)]->SetBounds((i / perColumn) * buttonWidth + 8, (i % perColumn) * buttonHeight + topMargin,
                                            buttonWidth, buttonHeight);
}

void TRadioGroup::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // Has to come first, since ArrangeButtons reads the new Width and Height.
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    ArrangeButtons();
}

void TRadioGroup::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case CM_FONTCHANGED:
            TCustomControl::Dispatch(Message);
            // The caption's height has changed with the font, and with it the room left for the
            // buttons.
            ArrangeButtons();
            return;
        case CM_TEXTCHANGED:
            Invalidate();
            TCustomControl::Dispatch(Message);
            return;
        case CM_ENABLEDCHANGED:
            // Each button has its own enabled state, so the group's is copied down to make them
            // look and act disabled with it.
            for (TRadioButton* b : FButtons) b->SetEnabled(Enabled());
            TCustomControl::Dispatch(Message);
            return;
        default: TCustomControl::Dispatch(Message);
    }
}

// The group frame: an etched line (clBtnShadow inside clBtnHighlight) from
// half the caption's height down, the caption over it at 8 pixels in.
void TRadioGroup::Paint() {
    TCanvas* c = Canvas();
    c->SetFont(Font());
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    c->FillRect(ClientRect());
    const int h = c->TextHeight("0");
    // The frame's top runs through the middle of the caption line: a text height of 13 puts it at
    // 5.
    TRect r{0, h / 2 - 1, Width(), Height()};
    // Each call draws a one-pixel frame and shrinks r, so the second, with its colours swapped,
    // lies just inside the first and makes a groove.
    Frame3D(c, r, clBtnShadow, clBtnHighlight, 1);
    Frame3D(c, r, clBtnHighlight, clBtnShadow, 1);
    if (Caption().empty()) return;
    TRect text{8, 0, 8, h};
    // Measures first: the rectangle starts with no width at x = 8 and grows to the caption's size.
    DrawButtonText(c, Caption(), text, DT_LEFT | DT_SINGLELINE | DT_CALCRECT, true);
    // Measuring left the brush clear. The fill wipes out the frame line behind the caption, so the
    // text doesn't cross it.
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    c->FillRect(text);
    DrawButtonText(c, Caption(), text, DT_LEFT | DT_SINGLELINE, Enabled());
}

// ---- form files ------------------------------------------------------------

TAMARIN_REGISTER_CLASS(TButtonControl) {}
TAMARIN_REGISTER_CLASS(TBoxButton) {}

TAMARIN_REGISTER_CLASS(TButton) {
    published.add("Cancel", &TButton::Cancel, &TButton::SetCancel).Default(false);
    published.promote("Caption");
    published.add("Default", &TButton::Default, &TButton::SetDefault).Default(false);
    published.promote({"Enabled", "Font"});
    published.add("ModalResult", &TButton::ModalResult, &TButton::SetModalResult).Default(0);
    published.promote({"ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder"});
    published.promote("TabStop").Default(true);
    published.promote({"Visible", "OnClick", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress",
                       "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
}

TAMARIN_REGISTER_CLASS(TCheckBox) {
    published.add("Alignment", &TCheckBox::Alignment, &TCheckBox::SetAlignment).Default(taRightJustify);
    published.add("AllowGrayed", &TCheckBox::AllowGrayed, &TCheckBox::SetAllowGrayed).Default(false);
    published.promote("Caption");
    // State says all that Checked does (and cbGrayed besides), so only State is stored.
    published.add("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked).Default(false).Stored(false);
    published.promote({"Color", "Enabled", "Font", "ParentColor", "ParentFont", "ParentShowHint",
                       "PopupMenu", "ShowHint"});
    published.add("State", &TCheckBox::State, &TCheckBox::SetState).Default(cbUnchecked);
    published.promote("TabOrder");
    published.promote("TabStop").Default(true);
    published.promote({"Visible", "OnClick", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress",
                       "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
}

TAMARIN_REGISTER_CLASS(TRadioButton) {
    published.add("Alignment", &TRadioButton::Alignment, &TRadioButton::SetAlignment).Default(taRightJustify);
    published.promote("Caption");
    // Checked is a plain stored property here, as a radio button has no third state; TabStop below
    // gets no default because SetChecked changes it too.
    published.add("Checked", &TRadioButton::Checked, &TRadioButton::SetChecked).Default(false);
    published.promote({"Color", "Enabled", "Font", "ParentColor", "ParentFont", "ParentShowHint",
                       "PopupMenu", "ShowHint", "TabOrder", "TabStop", "Visible", "OnClick",
                       "OnDblClick", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp",
                       "OnMouseDown", "OnMouseMove", "OnMouseUp"});
}

TAMARIN_REGISTER_CLASS(TRadioGroup) {
    published.promote({"Align", "Caption", "Color"});
    published.add("Columns", &TRadioGroup::Columns, &TRadioGroup::SetColumns).Default(1);
    published.promote({"Enabled", "Font"});
    // Listed ahead of Items, so a form file in this order sets the index before there are items,
    // which SetItemIndex allows for while loading.
    published.add("ItemIndex", &TRadioGroup::ItemIndex, &TRadioGroup::SetItemIndex).Default(-1);
    published.add("Items", &TRadioGroup::Items, &TRadioGroup::SetItems);
    published.promote({"ParentColor", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint",
                       "TabOrder", "TabStop", "Visible", "OnClick", "OnEnter", "OnExit"});
}

}  // namespace tamarin
