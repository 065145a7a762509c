/*
 * Keeps an edit control's real state in FModel while a mask is set and uses the base edit to
 * display it. Key and clipboard messages reach DefaultHandler, where MaskKey applies them to the
 * model and ShowModel copies text, caret and modified flag to the base. Mouse messages run the
 * other way: the base places its caret first, then the model takes it. Dispatch also loads text
 * set from code, records the text on entry and validates on exit. A change to the model becomes
 * visible through the ShowModel call that follows it. Without a mask, messages go on to
 * TCustomEdit.
 */
#include "host/stdctrls/MaskEdit.h"

#include "host/core/StrUtils.h"
#include "host/system/Sound.h"
#include "host/user/Input.h"
#include "host/vcl/Clipbrd.h"

namespace tamarin {

TCustomMaskEdit::TCustomMaskEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}

// The edit shows the model: its selection, or under a mask the character at
// the caret selected, so that the user sees what the next key overwrites.
void TCustomMaskEdit::ShowModel(bool fireChange) {
    int caret = FModel.CaretPos(), anchor = caret;
    if (FModel.SelLength() > 0) {
        // The anchor is the end opposite the caret: for a selection of 2 to 5 with the caret at 2
        // it is 5, with the caret at 5 it is 2. This keeps the direction for later Shift moves.
        anchor = caret == FModel.SelStart() ? FModel.SelStart() + FModel.SelLength() : FModel.SelStart();
    } else if (IsMasked() && caret < FModel.Length()) {
        // The anchor after the character, the caret before it, where
        // typing goes.
        anchor = caret + 1;
    }
    // While this is set SelectionSetFromCode returns at once, so the one-character overwrite
    // selection is not written back to the model as a real one. The catch clears it too, or later
    // selections from code would be ignored.
    FShowing = true;
    try {
        SetEditState(Utf8Decode(FModel.EditText()), caret, anchor, FModel.Modified(), fireChange);
    } catch (...) {
        FShowing = false;
        throw;
    }
    FShowing = false;
}

void TCustomMaskEdit::SelectionSetFromCode() {
    if (!IsMasked() || FShowing) return;
    FModel.SetSel(SelStart(), SelLength());
    // An empty selection is only a caret, so it is shown again to bring back the overwrite look. A
    // longer one already looks as it should.
    if (SelLength() == 0) ShowModel(false);
}

void TCustomMaskEdit::SetEditMask(const std::string& value) {
    // Setting the same mask again must not reload the text, since loading resets the caret and the
    // modified flag.
    if (value == FModel.EditMask()) return;
    FModel.SetEditMask(value);
    if (!IsMasked()) {
        // Back to a plain edit: the value stays as the text.
        SetEditState(Utf8Decode(FModel.Text()), 0, 0, false, true);
        return;
    }
    FModel.SetSel(0, 0);
    ShowModel(true);
}

std::string TCustomMaskEdit::EditText() const { return IsMasked() ? FModel.EditText() : StoredText(); }

void TCustomMaskEdit::SetEditText(const std::string& value) {
    if (!IsMasked()) {
        SetText(value);
        return;
    }
    FModel.SetEditText(value);
    // The caret goes to position 0 even if a literal stands there; KeyPress looks for the next
    // input position itself.
    FModel.SetSel(0, 0);
    ShowModel(true);
}

std::string TCustomMaskEdit::GetText() const { return IsMasked() ? FModel.Text() : TCustomEdit::GetText(); }

bool TCustomMaskEdit::EditCanModify() { return !ReadOnly(); }

void TCustomMaskEdit::ValidateEdit() {
    // Validate only looks. The model's ValidateEdit below repeats the check, moves the caret to
    // the blank and throws.
    if (!IsMasked() || FModel.Validate() < 0) return;
    try {
        FModel.ValidateEdit();
    } catch (const EDBEditError&) {
        ShowModel(false);
        if (!Focused() && CanFocus()) {
            // Makes the CM_ENTER branch of Dispatch keep FEntryText and the caret, and the CM_EXIT
            // branch skip a second validation while the focus moves back.
            FValidating = true;
            SetFocus();
            FValidating = false;
        }
        MessageBeep(0);
        throw;
    }
}

void TCustomMaskEdit::Reset() {
    if (!IsMasked()) return;
    // FEntryText holds the text as shown, one character per position, so it goes back through
    // SetEditText and not through SetText, which would place it as a value.
    FModel.SetEditText(FEntryText);
    FModel.SetModified(false);
    FModel.SetSel(0, 0);
    ShowModel(true);
}

void TCustomMaskEdit::KeyDown(WORD& Key, TShiftState Shift) {
    TCustomEdit::KeyDown(Key, Shift);
    // The base has run first and may have changed Key. An Escape with nothing modified is left in
    // Key for others to use.
    if (Key == VK_ESCAPE && IsMasked() && FModel.Modified()) {
        Reset();
        Key = 0;
    }
}

// A key or clipboard message under the mask; false when not masked.
bool TCustomMaskEdit::MaskKey(TMessage& m) {
    if (!IsMasked()) return false;
    const bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
    // Wraps a change of the model: op returns false when nothing could be done, which beeps. The
    // caret and text are shown again in either case.
    auto edit = [&](auto&& op) {
        if (!EditCanModify()) {
            MessageBeep(0);
            return;
        }
        if (!op()) MessageBeep(0);
        ShowModel(true);
    };
    switch (m.Msg) {
        case WM_KEYDOWN:
            switch (m.WParam) {
                case VK_LEFT: FModel.Left(shift); break;
                case VK_RIGHT: FModel.Right(shift); break;
                case VK_HOME: FModel.Home(shift); break;
                case VK_END: FModel.End(shift); break;
                case VK_DELETE:
                    if (shift) Perform(WM_CUT, 0, 0);
                    else edit([&] { return FModel.Delete(); });
                    return true;
                case VK_INSERT:
                    if (ctrl) Perform(WM_COPY, 0, 0);
                    else if (shift) Perform(WM_PASTE, 0, 0);
                    return true;
                // Other keys count as handled, so the base does not act on them with its own
                // caret.
                default: return true;
            }
            ShowModel(false);
            return true;
        case WM_CHAR: {
            const char32_t ch = char32_t(m.WParam);
            switch (ch) {
                // Ctrl with a letter arrives as the letter's place in the alphabet: A is 1, C is
                // 3, V is 22, X is 24. Backspace is 8.
                case 1: FModel.SelectAll(); ShowModel(false); return true;
                case 3: Perform(WM_COPY, 0, 0); return true;
                case 22: Perform(WM_PASTE, 0, 0); return true;
                case 24: Perform(WM_CUT, 0, 0); return true;
                case 8: edit([&] { return FModel.Backspace(); }); return true;
                default: break;
            }
            // Remaining control characters are dropped here in silence; KeyPress would refuse them
            // and cause a beep.
            if (ch < 32 || ch == 127) return true;
            edit([&] { return FModel.KeyPress(ch); });
            return true;
        }
        case WM_COPY:
            if (PasswordChar() == 0 && FModel.SelLength() > 0) Clipboard()->SetAsText(FModel.CopySelection());
            return true;
        case WM_CUT:
            if (PasswordChar() != 0 || FModel.SelLength() == 0) return true;
            if (!EditCanModify()) {
                MessageBeep(0);
                return true;
            }
            Clipboard()->SetAsText(FModel.CutSelection());
            ShowModel(true);
            return true;
        case WM_PASTE:
            if (!Clipboard()->HasFormat(CF_TEXT)) return true;
            edit([&] { return FModel.Paste(Clipboard()->AsText()); });
            return true;
        case WM_CLEAR:
            // The length is tested first because Delete without a selection would blank the
            // character at the caret.
            if (FModel.SelLength() > 0) edit([&] { return FModel.Delete(); });
            return true;
        case WM_UNDO:
        case EM_UNDO:
            Reset();
            return true;
        default: return false;
    }
}

void TCustomMaskEdit::DefaultHandler(TMessage& Message) {
    if (!MaskKey(Message)) TCustomEdit::DefaultHandler(Message);
}

void TCustomMaskEdit::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case CM_TEXTCHANGED:
            if (IsMasked() && !InternalChange()) {
                // Text from code is the value, formatted through the mask.
                FModel.SetText(StoredText());
                FModel.SetSel(0, 0);
                ShowModel(true);
                return;
            }
            break;
        case CM_ENTER:
            if (FValidating) {
                // Back after a failed validation: the caret stays on the
                // blank (no select-all of the plain edit).
                TCustomControl::Dispatch(Message);
                ShowModel(false);
                return;
            }
            // Taken before the base sees the message, and as shown text, since Reset restores it
            // position by position.
            FEntryText = EditText();
            if (IsMasked()) {
                // Entry by a mouse click does not select everything, as the click is about to
                // place the caret.
                if (AutoSelect() && !FControlState.Contains(csLButtonDown)) FModel.SelectAll();
                else FModel.SetSel(0, 0);
                TCustomEdit::Dispatch(Message);
                // Comes after the base's own entry handling, so that the model's selection is the
                // one that stays on screen.
                ShowModel(false);
                return;
            }
            break;
        case CM_EXIT:
            // An exception from ValidateEdit leaves Dispatch here, so the base does not process
            // the exit.
            if (IsMasked() && !FValidating) ValidateEdit();
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP:
            if (IsMasked()) {
                // A mouse move counts only with the left button held; plain hovering must not
                // touch the model's caret.
                const bool wasDown = Message.Msg == WM_MOUSEMOVE ? (Message.WParam & MK_LBUTTON) != 0 : true;
                TCustomEdit::Dispatch(Message);
                if (wasDown && Message.Msg != WM_LBUTTONDBLCLK) {
                    // The edit placed its caret under the mouse; the model
                    // takes it (past literals) and the overwrite look returns.
                    const int anchor = SelStart() == CaretPos() ? SelStart() + SelLength() : SelStart();
                    if (Message.Msg == WM_LBUTTONDOWN && (Message.WParam & MK_SHIFT) == 0) {
                        FModel.SetCaretPos(CaretPos());
                    } else {
                        // Rebuilds the selection with its direction: with anchor 5 and caret 2,
                        // SetSel puts both ends at 5 and SetCaretPos extends back to 2.
                        FModel.SetSel(anchor, 0);
                        FModel.SetCaretPos(CaretPos(), true);
                    }
                    ShowModel(false);
                }
                return;
            }
            break;
        default: break;
    }
    TCustomEdit::Dispatch(Message);
}

TAMARIN_REGISTER_CLASS(TCustomMaskEdit) {}

TAMARIN_REGISTER_CLASS(TMaskEdit) {
    published.promote({"AutoSelect", "AutoSize", "BorderStyle", "CharCase", "Color", "Ctl3D"});
    // Added with its getter and setter, while the other names are only promoted; the registration
    // of TCustomMaskEdit above adds no properties.
    published.add("EditMask", &TCustomMaskEdit::EditMask, &TCustomMaskEdit::SetEditMask);
    published.promote({"Enabled", "Font", "MaxLength", "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint",
                       "PasswordChar", "PopupMenu", "ReadOnly", "ShowHint", "TabOrder", "TabStop",
                       "Text", "Visible", "OnChange", "OnClick", "OnDblClick", "OnEnter", "OnExit",
                       "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove",
                       "OnMouseUp"});
}

}  // namespace tamarin
