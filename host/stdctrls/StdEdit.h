#pragma once
// TCustomEdit and TEdit: a text edit drawn by our own code. The same engine
// serves the single-line edit and, with MultiLine set by TCustomMemo, the
// multi-line memo (host/stdctrls/Memo.h).
//
// The text is UTF-8; SelStart, SelLength, MaxLength and every position count
// code points. In a multi-line edit line breaks are CR LF (two positions; the
// caret never stands between them) whatever break a text set from code used.
//
// Messages as the classic edit window answers them, handled in
// DefaultHandler so that descendants see them first in Dispatch and pass on
// what they allow: WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR, WM_UNDO and the EM_
// messages below. Keys: the arrows, Home/End (Ctrl: the whole text),
// Ctrl+Left/Right by words, Shift to select, Backspace, Delete, Shift+Del
// (cut), Ctrl+Ins (copy), Shift+Ins (paste), Ctrl+C/X/V/Z and Ctrl+A as
// characters, typing over the selection. One level of undo: WM_UNDO swaps the
// text with the one before the last change, so a second undo redoes it.
//
// PasswordChar: every character is shown as that character, and the text
// never leaves the control through the clipboard: WM_COPY and WM_CUT do
// nothing (WM_CUT does not delete either) while PasswordChar is set.
//
// OnChange fires after every change of the text, by the user or from code.
// Setting Text from code puts the caret at the start, clears Modified and the
// undo, and is never cut to MaxLength (MaxLength limits typing and pasting).
//
// The caret blinks every GetCaretBlinkTime() on a window timer (the clock
// service); every caret move or change shows it at once.
#include <string>
#include <string_view>
#include <vector>

#include "host/vcl/CustomControl.h"
#include "host/vcl/Forms.h"

namespace tamarin {

TAMARIN_ENUM(TEditCharCase, ecNormal, ecUpperCase, ecLowerCase)
// How an input method editor is to be used for the control. Stored and
// published for form files; the host has no input method editor to drive.
TAMARIN_ENUM(TImeMode, imDisable, imClose, imOpen, imDontCare, imSAlpha, imAlpha, imHira, imSKata, imKata, imChinese,
             imSHanguel, imHanguel)
// The border of edits and other controls: bsNone or bsSingle.
using TBorderStyle = TFormBorderStyle;

// Edit messages with their classic numbers.
enum : UINT {
    EM_GETSEL = 0x00B0, EM_SETSEL = 0x00B1, EM_GETRECT = 0x00B2, EM_SETRECT = 0x00B3, EM_SETRECTNP = 0x00B4,
    EM_SCROLLCARET = 0x00B7, EM_GETMODIFY = 0x00B8, EM_SETMODIFY = 0x00B9, EM_GETLINECOUNT = 0x00BA,
    EM_LINEINDEX = 0x00BB, EM_LINELENGTH = 0x00C1, EM_REPLACESEL = 0x00C2, EM_LIMITTEXT = 0x00C5,
    EM_CANUNDO = 0x00C6, EM_UNDO = 0x00C7, EM_LINEFROMCHAR = 0x00C9, EM_SETPASSWORDCHAR = 0x00CC,
    EM_EMPTYUNDOBUFFER = 0x00CD, EM_GETFIRSTVISIBLELINE = 0x00CE, EM_SETREADONLY = 0x00CF,
    EM_GETPASSWORDCHAR = 0x00D2, EM_GETLIMITTEXT = 0x00D5,
};
// Edit styles, for descendants' CreateParams (ES_LEFT/ES_CENTER/ES_RIGHT
// align the single-line text; ES_MULTILINE alone does not make a memo).
enum : DWORD {
    ES_LEFT = 0x0000, ES_CENTER = 0x0001, ES_RIGHT = 0x0002, ES_MULTILINE = 0x0004, ES_UPPERCASE = 0x0008,
    ES_LOWERCASE = 0x0010, ES_PASSWORD = 0x0020, ES_AUTOVSCROLL = 0x0040, ES_AUTOHSCROLL = 0x0080,
    ES_NOHIDESEL = 0x0100, ES_OEMCONVERT = 0x0400, ES_READONLY = 0x0800, ES_WANTRETURN = 0x1000,
};

class TCustomEdit : public TCustomControl {
    TAMARIN_CLASS(TCustomEdit, TCustomControl)
public:
    explicit TCustomEdit(TComponent* AOwner);
    ~TCustomEdit() override;

    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool value) { FAutoSelect = value; }
    // The height follows the font (bsSingle: text height + 8, bsNone: + 2).
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    // The sunken two-pixel edge when set, a one-pixel black frame when not.
    TEditCharCase CharCase() const { return FCharCase; }
    // Converts the current text too.
    void SetCharCase(TEditCharCase value);
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool value);
    int MaxLength() const { return FMaxLength; }  // 0: no limit
    void SetMaxLength(int value);
    bool OEMConvert() const { return FOEMConvert; }
    void SetOEMConvert(bool value) { FOEMConvert = value; }
    char32_t PasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(char32_t value);
    // The same as UTF-8 (empty: none), as form files hold it.
    std::string PasswordCharText() const;
    void SetPasswordCharText(const std::string& value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    TImeMode ImeMode() const { return FImeMode; }
    void SetImeMode(TImeMode value) { FImeMode = value; }
    const std::string& ImeName() const { return FImeName; }
    void SetImeName(const std::string& value) { FImeName = value; }
    bool Modified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }
    bool CanUndo() const { return FCanUndo; }

    int SelStart() const;
    void SetSelStart(int value);
    int SelLength() const;
    void SetSelLength(int value);
    std::string SelText() const;
    // Replaces the selection (MaxLength does not apply; undoable).
    void SetSelText(const std::string& value);
    void SelectAll();
    void ClearSelection() { Perform(WM_CLEAR, 0, 0); }
    void CopyToClipboard() { Perform(WM_COPY, 0, 0); }
    void CutToClipboard() { Perform(WM_CUT, 0, 0); }
    void PasteFromClipboard() { Perform(WM_PASTE, 0, 0); }
    void Undo() { Perform(WM_UNDO, 0, 0); }
    void ClearUndo() { FCanUndo = false; }
    void Clear() { SetText(""); }
    // The caret position (the moving end of the selection).
    int CaretPos() const { return FCaret; }
    // The position under a client point (nearest caret place).
    int PositionAt(int x, int y);
    // The client point of a position's caret (top of its line).
    TPoint CaretPoint(int position);
    int LineHeight();
    // The first row shown and the horizontal scroll offset in pixels.
    int TopRow() const { return FTopRow; }
    int ScrollX() const { return FScrollX; }
    // Rows that fit in the text area, at least 1.
    int VisibleRows();

    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;

    TNotifyEvent OnChange;

    // Publishing for this class and its descendants.
    bool IsParentColorStored() const { return ParentColor(); }

protected:
    std::string GetText() const override;
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void Paint() override;
    virtual void Change();
    void ConstrainBounds(int& width, int& height) override;

    // ---- for descendants that keep their own text model (the masked edit) ----
    // Shows chars with the caret and the anchor of the selection; the
    // control's Text follows without CM_TEXTCHANGED handling. fireChange runs
    // Change (OnChange).
    void PublishChars();
    void SetEditState(std::u32string chars, int caret, int anchor, bool modified, bool fireChange);
    // Called after SelStart, SelLength, SelectAll or EM_SETSEL set the selection.
    virtual void SelectionSetFromCode() {}
    // True while the edit itself is storing its text (CM_TEXTCHANGED then is its own).
    bool InternalChange() const { return FInternalChange; }
    // The raw text as stored in the control.
    std::string StoredText() const { return TCustomControl::GetText(); }
    // Adds text at the end as text set from code holds it (the case rule
    // and the memo's line breaks applied, never cut to MaxLength), at the
    // cost of the new text: only the rows of the last line are laid out
    // again. The caret and the selection stay; Modified and the undo are
    // cleared and OnChange fires, as for a text set from code.
    void AppendFromCode(std::string_view utf8);
    // The characters as the edit holds them.
    std::u32string_view Chars() const { return FChars; }

    // ---- for the multi-line edit ----
    bool MultiLine() const { return FMultiLine; }
    void SetMultiLine(bool value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrapMode(bool value);
    bool WantReturns() const { return FWantReturns; }
    void SetWantReturnsMode(bool value) { FWantReturns = value; }
    bool WantTabs() const { return FWantTabs; }
    void SetWantTabsMode(bool value) { FWantTabs = value; }
    // The area the text is laid out in (inside the border, less what the
    // descendant takes, e.g. scroll bars); EM_SETRECT overrides it.
    virtual TRect TextArea();
    // Space a descendant keeps at the right and bottom of the inner area.
    virtual TSize ReservedSpace() { return {0, 0}; }
    // Lays down what the text is drawn over, on the canvas: the edit's Color
    // over r (the client area) unless a descendant draws its own.
    virtual void PaintBackground(const TRect& r);
    // Drawn after the text, on the canvas.
    virtual void PaintExtras() {}
    // A left press a descendant handles itself (scroll bars); true when taken.
    virtual bool ExtraMouseDown(int /*x*/, int /*y*/) { return false; }
    virtual void ExtraMouseMove(int /*x*/, int /*y*/) {}
    virtual void ExtraMouseUp(int /*x*/, int /*y*/) {}
    bool ExtraCapture() const { return FExtraCapture; }

    // ---- layout ----
    struct TRow {
        int Start = 0;  // first position
        int End = 0;    // past the last character shown (before a break)
        int Next = 0;   // where the next row starts
    };
    const std::vector<TRow>& Rows();
    // The row of a position (a binary search of the rows).
    int RowOf(int position);
    void SetTopRow(int row);
    void SetScrollX(int x);
    // The widest row in pixels.
    int ContentWidth();
    void ScrollCaretIntoView();
    // The text area was resized or its contents re-laid out.
    void LayoutChanged();

private:
    void SyncFromControlText();
    void Commit(std::u32string chars, int caret, int anchor, bool undoable);
    bool InsertTyped(std::u32string text, bool fromPaste);
    void DeleteSelectionOr(int from, int to);
    void MoveCaret(int pos, bool extend);
    void MoveVertically(int rows, bool extend);
    void KeyAction(WORD key, TShiftState shift);
    void CharAction(char32_t ch);
    void DoCopy();
    void DoCut();
    void DoPaste();
    void DoClear();
    void DoUndo();
    std::u32string Convert(std::u32string s) const;
    std::u32string NormalizeBreaks(std::u32string_view s) const;
    int Snap(int pos) const;
    int WordStart(int pos) const;
    int WordEnd(int pos) const;
    int NextWord(int pos) const;
    int PrevWord(int pos) const;
    void SelectWordAt(int pos);
    int CharWidth(char32_t c);
    // Appends the rows of the hard lines from start (where a line starts)
    // to the end of the text.
    void LayOutFrom(int start);
    int RowX(const TRow& row, int position);
    int PositionInRow(const TRow& row, int x);
    int RowOffsetX(const TRow& row);
    char32_t Shown(char32_t c) const;
    std::string ShownText(int from, int to) const;
    void RestartCaret();
    void AdjustHeight();
    void FontMetricsChanged();
    void PaintBorder(TRect& r);

    std::u32string FChars;
    int FCaret = 0;
    int FAnchor = 0;
    bool FInternalChange = false;
    bool FModified = false;
    bool FCanUndo = false;
    std::u32string FUndoChars;
    int FUndoCaret = 0, FUndoAnchor = 0;

    int FMaxLength = 0;
    char32_t FPasswordChar = 0;
    bool FReadOnly = false;
    bool FAutoSelect = true;
    bool FAutoSize = true;
    bool FHideSelection = true;
    bool FOEMConvert = false;
    TBorderStyle FBorderStyle = bsSingle;
    TEditCharCase FCharCase = ecNormal;
    TImeMode FImeMode = imDontCare;
    std::string FImeName;

    bool FMultiLine = false;
    bool FWordWrap = false;
    bool FWantReturns = true;
    bool FWantTabs = false;

    bool FFormatRectSet = false;
    TRect FFormatRect;
    std::vector<TRow> FRows;
    bool FRowsValid = false;
    // The first row of the last hard line: what an append lays out again.
    std::size_t FLastLineRow = 0;
    // The widest of the rows before FSettledRows (all before FLastLineRow),
    // which appending never changes.
    std::size_t FSettledRows = 0;
    int FWidestSettled = 0;
    int FTopRow = 0;
    int FScrollX = 0;
    int FLineHeight = 0;
    std::vector<std::pair<char32_t, int>> FWidthCache;
    HDC FMeasureDC = nullptr;
    bool FCaretOn = true;
    bool FSelecting = false;
    bool FExtraCapture = false;
    int FWordAnchorStart = -1, FWordAnchorEnd = -1;
};

class TEdit : public TCustomEdit {
    TAMARIN_CLASS(TEdit, TCustomEdit)
public:
    explicit TEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}
};

}  // namespace tamarin
