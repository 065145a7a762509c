/*
 * Draws and runs a one-line field with a list of choices; the list is a second window that sends
 * its drawing, measuring and choices back to the combo. Mouse and key input either edits the field
 * through EditInsert or goes through ChooseByUser, which stores the new state before it fires
 * events. SetDroppedDown opens the list and CloseList ends it. The two classes share FDropped, the
 * list's own item index and FChosen, the index kept from before opening. FEditText mirrors the
 * text held by TControl, and SetEditText writes both together.
 */
#include "host/stdctrls/ComboBox.h"

#include <algorithm>

#include "host/core/StrUtils.h"
#include "host/gdi/DeviceContext.h"
#include "host/gdi/Edges.h"
#include "host/gdi/Text.h"
#include "host/user/Frame.h"
#include "host/user/Geometry.h"
#include "host/user/Input.h"
#include "host/user/Windows.h"
#include "host/vcl/ControlText.h"

namespace tamarin {

// ---- TComboListBox -------------------------------------------------------

TComboListBox::TComboListBox(TComponent* AOwner, TCustomComboBox* combo) : TCustomListBox(AOwner), FCombo(combo) {
    // The list starts hidden and outside the tab order, so the focus and the keyboard stay with
    // the combo.
    SetVisible(false);
    SetTabStop(false);
}

// The window style is fixed when a window is created, so an existing one is made anew. Without a
// handle the flag is enough, because CreateParams reads it later.
void TComboListBox::SetPopup(bool value) {
    if (value == FPopup) return;
    FPopup = value;
    if (HandleAllocated()) RecreateWnd();
}

void TComboListBox::CreateParams(TCreateParams& Params) {
    TCustomListBox::CreateParams(Params);
    if (!FPopup) return;
    // This replaces the inherited style instead of adding to it, so no child or border bits remain
    // in the pop-up.
    Params.Style = WS_POPUP | WS_CLIPSIBLINGS;
    // WS_EX_NOACTIVATE keeps the combo focused while the list shows. An activated list would take
    // the focus away, and WM_KILLFOCUS would then close it.
    Params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
    TCustomForm* form = GetParentForm(FCombo);
    // For a WS_POPUP window this handle names the owner, not a parent: the list stays above the
    // form but is not clipped to it.
    Params.WndParent = form ? form->Handle() : nullptr;
}

// The pop-up frame is one pixel wide and has to agree with BorderSize, which returns 1 for a
// pop-up.
void TComboListBox::PaintBorder(TCanvas* canvas, const TRect& client) {
    if (!FPopup) {
        TCustomListBox::PaintBorder(canvas, client);
        return;
    }
    canvas->Brush()->SetColor(clWindowFrame);
    canvas->FrameRect(client);
}

// The combo's handlers draw on the combo's canvas, here set to the list's DC.
void TComboListBox::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
    TCanvas* own = Canvas();
    TCanvas* combo = FCombo->Canvas();
    HDC dc = own->Handle();
    own->Refresh();
    // The old handle is put back after the call, so the combo's canvas does not keep the list's
    // DC. The font and brush are not put back; PaintField and CaretFromX therefore set what they
    // need before use.
    HDC old = combo->HandleAllocated() ? combo->Handle() : nullptr;
    combo->SetHandle(dc);
    combo->Font()->Assign(own->Font());
    combo->Brush()->Assign(own->Brush());
    FCombo->DrawItem(Index, Rect, State);
    combo->SetHandle(old);
}

void TComboListBox::MeasureItem(int Index, int& Height) { FCombo->MeasureItem(Index, Height); }

// The list has already moved its index by now, so a comparison of indexes would show no change.
// Passing true makes ChooseByUser fire the events.
void TComboListBox::SelectionChangedByUser() { FCombo->ChooseByUser(ItemIndex(), true); }

// Handles the mouse itself while the pop-up is open; the csSimple list and a closed pop-up use the
// ordinary list box handling. In the cases below, break passes the message on to the list box and
// return swallows it.
void TComboListBox::Dispatch(TMessage& Message) {
    if (!FPopup || !FCombo->DroppedDown()) {
        TCustomListBox::Dispatch(Message);
        return;
    }
    const TPoint p{MsgX(Message), MsgY(Message)};
    // Tracking counts as being on the bar even when the pointer has left it, so dragging the thumb
    // sideways does not move the highlight.
    const bool onBar = VertScrollBar().Tracking() || VertScrollBar().HitTest(p) != TScrollBarPart::THit::None;
    switch (Message.Msg) {
        case WM_MOUSEMOVE:
            if (onBar) break;
            if (int i = ItemAtPos(p, true); i >= 0) SetItemIndex(i);  // the highlight follows the mouse
            return;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
            // The capture sends presses from outside the list here too, with coordinates beyond
            // the client area.
            if (!RectContains(ClientRect(), p)) {
                FCombo->CloseList(false);
                return;
            }
            if (onBar && Message.Msg != WM_RBUTTONDOWN) break;
            // A press on an item does nothing yet; the choice is made when the button is released.
            return;
        case WM_LBUTTONUP:
            if (VertScrollBar().Tracking()) {
                // Ending the drag can release the capture, which sends WM_CAPTURECHANGED at once.
                // The flag stops that message from closing the list.
                FReleasingBar = true;
                TCustomListBox::Dispatch(Message);
                FReleasingBar = false;
                SetCapture(Handle());  // the open list keeps the mouse
                return;
            }
            // A release away from the items leaves the list open. This matters for the click that
            // opened it: its button-up arrives here through the capture, while the pointer is
            // still over the field.
            if (int i = ItemAtPos(p, true); i >= 0) {
                SetItemIndex(i);
                FCombo->CloseList(true);
            }
            return;
        case WM_CAPTURECHANGED:
            // LParam is the window that gains the capture. Losing it to another window closes the
            // list, because later clicks outside would no longer be seen.
            if (reinterpret_cast<HWND>(Message.LParam) != Handle() && !FReleasingBar && !VertScrollBar().Tracking())
                FCombo->CloseList(false);
            break;
        default: break;
    }
    TCustomListBox::Dispatch(Message);
}

TAMARIN_REGISTER_CLASS(TComboListBox) {}

// ---- TCustomComboBox: state ------------------------------------------------

TCustomComboBox::TCustomComboBox(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle = {csSetCaption, csDoubleClicks, csOpaque};
    FList = new TComboListBox(this, this);
    // SyncList copies the combo's font to the list, so the list does not take one from a parent.
    FList->SetParentFont(false);
    SetTabStop(true);
    SetColor(clWindow);
    // The height of 0 is replaced in SetBounds by FieldHeight, since the style starts as
    // csDropDown.
    SetBounds(0, 0, 145, 0);
}

TCustomComboBox::~TCustomComboBox() {
    BeginDestroy();
    if (FDropped) ReleaseCapture();
}

// Measures once and caches the result. Zero means not measured yet, so the result is kept at 1 or
// more; CM_FONTCHANGED resets it.
int TCustomComboBox::FontHeight() const {
    if (FFontHeight == 0) FFontHeight = std::max(1, MeasureText(Font(), "Wg").cy);
    return FFontHeight;
}

int TCustomComboBox::ItemHeight() const { return OwnerDraw() ? FList->FixedItemHeight() : FontHeight(); }

void TCustomComboBox::SetItemHeight(int value) {
    FList->SetItemHeight(value);
    // The same bounds are set again on purpose: SetBounds works out the height anew from the
    // changed item height.
    SetBounds(Left(), Top(), Width(), Height());
    Invalidate();
}

// The field: the item height and room for the sunken edge and a margin.
int TCustomComboBox::FieldHeight() const { return (OwnerDraw() ? ItemHeight() : FontHeight() + 2) + 6; }

void TCustomComboBox::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // Outside csSimple the height follows from the font or the item height, and the caller's value
    // is ignored.
    if (FStyle != csSimple) AHeight = FieldHeight();
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TCustomComboBox::Resize() {
    PlaceSimpleList();
    TCustomControl::Resize();
}

void TCustomComboBox::Loaded() {
    TCustomControl::Loaded();
    SyncList();
    // Text is read before the items: find its item now.
    const std::string text = TControl::GetText();
    const int i = Items()->IndexOf(text);
    FList->SetItemIndex(i);
    FEditText = Editable() ? text : (i >= 0 ? Items()->Strings(i) : std::string());
}

void TCustomComboBox::SyncList() {
    FList->Font()->Assign(Font());
    FList->SetStyle(FStyle == csOwnerDrawFixed ? lbOwnerDrawFixed
                    : FStyle == csOwnerDrawVariable ? lbOwnerDrawVariable
                                                    : lbStandard);
    PlaceSimpleList();
}

void TCustomComboBox::PlaceSimpleList() {
    if (FStyle != csSimple) return;
    const int top = FieldHeight();
    // A control shorter than its field gives the list a height of 0, not a negative one.
    FList->SetBounds(0, top, Width(), std::max(0, Height() - top));
}

void TCustomComboBox::SetStyle(TComboBoxStyle value) {
    if (value == FStyle) return;
    // The list is closed before its window changes kind, so the capture is released and FChosen
    // restored under the old style.
    if (FDropped) CloseList(false);
    FStyle = value;
    if (FStyle == csSimple) {
        FList->SetPopup(false);
        FList->SetParent(this);
        FList->SetBorderStyle(bsSingle);
        FList->SetVisible(true);
    } else {
        FList->SetVisible(false);
        FList->SetParent(nullptr);
        FList->SetPopup(true);
    }
    SyncList();
    // These styles show an item's text and nothing else, so text typed under an editable style
    // gives way to the current item's text, or to an empty field.
    if (FStyle == csDropDownList || OwnerDraw()) {
        const int i = ItemIndex();
        SetEditText(i >= 0 ? Items()->Strings(i) : std::string());
    }
    // csSimple gets at least four field heights: with a field of 24 that is 96, leaving 72 for the
    // list. The other styles have their height set by SetBounds.
    SetBounds(Left(), Top(), Width(), FStyle == csSimple ? std::max(Height(), FieldHeight() * 4) : Height());
    Invalidate();
}

void TCustomComboBox::Clear() {
    Items()->Clear();
    SetEditText("");
}

void TCustomComboBox::SetItemIndex(int value) {
    // An index out of range counts as no choice and empties the field.
    if (value < -1 || value >= Items()->Count()) value = -1;
    FList->SetItemIndex(value);
    SetEditText(value >= 0 ? Items()->Strings(value) : std::string());
    FSelStart = 0;
    FSelLength = int(FEditText.size());
}

// The flag keeps the CM_TEXTCHANGED handler from looking up the item and resetting the selection
// for a change made here. The selection is then cut to the new text: start 3 and length 4 on a
// text of 2 bytes become start 2 and length 0.
void TCustomComboBox::SetEditText(const std::string& text) {
    FSettingText = true;
    TControl::SetText(text);
    FSettingText = false;
    FEditText = text;
    FSelStart = std::min<int>(FSelStart, int(FEditText.size()));
    FSelLength = std::min<int>(FSelLength, int(FEditText.size()) - FSelStart);
    Invalidate();
}

void TCustomComboBox::SetSelStart(int value) {
    FSelStart = std::clamp(value, 0, int(FEditText.size()));
    // Moving the start drops the selection, so callers set SelStart first and SelLength after it.
    FSelLength = 0;
    Invalidate();
}

void TCustomComboBox::SetSelLength(int value) {
    FSelLength = std::clamp(value, 0, int(FEditText.size()) - FSelStart);
    Invalidate();
}

std::string TCustomComboBox::SelText() const { return FEditText.substr(size_t(FSelStart), size_t(FSelLength)); }

void TCustomComboBox::SelectAll() {
    FSelStart = 0;
    FSelLength = int(FEditText.size());
    Invalidate();
}

// ---- events ------------------------------------------------------------------

void TCustomComboBox::Change() {
    if (OnChange) OnChange(this);
}

void TCustomComboBox::Select() {
    if (OnSelect) OnSelect(this);
    else Change();
}

void TCustomComboBox::DropDown() {
    if (OnDropDown) OnDropDown(this);
}

void TCustomComboBox::CloseUp() {
    if (OnCloseUp) OnCloseUp(this);
}

void TCustomComboBox::MeasureItem(int Index, int& Height) {
    if (OnMeasureItem) OnMeasureItem(this, Index, Height);
}

void TCustomComboBox::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
    if (OwnerDraw() && OnDrawItem) {
        OnDrawItem(this, Index, Rect, State);
        return;
    }
    // The rectangle is filled even for an index without an item. The brush is clear while the text
    // is written, then solid again for the next fill.
    TCanvas* canvas = Canvas();
    canvas->FillRect(Rect);
    if (Index < 0 || Index >= Items()->Count()) return;
    Rect.Left += 2;
    canvas->Brush()->SetStyle(bsClear);
    canvas->TextRect(Rect, Items()->Strings(Index), DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    canvas->Brush()->SetStyle(bsSolid);
}

void TCustomComboBox::ChooseByUser(int index, bool changed) {
    if (index < 0 || index >= Items()->Count()) return;
    // Text that differs from the item's also counts as a change, even if the index stayed the
    // same.
    changed = changed || FEditText != Items()->Strings(index);
    FList->SetItemIndex(index);
    SetEditText(Items()->Strings(index));
    SelectAll();
    if (!changed) return;
    // The index, text and selection are all stored before this point, so handlers read the new
    // choice.
    Click();
    Select();
}

// ---- the drop-down list ------------------------------------------------------

void TCustomComboBox::SetDroppedDown(bool value) {
    if (FStyle == csSimple || value == FDropped) return;
    if (!value) {
        CloseList(false);
        return;
    }
    DropDown();
    // The OnDropDown handler may have started to destroy the combo. It may also have filled the
    // items, so they are counted after it has run.
    if (Destroying()) return;
    SyncList();
    // An empty list still opens one row high.
    const int count = std::max(1, std::min(Items()->Count(), FDropDownCount));
    std::int64_t rows = 0;
    if (FStyle == csOwnerDrawVariable) {
        // Rows can differ in height here, so the first rows are added up one by one.
        for (int i = 0; i < count && i < Items()->Count(); ++i) rows += FList->ItemRect(i).Bottom - FList->ItemRect(i).Top;
        if (Items()->Count() == 0) rows += ItemHeight();
    } else {
        rows += std::int64_t(count) * ItemHeight();
    }
    // The 2 is the pop-up's one-pixel frame at top and bottom: 3 rows of 16 give 50.
    const int height = ClampSize(rows + 2);
    TPoint below = ClientToScreen({0, Height()});
    // A list that would pass the bottom of the screen opens above the control. On a screen 600
    // high, a top of 560 and a height of 50 reach 610, so it goes above.
    if (below.y + height > GetSystemMetrics(SM_CYSCREEN)) below = ClientToScreen({0, -height});
    HWND h = FList->Handle();
    FList->SetBounds(below.x, below.y, Width(), height);
    FList->SetTopIndex(ItemIndex());
    // FChosen must be set before FDropped, because ItemIndex() returns it as soon as FDropped is
    // true.
    FChosen = FList->ItemIndex();
    FDropped = true;
    SetWindowPos(h, HWND_TOPMOST, below.x, below.y, Width(), height, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    FList->Invalidate();
    // With the capture, the list also sees clicks outside itself, which close it.
    SetCapture(h);
    Invalidate();
}

void TCustomComboBox::CloseList(bool choose) {
    if (!FDropped) return;
    // Cleared first, because ReleaseCapture sends WM_CAPTURECHANGED to the list at once. With
    // FDropped already false, the list does not call back into CloseList.
    FDropped = false;
    FButtonDown = false;
    const int chosen = FList->ItemIndex();
    if (GetCapture() == FList->Handle()) ReleaseCapture();
    ShowWindow(FList->Handle(), SW_HIDE);
    Invalidate();
    // The highlight may have moved while the list was open. The old index is restored first, and
    // ChooseByUser then sets the new one if there was a choice; an index of -1 chooses nothing.
    FList->SetItemIndex(FChosen);
    if (choose) ChooseByUser(chosen, chosen != FChosen);
    CloseUp();
}

// ---- painting ------------------------------------------------------------------

TRect TCustomComboBox::ButtonRect() const {
    // The empty rectangle keeps csSimple without a button: PaintButton returns early and no click
    // can hit it.
    if (FStyle == csSimple) return {};
    const int w = GetSystemMetrics(SM_CXVSCROLL);
    return {Width() - 2 - w, 2, Width() - 2, FieldHeight() - 2};
}

TRect TCustomComboBox::EditRect() const {
    const TRect b = ButtonRect();
    return {2, 2, FStyle == csSimple ? Width() - 2 : b.Left, FieldHeight() - 2};
}

void TCustomComboBox::PaintButton(TCanvas* canvas) {
    TRect r = ButtonRect();
    if (IsRectEmpty(r)) return;
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(clBtnFace);
    canvas->FillRect(r);
    TRect edge = r;
    DrawEdge(canvas->Handle(), &edge, EDGE_RAISED, FButtonDown ? BF_RECT | BF_FLAT : BF_RECT);
    // The down arrow of the classic drop button: rows of 7, 5, 3 and 1 pixels.
    const int cx = r.Left + (r.Right - r.Left - 1) / 2 + (FButtonDown ? 1 : 0);
    const int cy = r.Top + (r.Bottom - r.Top - 4) / 2 + (FButtonDown ? 1 : 0);
    auto glyph = [&](int d, TColor color) {
        canvas->Brush()->SetColor(color);
        for (int i = 0; i < 4; ++i) canvas->FillRect({cx - 3 + i + d, cy + i + d, cx + 4 - i + d, cy + i + 1 + d});
    };
    if (Enabled()) glyph(0, clBtnText);
    else {
        // The light copy lies one pixel down and to the right and is painted first, so that the
        // dark arrow covers it and looks engraved.
        glyph(1, clBtnHighlight);
        glyph(0, clBtnShadow);
    }
}

void TCustomComboBox::PaintField(TCanvas* canvas) {
    const TRect field = EditRect();
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(Enabled() ? Color() : clBtnFace);
    canvas->FillRect(field);
    canvas->Font()->Assign(Font());
    if (!Enabled()) canvas->Font()->SetColor(clGrayText);
    // While the list is open it shows the highlight, so the field is painted as if not focused.
    const bool focused = Focused() && !FDropped;
    if (!Editable()) {
        // The chosen item, highlighted with a focus rectangle while focused.
        TRect r = field;
        InflateRect(r, -1, -1);
        TOwnerDrawState state{odComboBoxEdit};
        if (focused) {
            state.Include(odSelected);
            state.Include(odFocused);
            canvas->Brush()->SetColor(clHighlight);
            canvas->Font()->SetColor(clHighlightText);
        }
        if (!Enabled()) state.Include(odDisabled);
        const int i = ItemIndex();
        // With no item chosen, the handler is not called and the field is painted plainly.
        if (OwnerDraw() && i >= 0) DrawItem(i, r, state);
        else {
            canvas->FillRect(r);
            TRect t = r;
            t.Left += 2;
            canvas->Brush()->SetStyle(bsClear);
            canvas->TextRect(t, FEditText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
            canvas->Brush()->SetStyle(bsSolid);
        }
        if (focused) canvas->DrawFocusRect(r);
        return;
    }
    // The editable field: text, the selection while focused, the caret.
    TRect t = field;
    t.Left += 2;
    canvas->Brush()->SetStyle(bsClear);
    canvas->TextRect(t, FEditText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    // Centres the line: a field from 2 to 22 with a text height of 16 puts the top at 4.
    const int textTop = field.Top + (field.Bottom - field.Top - FontHeight()) / 2;
    auto xAt = [&](int pos) { return t.Left + canvas->TextWidth(FEditText.substr(0, size_t(pos))); };
    if (focused && FSelLength > 0) {
        // The whole text is already painted; the selected part is painted again over it, placed by
        // the width of the text before it.
        const std::string sel = FEditText.substr(size_t(FSelStart), size_t(FSelLength));
        const int x = xAt(FSelStart);
        TRect s{x, textTop, x + canvas->TextWidth(sel), textTop + FontHeight()};
        canvas->Brush()->SetStyle(bsSolid);
        canvas->Brush()->SetColor(clHighlight);
        canvas->FillRect(s);
        canvas->Font()->SetColor(clHighlightText);
        canvas->Brush()->SetStyle(bsClear);
        canvas->TextRect(s, sel, DT_SINGLELINE | DT_NOPREFIX);
    } else if (focused) {
        const int x = xAt(FSelStart);
        canvas->Brush()->SetStyle(bsSolid);
        canvas->Brush()->SetColor(clWindowText);
        // The caret is a painted bar one pixel wide, so moving it needs an Invalidate.
        canvas->FillRect({x, textTop, x + 1, textTop + FontHeight()});
    }
    canvas->Brush()->SetStyle(bsSolid);
}

void TCustomComboBox::Paint() {
    TCanvas* canvas = Canvas();
    // Under csSimple the sunken edge goes around the field alone, as the list below is a window of
    // its own.
    TRect box{0, 0, Width(), FStyle == csSimple ? FieldHeight() : Height()};
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(box);
    TRect edge = box;
    DrawEdge(canvas->Handle(), &edge, EDGE_SUNKEN, BF_RECT);
    PaintField(canvas);
    PaintButton(canvas);
}

// ---- the editable field ----------------------------------------------------------

void TCustomComboBox::EditInsert(const std::string& text) {
    std::string s = text;
    if (FMaxLength > 0) {
        // Selected bytes count as free because they are replaced: a limit of 10, a text of 8 and a
        // selection of 3 leave room for 5.
        const int room = FMaxLength - (int(FEditText.size()) - FSelLength);
        if (room <= 0) return;
        if (int(s.size()) > room) s.resize(size_t(room));
    }
    std::string next = FEditText;
    next.replace(size_t(FSelStart), size_t(FSelLength), s);
    // Worked out before SetEditText, which may cut FSelStart to the new length.
    const int caret = FSelStart + int(s.size());
    SetEditText(next);
    FSelStart = caret;
    FSelLength = 0;
    // The list follows the typed text: a matching item becomes current, otherwise none is.
    FList->SetItemIndex(Items()->IndexOf(next));
    Change();
}

void TCustomComboBox::EditKey(WORD key, TShiftState shift) {
    const int len = int(FEditText.size());
    // With a selection, Left and Home work from its start and the other keys from its end.
    int caret = FSelLength > 0 && key != VK_LEFT && key != VK_HOME ? FSelStart + FSelLength : FSelStart;
    const int anchorStart = FSelStart, anchorEnd = FSelStart + FSelLength;
    auto moveTo = [&](int pos) {
        pos = std::clamp(pos, 0, len);
        if (shift.Contains(ssShift)) {
            // With Shift, the end opposite the caret stays put. For a selection from 2 to 5,
            // Shift+Right moves 5 to 6 and gives start 2, length 4.
            const int anchor = caret == anchorEnd ? anchorStart : anchorEnd;
            FSelStart = std::min(anchor, pos);
            FSelLength = std::abs(pos - anchor);
        } else {
            FSelStart = pos;
            FSelLength = 0;
        }
        Invalidate();
    };
    switch (key) {
        case VK_LEFT:
            // A plain arrow key first collapses the selection to its edge on that side, without a
            // further step.
            if (!shift.Contains(ssShift) && FSelLength > 0) moveTo(FSelStart);
            else moveTo(caret - 1);
            break;
        case VK_RIGHT:
            if (!shift.Contains(ssShift) && FSelLength > 0) moveTo(anchorEnd);
            else moveTo(caret + 1);
            break;
        case VK_HOME: moveTo(0); break;
        case VK_END: moveTo(len); break;
        case VK_DELETE:
            if (FSelLength == 0 && FSelStart < len) FSelLength = 1;
            if (FSelLength > 0) EditInsert("");
            break;
        default: break;
    }
}

int TCustomComboBox::CaretFromX(int x) {
    TCanvas* canvas = Canvas();
    // The canvas may still hold a font left by item drawing, so the field's font is set before
    // measuring.
    canvas->Font()->Assign(Font());
    const int left = EditRect().Left + 2;
    int best = 0, bestDist = std::abs(x - left);
    for (int i = 1; i <= int(FEditText.size()); ++i) {
        const int d = std::abs(x - (left + canvas->TextWidth(FEditText.substr(0, size_t(i)))));
        // The nearest boundary wins, and a tie keeps the one further left. With characters 8 wide
        // from 4 on, x = 17 is 5 from the boundary at 12 and 3 from that at 20, so the result is
        // 2.
        if (d < bestDist) best = i, bestDist = d;
    }
    return best;
}

// ---- input -----------------------------------------------------------------

void TCustomComboBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == mbLeft && Enabled()) {
        // This must come before the caret is placed: WM_SETFOCUS selects the whole text, and the
        // click then replaces that with a caret.
        if (CanFocus() && !Focused()) SetFocus();
        const TPoint p{X, Y};
        if (FDropped) CloseList(false);
        else if (RectContains(ButtonRect(), p) || (!Editable() && RectContains(EditRect(), p))) {
            FButtonDown = RectContains(ButtonRect(), p);
            SetDroppedDown(true);
        } else if (Editable() && RectContains(EditRect(), p)) {
            FSelStart = CaretFromX(X);
            FSelLength = 0;
            Invalidate();
        }
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TCustomComboBox::KeyDown(WORD& Key, TShiftState Shift) {
    TCustomControl::KeyDown(Key, Shift);
    // The inherited call comes first, so a handler that sets Key to 0 stops the handling here.
    if (Key == 0) return;
    const bool alt = Shift.Contains(ssAlt);
    if (Key == VK_F4 || (alt && (Key == VK_DOWN || Key == VK_UP))) {
        SetDroppedDown(!FDropped);
        Key = 0;
        return;
    }
    const int count = Items()->Count();
    // While the list is open, moves start from the highlight, since ItemIndex() still returns the
    // earlier choice.
    const int current = FDropped ? FList->ItemIndex() : ItemIndex();
    int target = -2;
    switch (Key) {
        case VK_UP: target = current < 0 ? 0 : current - 1; break;
        case VK_DOWN: target = current + 1; break;
        // A page is one row less than the list shows: 8 rows move by 7. From index 2, Page Up
        // gives -5, which the clamp below turns into 0.
        case VK_PRIOR: target = current - std::max(1, FDropDownCount - 1); break;
        case VK_NEXT: target = current + std::max(1, FDropDownCount - 1); break;
        case VK_HOME:
        case VK_END:
            if (Editable() && !FDropped) {
                EditKey(Key, Shift);
                Key = 0;
                return;
            }
            target = Key == VK_HOME ? 0 : count - 1;
            break;
        case VK_RETURN:
            if (FDropped) {
                CloseList(true);
                Key = 0;
            }
            // With the list closed, Return and Escape keep their value, so the caller can still
            // act on them.
            return;
        case VK_ESCAPE:
            if (FDropped) {
                CloseList(false);
                Key = 0;
            }
            return;
        case VK_LEFT:
        case VK_RIGHT:
        case VK_DELETE:
            if (Editable()) {
                EditKey(Key, Shift);
                Key = 0;
            }
            return;
        default: return;
    }
    // The key counts as used even when there are no items to move to.
    Key = 0;
    if (count == 0) return;
    target = std::clamp(target, 0, count - 1);
    if (FDropped) FList->SetItemIndex(target);  // the highlight moves; Return chooses
    else ChooseByUser(target, target != ItemIndex());
}

void TCustomComboBox::KeyPress(char32_t& Key) {
    TCustomControl::KeyPress(Key);
    if (Key == 0) return;
    if (Editable()) {
        if (Key == 8) {  // Backspace
            if (FSelLength == 0 && FSelStart > 0) {
                // Step back over a whole UTF-8 sequence.
                int start = FSelStart - 1;
                while (start > 0 && (static_cast<unsigned char>(FEditText[size_t(start)]) & 0xC0) == 0x80) --start;
                // The sequence is selected and then removed by EditInsert. For an ASCII letter and
                // a two-byte one with the caret at 3, start goes from 2 back to 1 and the length
                // is 2.
                FSelLength = FSelStart - start;
                FSelStart = start;
            }
            if (FSelLength > 0) EditInsert("");
        } else if (Key >= 0x20 && Key != 0x7F) {
            EditInsert(Utf8Encode(Key));
        }
        return;
    }
    if (Key < 0x20 || Key == 0x7F || Items()->Count() == 0) return;
    // Type-ahead by the first letter, as in a list box.
    const std::string typed = AnsiLowerCase(Utf8Encode(Key));
    const int count = Items()->Count();
    const int from = FDropped ? FList->ItemIndex() : ItemIndex();
    // Starts after the current item and wraps, so typing the same letter again walks through the
    // matches. With 5 items and the current one at 3 the order is 4, 0, 1, 2, 3; with none current
    // it starts at 0.
    for (int k = 1; k <= count; ++k) {
        const int i = ((from < 0 ? -1 : from) + k) % count;
        if (AnsiLowerCase(Items()->Strings(i)).starts_with(typed)) {
            if (FDropped) FList->SetItemIndex(i);
            else ChooseByUser(i, i != ItemIndex());
            break;
        }
    }
}

void TCustomComboBox::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_GETDLGCODE:
            // The open list asks for all keys, so that Return and Escape reach KeyDown and are not
            // taken by dialog navigation.
            Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | (FDropped ? DLGC_WANTALLKEYS : LRESULT(0));
            return;
        case WM_KILLFOCUS:
            if (FDropped) CloseList(false);
            Invalidate();
            break;
        case WM_SETFOCUS:
            if (Editable()) SelectAll();
            Invalidate();
            break;
        case WM_MOUSEWHEEL:
            // The wheel message goes to the combo as the focused window, so it is passed to the
            // list. With the list closed it is swallowed and the choice stays as it is.
            if (FDropped) FList->Perform(WM_MOUSEWHEEL, Message.WParam, Message.LParam);
            return;
        case CM_TEXTCHANGED:
            if (!FSettingText) {
                // Text set from code: the field shows it; a read-only field
                // shows only an item's text.
                const std::string text = TControl::GetText();
                const int i = Items()->IndexOf(text);
                FList->SetItemIndex(i);
                FEditText = Editable() || i < 0 ? (Editable() ? text : std::string()) : Items()->Strings(i);
                FSelStart = 0;
                FSelLength = 0;
                Invalidate();
            }
            break;
        case CM_FONTCHANGED:
            // The cached height is dropped before anything measures again. Afterwards the list
            // gets the new font and the control its new height.
            FFontHeight = 0;
            TCustomControl::Dispatch(Message);
            SyncList();
            SetBounds(Left(), Top(), Width(), Height());
            return;
        case CM_ENABLEDCHANGED:
            if (FDropped) CloseList(false);
            break;
        default: break;
    }
    TCustomControl::Dispatch(Message);
}

TAMARIN_REGISTER_CLASS(TCustomComboBox) {}

TAMARIN_REGISTER_CLASS(TComboBox) {
    published.add("Style", &TComboBox::Style, &TComboBox::SetStyle).Default(csDropDown);
    published.promote({"Align", "Color"});
    published.add("DropDownCount", &TComboBox::DropDownCount, &TComboBox::SetDropDownCount).Default(8);
    published.promote({"Enabled", "Font"});
    // Reads FixedItemHeight because ItemHeight returns the font's height in the styles that are
    // not owner-drawn, which would hide the value that was set.
    published.add("ItemHeight", &TComboBox::FixedItemHeight, &TComboBox::SetItemHeight).Default(16);
    published.add("MaxLength", &TComboBox::MaxLength, &TComboBox::SetMaxLength).Default(0);
    published.promote("ParentColor").Default(false);
    published.promote({"ParentFont", "ParentShowHint", "PopupMenu", "ShowHint"});
    published.add("Sorted", &TComboBox::Sorted, &TComboBox::SetSorted).Default(false);
    published.promote("TabOrder");
    published.promote("TabStop").Default(true);
    published.promote({"Text", "Visible"});
    published.event("OnChange", &TComboBox::OnChange);
    published.promote("OnClick");
    published.event("OnCloseUp", &TComboBox::OnCloseUp);
    published.promote("OnDblClick");
    published.event("OnDrawItem", &TComboBox::OnDrawItem).Type("TDrawItemEvent");
    published.event("OnDropDown", &TComboBox::OnDropDown);
    published.promote({"OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp"});
    published.event("OnMeasureItem", &TComboBox::OnMeasureItem).Type("TMeasureItemEvent");
    published.event("OnSelect", &TComboBox::OnSelect);
    // After the events, so that a stored Text finds its items when read.
    published.add("Items", &TComboBox::Items, &TComboBox::SetItems);
}

}  // namespace tamarin
