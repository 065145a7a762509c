/*
 * Puts a speed button inside a masked edit and keeps the button's look, its place and the text
 * area in step. MirrorDetails copies the look from the details object, PlaceButton sets the
 * bounds, and ReservedSpace tells the edit how much room to leave. Size, font and 3D changes
 * arrive in Dispatch and go to Resized, which settles the height before laying out. A button click
 * and the shortcut meet in LookupClick, which checks ClickAllowed, moves the focus and then runs
 * ButtonClick.
 */
#include "controls/KELTLookupEdit.h"

#include <algorithm>

#include "host/dialogs/MessageDialogs.h"
#include "host/gdi/Gdi.h"
#include "host/gdi/Text.h"
#include "host/user/Frame.h"
#include "host/user/Input.h"
#include "host/user/VirtualKeys.h"
#include "host/vcl/Forms.h"

namespace tamarin {

// The published properties are offered here and shown, each in its own
// order, by the plain and the data-aware lookup edit.
TAMARIN_REGISTER_CLASS(TKELCustomLookupEdit) {
    using E = TKELCustomLookupEdit;
    published.add("About", &E::About);
    published.offer("LookupButton", &E::LookupButton, &E::SetBInfo);
    published.offerEvent("OnButtonClick", &E::OnButtonClick);
    published.offer("ClickKey", &E::ClickKey, &E::SetClickKey).Type("TShortCut");
    published.offer("Readonly", &E::Readonly, &E::SetReadonly).Default(false);
    // SetDirectInput is the setter of ReadonlyClickable; the one flag steers lookups in a
    // read-only edit, SelectAll and the clipboard.
    published.offer("ReadonlyClickable", &E::ReadonlyClickable, &E::SetDirectInput).Default(true);
    published.offer("Alignment", &E::Alignment, &E::SetAlignment).Default(taLeftJustify);
    published.offer("EditMask", &E::EditMask, &E::SetEditMask);
}

TAMARIN_REGISTER_CLASS(TKELLookupEdit) {
    published.promote({"LookupButton", "OnButtonClick", "ClickKey", "Readonly", "ReadonlyClickable", "Alignment",
                       "AutoSelect", "CharCase"});
    published.promote("Color").Default(clWindow);
    published.promote({"Ctl3D", "DragCursor", "DragMode", "EditMask", "Enabled", "Font", "MaxLength", "OEMConvert",
                       "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint",
                       "TabOrder", "TabStop", "Text", "Visible", "OnChange", "OnClick", "OnDblClick", "OnDragDrop",
                       "OnDragOver", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp",
                       "OnMouseDown", "OnMouseMove", "OnMouseUp"});
}

TKELCustomLookupEdit::TKELCustomLookupEdit(TComponent* AOwner)
    : TCustomMaskEdit(AOwner), FAbout(std::make_unique<TKELAbout>(this)) {
    FControlStyle.Include(csReplicatable);
    SetAutoSize(false);
    FReadonlyClickable = true;
    // The edit owns the button as a component, so FButton is a plain pointer. Notification clears
    // it when the button is removed, and the layout code tests it for null.
    FButton = new TSpeedButton(this);
    FButtonDetails = std::make_unique<TKELButtonDetails>(FButton);
    FButton->SetParent(this);
    PlaceButton();
    FButton->SetCursor(crArrow);
    FButton->OnClick = [this](TObject* Sender) { LookupClick(Sender); };
}

TKELCustomLookupEdit::~TKELCustomLookupEdit() {
    // A descendant that began the destruction has freed the button with the
    // other owned components already.
    if (FButton && !Destroying()) FButton->OnClick = nullptr;
    // The details were built on the button, so they go before the owned components do.
    // MirrorDetails returns early once they are gone.
    FButtonDetails.reset();
    BeginDestroy();
}

void TKELCustomLookupEdit::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FButton) FButton = nullptr;
}

// Null or the edit's own details copy nothing, but an existing window is still recreated. That
// runs CreateWnd, the one place where the glyph reaches the button.
void TKELCustomLookupEdit::SetBInfo(TKELButtonDetails* Value) {
    if (Value && Value != FButtonDetails.get()) FButtonDetails->Assign(Value);
    if (HandleAllocated()) RecreateWnd();
}

void TKELCustomLookupEdit::SetReadonly(bool Value) {
    if (Value == FReadonly) return;
    // FReadonly is what ClickAllowed and ClipboardAllowed read by default; SetReadOnly, with a
    // capital O, is a different method and passes the state on to the edit.
    FReadonly = Value;
    SetReadOnly(Value);
}

void TKELCustomLookupEdit::SetAlignment(TAlignment Value) {
    if (Value == FAlignment) return;
    FAlignment = Value;
    // The alignment is a window style set in CreateParams, so an existing window must be made anew
    // to show it.
    if (HandleAllocated()) RecreateWnd();
}

DWORD TKELCustomLookupEdit::AlignmentStyle() const {
    switch (FAlignment) {
        case taRightJustify: return ES_RIGHT;
        case taCenter: return ES_CENTER;
        default: return ES_LEFT;
    }
}

void TKELCustomLookupEdit::CreateParams(TCreateParams& Params) {
    inherited::CreateParams(Params);
    Params.Style |= DWORD(ES_MULTILINE) | DWORD(WS_CLIPCHILDREN) | AlignmentStyle();
}

// The glyph is copied only with the window; Invalidate, which the edit runs
// on every caret move, sets only what differs.
void TKELCustomLookupEdit::MirrorDetails(bool withGlyph) {
    if (!FButton || !FButtonDetails) return;
    const TKELButtonDetails& d = *FButtonDetails;
    if (FButton->Caption() != d.Caption()) FButton->SetCaption(d.Caption());
    if (FButton->Visible() != d.Visible()) FButton->SetVisible(d.Visible());
    if (FButton->Enabled() != d.Enabled()) FButton->SetEnabled(d.Enabled());
    if (withGlyph) FButton->SetGlyph(d.Glyph());
    if (FButton->Hint() != d.Hint()) FButton->SetHint(d.Hint());
    if (FButton->ShowHint() != d.ShowHint()) FButton->SetShowHint(d.ShowHint());
}

void TKELCustomLookupEdit::CreateWnd() {
    inherited::CreateWnd();
    MirrorDetails(true);
    UpdateEditRect();
}

void TKELCustomLookupEdit::Invalidate() {
    MirrorDetails(false);
    inherited::Invalidate();
}

void TKELCustomLookupEdit::Loaded() {
    inherited::Loaded();
    Resized();
}

// Typed text stops two pixels before the button.
void TKELCustomLookupEdit::UpdateEditRect() { LayoutChanged(); }

// With an 8 point font the button is 17 pixels wide and 19 are reserved; without a button nothing
// is.
TSize TKELCustomLookupEdit::ReservedSpace() { return {FButton ? FButton->Width() + 2 : 0, 0}; }

// The host draws the border inside the client area, so the button stands
// inside it, as high as the area within.
void TKELCustomLookupEdit::PlaceButton() {
    if (!FButton) return;
    const int size = Font()->Size();
    const int border = BorderStyle() == bsSingle ? (Ctl3D() ? 2 : 1) : 0;
    // The max keeps a pixel of width when the font size is zero or negative. For a 121 x 21 edit
    // with a 3D border and font size 8, the button gets left 102, top 2, width 17 and height 17.
    const int width = std::max(1, 2 * size + 1);
    FButton->SetBounds(Width() - border - width, border, width, std::max(0, Height() - 2 * border));
}

int TKELCustomLookupEdit::MinEditHeight() {
    // Measured on the screen's DC, so the edit needs no window yet. With a system font 16 high, an
    // own font 13 high and a border of 1, the result is 13 + 3 + 4 + 1 = 21.
    HDC dc = GetDC(nullptr);
    const int system = FontHeightOn(dc, GetStockObject(SYSTEM_FONT));
    const int own = FontHeightOn(dc, Font()->Handle());
    ReleaseDC(nullptr, dc);
    return own + std::min(system, own) / 4 + 4 * GetSystemMetrics(SM_CYBORDER) + 1;
}

// Growing to the least height resizes again; that resize only lays out, so
// a height the control cannot take (a constraint) never loops.
void TKELCustomLookupEdit::Resized() {
    if (Destroying()) return;
    // A height being loaded is left alone; Loaded calls Resized again afterwards.
    if (!Loading() && !FGrowing) {
        const int least = MinEditHeight();
        if (least > Height()) {
            FGrowing = true;
            SetHeight(least);
            FGrowing = false;
        }
    }
    UpdateEditRect();
    PlaceButton();
}

void TKELCustomLookupEdit::SelectAll() {
    if (FReadonlyClickable) TCustomMaskEdit::SelectAll();
}

void TKELCustomLookupEdit::KeyDown(WORD& Key, TShiftState Shift) {
    // Runs first, so a handler that sets Key to 0 keeps the shortcut from firing. A ClickKey of 0
    // means no shortcut, and a matching key is used up even when ClickAllowed refuses the lookup.
    inherited::KeyDown(Key, Shift);
    if (Key != 0 && FClickKey != 0 && ShortCut(Key, Shift) == FClickKey) {
        LookupClick(this);
        Key = 0;
    }
}

void TKELCustomLookupEdit::KeyPress(char32_t& Key) {
    inherited::KeyPress(Key);
    if (Key == 13 || Key == 27) {
        if (TCustomForm* form = GetParentForm(this)) form->Perform(CM_DIALOGKEY, WPARAM(Key), 0);
        // A multiline edit would take Enter as a line break; Escape stays in Key.
        if (Key == 13) Key = 0;
    }
}

void TKELCustomLookupEdit::FocusForClick() {
    if (HandleAllocated()) ::tamarin::SetFocus(Handle());
}

void TKELCustomLookupEdit::LookupClick(TObject*) {
    if (!ClickAllowed()) return;
    FocusForClick();
    ButtonClick();
}

void TKELCustomLookupEdit::ButtonClick() {
    // The focus has moved by now, so answering anything but Yes only withholds the event.
    if (FButtonDetails->ConfirmOnPress() &&
        MessageDlg(FButtonDetails->ConfirmMessage(), mtConfirmation, TMsgDlgButtons{mbYes, mbNo}, 0) != mrYes)
        return;
    if (OnButtonClick) OnButtonClick(this);
}

void TKELCustomLookupEdit::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_CUT:
        case WM_PASTE:
            // Returning without the inherited call drops the message, so the text stays as it was.
            if (!ClipboardAllowed()) return;
            break;
        case WM_SIZE:
        case CM_FONTCHANGED:
        case CM_CTL3DCHANGED:
            // The inherited handling goes first, so that Resized measures with the new size, font
            // or border.
            inherited::Dispatch(Message);
            Resized();
            return;
        case CM_ENABLEDCHANGED:
            inherited::Dispatch(Message);
            if (FButton) FButton->SetEnabled(Enabled());
            return;
        case CM_ENTER: {
            // Entering by a press of the left button does not select the text here.
            if (AutoSelect() && !ControlState().Contains(csLButtonDown)) SelectAll();
            // The host edit's own select-all on entry would ignore
            // ReadonlyClickable.
            const bool autoSelect = AutoSelect();
            SetAutoSelect(false);
            inherited::Dispatch(Message);
            SetAutoSelect(autoSelect);
            return;
        }
        default: break;
    }
    inherited::Dispatch(Message);
}

void TKELCustomLookupEdit::DefaultHandler(TMessage& Message) {
    inherited::DefaultHandler(Message);
    // Added to the inherited answer. Without it, dialog key handling could take Enter and Escape
    // before KeyPress sees them.
    if (Message.Msg == WM_GETDLGCODE) Message.Result |= DLGC_WANTALLKEYS;
}

}  // namespace tamarin
