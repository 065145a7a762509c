/*
 * Implements a text editor for one line or many that keeps its text as UTF-32 characters, breaks
 * it into rows itself and paints text, selection and caret itself. Messages enter through
 * Dispatch, which handles focus, mouse and the blink timer; keys, clipboard and EM_ messages end
 * in DefaultHandler. Edits by the user are built as a new character string and handed to Commit,
 * which stores it, publishes it as the control's text, places the caret and fires Change. The
 * selection lies between FAnchor and FCaret, counted in characters with a line break as two. Rows
 * are rebuilt on demand after LayoutChanged, so code that alters the text, font or size must call
 * it before asking for positions.
 */
#include "host/stdctrls/StdEdit.h"

#include <algorithm>

#include "host/core/StrUtils.h"
#include "host/gdi/Edges.h"
#include "host/gdi/Gdi.h"
#include "host/gdi/Text.h"
#include "host/system/Sound.h"
#include "host/user/Caret.h"
#include "host/user/Input.h"
#include "host/user/Timers.h"
#include "host/vcl/Clipbrd.h"

namespace tamarin {

namespace {

// One id shared by RestartCaret, which starts the timer, the places that kill it and the WM_TIMER
// case. Timers with another id pass on to the base class.
constexpr UINT_PTR kCaretTimer = 0x7EDC;
// Pixels between the inner edge of the border and the text.
constexpr int kMarginX = 1;

// Either half of a CR LF pair counts, so word moves stop at a break from both sides.
bool IsBreakChar(char32_t c) { return c == U'\r' || c == U'\n'; }

// Besides space and tab this takes the no-break space and the ideographic space. Line breaks are
// left out, so skipping a run of spaces stays on its line.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x00A0 || c == 0x3000; }

// Word characters: letters, digits and everything else that is neither a
// space, a line break nor ASCII punctuation.
bool IsWordChar(char32_t c) {
    if (IsSpace(c) || IsBreakChar(c)) return false;
    // isalnum is asked only about ASCII, which keeps its argument in the range it accepts; other
    // characters fall to the line below and count as letters.
    if (c < 0x80) return std::isalnum(int(c)) || c == U'_';
    return true;
}

}  // namespace

// ---- construction ------------------------------------------------------------

TCustomEdit::TCustomEdit(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle = {csClickEvents, csSetCaption, csDoubleClicks, csFixedHeight};
    SetParentColor(false);
    SetColor(clWindow);
    SetTabStop(true);
    // The height of 21 is only a start: AdjustHeight replaces it with one that fits the font while
    // FAutoSize is set.
    SetBounds(Left(), Top(), 121, 21);
    AdjustHeight();
}

// The window goes here and not in a base destructor, because virtual calls made on the way still
// reach this class's overrides, such as DestroyWnd, only while this destructor runs.
TCustomEdit::~TCustomEdit() {
    BeginDestroy();
    DestroyHandle();
    // The measuring DC is made on first use by CharWidth or LineHeight, so it can still be null.
    if (FMeasureDC) DeleteDC(FMeasureDC);
}

void TCustomEdit::CreateParams(TCreateParams& Params) {
    inherited::CreateParams(Params);
    // The I-beam comes from the window class, so that Cursor keeps its
    // default (crDefault) and overrides it only when set.
    Params.WindowClass.hCursor = LoadCursorA(nullptr, IDC_IBEAM);
}

void TCustomEdit::CreateWnd() {
    TCustomControl::CreateWnd();
    // The blink timer belongs to the window, so a window created anew while the control has the
    // focus needs a new one.
    if (Focused()) RestartCaret();
}

void TCustomEdit::DestroyWnd() {
    if (HandleAllocated()) KillTimer(Handle(), kCaretTimer);
    TCustomControl::DestroyWnd();
}

// ---- properties --------------------------------------------------------------

void TCustomEdit::SetAutoSize(bool value) {
    if (FAutoSize == value) return;
    FAutoSize = value;
    // Switching on fits the height at once; switching off leaves the height as it is, since
    // AdjustHeight then returns early.
    AdjustHeight();
}

void TCustomEdit::SetBorderStyle(TBorderStyle value) {
    // Two looks exist here, so any style other than bsNone is taken as bsSingle.
    if (value != bsNone) value = bsSingle;
    if (FBorderStyle == value) return;
    FBorderStyle = value;
    // The border is part of the automatic height, and it also shifts TextArea, hence the new
    // layout after it.
    AdjustHeight();
    LayoutChanged();
}

void TCustomEdit::SetCharCase(TEditCharCase value) {
    if (FCharCase == value) return;
    FCharCase = value;
    std::u32string converted = Convert(FChars);
    // Existing text is converted too, outside undo: the stored undo state stays as it was. Going
    // back to ecNormal changes no characters, because Convert then returns its input.
    if (converted != FChars) Commit(std::move(converted), FCaret, FAnchor, false);
}

void TCustomEdit::SetHideSelection(bool value) {
    if (FHideSelection == value) return;
    FHideSelection = value;
    Invalidate();
}

// 0 means no limit, and negative values become 0. Text already longer is not cut; InsertTyped
// applies the limit to what comes in.
void TCustomEdit::SetMaxLength(int value) { FMaxLength = std::max(0, value); }

void TCustomEdit::SetPasswordChar(char32_t value) {
    if (FPasswordChar == value) return;
    FPasswordChar = value;
    FWidthCache.clear();
    // CharWidth measures the shown character, so setting or clearing the mask changes the width of
    // the rows.
    LayoutChanged();
}

std::string TCustomEdit::PasswordCharText() const { return FPasswordChar ? Utf8Encode(FPasswordChar) : std::string(); }

void TCustomEdit::SetPasswordCharText(const std::string& value) {
    std::size_t pos = 0;
    // Only the first character of value is used, however many bytes it takes in UTF-8. An empty
    // string gives 0, which turns masking off.
    SetPasswordChar(value.empty() ? 0 : Utf8Next(value, pos));
}

void TCustomEdit::SetReadOnly(bool value) {
    if (FReadOnly == value) return;
    FReadOnly = value;
    Invalidate();
}

void TCustomEdit::SetMultiLine(bool value) {
    FMultiLine = value;
    // Turning it on rewrites the breaks as CR LF, which the caret and row code expects in a memo.
    // Turning it off leaves the characters alone, as NormalizeBreaks does nothing for a single
    // line.
    FChars = NormalizeBreaks(FChars);
    LayoutChanged();
}

void TCustomEdit::SetWordWrapMode(bool value) {
    if (FWordWrap == value) return;
    FWordWrap = value;
    // Wrapped rows are not scrolled sideways; ScrollCaretIntoView holds the offset at 0 for them
    // as well.
    FScrollX = 0;
    LayoutChanged();
}

// ---- text --------------------------------------------------------------------

std::string TCustomEdit::GetText() const { return TCustomControl::GetText(); }

// Goes through UTF-8 because the case functions work on std::string.
std::u32string TCustomEdit::Convert(std::u32string s) const {
    if (FCharCase == ecNormal) return s;
    std::string u = Utf8Encode(s);
    return Utf8Decode(FCharCase == ecUpperCase ? AnsiUpperCase(u) : AnsiLowerCase(u));
}

// In a memo a lone CR, a lone LF and a CR LF pair each become one CR LF: "a\nb\rc" turns into
// "a\r\nb\r\nc". Positions therefore count two for a break.
std::u32string TCustomEdit::NormalizeBreaks(std::u32string_view s) const {
    if (!FMultiLine) return std::u32string(s);
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == U'\r' || s[i] == U'\n') {
            // The LF of a pair is skipped here, or the pair would come out as two breaks.
            if (s[i] == U'\r' && i + 1 < s.size() && s[i + 1] == U'\n') ++i;
            out += U"\r\n";
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

// The caret never stands between the CR and the LF of a break.
int TCustomEdit::Snap(int pos) const {
    // Clamps to the text first, then steps back before the CR. In "a\r\nb" position 2 becomes 1,
    // while 1, 3 and 4 stay. Callers that want to go forward over a break must add 2, not 1.
    pos = std::clamp(pos, 0, int(FChars.size()));
    if (pos > 0 && pos < int(FChars.size()) && FChars[pos - 1] == U'\r' && FChars[pos] == U'\n') --pos;
    return pos;
}

// Text set from code (or read from a form file) arrives through
// CM_TEXTCHANGED: it replaces the edit's characters as it stands, only the
// case rule and the memo's line breaks applied.
void TCustomEdit::SyncFromControlText() {
    // The line breaks are normalized before the case conversion, and the result becomes the
    // characters that positions refer to.
    std::u32string chars = Convert(NormalizeBreaks(Utf8Decode(TCustomControl::GetText())));
    FChars = std::move(chars);
    std::string normal = Utf8Encode(FChars);
    // When the rules altered the text, the altered form is written back so that the control's text
    // and FChars agree. FInternalChange makes Dispatch ignore the CM_TEXTCHANGED of that write,
    // which would otherwise start this method again.
    if (normal != TCustomControl::GetText()) {
        FInternalChange = true;
        TControl::SetText(normal);
        FInternalChange = false;
    }
    // Caret, scroll position and undo state belong to the old characters, so all are dropped
    // before the layout and the OnChange call.
    FCaret = FAnchor = 0;
    FTopRow = 0;
    FScrollX = 0;
    FCanUndo = false;
    FModified = false;
    LayoutChanged();
    Change();
}

// The common path of typing, deleting, pasting and undo. Positions refer to the new characters,
// and Snap brings them into range.
void TCustomEdit::Commit(std::u32string chars, int caret, int anchor, bool undoable) {
    // There is a single undo step. It must be saved before FChars is replaced, together with the
    // caret and anchor that go with the old text.
    if (undoable) {
        FUndoChars = FChars;
        FUndoCaret = FCaret;
        FUndoAnchor = FAnchor;
        FCanUndo = true;
    }
    FChars = std::move(chars);
    PublishChars();
    // Snap reads FChars, so it may run only after the new characters are in place.
    FCaret = Snap(caret);
    FAnchor = Snap(anchor);
    FModified = true;
    LayoutChanged();
    ScrollCaretIntoView();
    RestartCaret();
    // The handler is called last, when text, caret and scroll position already fit together,
    // because it may read or change them.
    Change();
}

// Hands the characters to the control's text without treating it as a
// change from code.
void TCustomEdit::PublishChars() {
    // While the flag is up, Dispatch takes CM_TEXTCHANGED as the edit's own doing and keeps caret
    // and undo.
    FInternalChange = true;
    try {
        TControl::SetText(Utf8Encode(FChars));
    } catch (...) {
        // The flag must come down on an exception too; left up, later text set from code would no
        // longer reach SyncFromControlText.
        FInternalChange = false;
        throw;
    }
    FInternalChange = false;
}

// Puts characters, caret and modified flag in place in one go. Unlike Commit it leaves the undo
// state alone and takes FModified from the caller.
void TCustomEdit::SetEditState(std::u32string chars, int caret, int anchor, bool modified, bool fireChange) {
    // Compared before the move, since afterwards chars no longer holds the text. An unchanged text
    // is neither published nor reported through Change.
    const bool changed = chars != FChars;
    FChars = std::move(chars);
    if (changed) {
        PublishChars();
    }
    FCaret = Snap(caret);
    FAnchor = Snap(anchor);
    FModified = modified;
    LayoutChanged();
    ScrollCaretIntoView();
    RestartCaret();
    if (fireChange && changed) Change();
}

void TCustomEdit::Change() {
    if (OnChange) OnChange(this);
}

// Typed or pasted text at the selection, under the case rule and MaxLength;
// false when nothing could go in.
bool TCustomEdit::InsertTyped(std::u32string text, bool fromPaste) {
    // Refuses without a sound; callers that want a beep for a read-only edit give it themselves.
    if (FReadOnly) return false;
    if (FMultiLine) {
        text = NormalizeBreaks(text);
    } else if (fromPaste) {
        // A single-line edit takes a pasted text up to its first line break.
        auto cut = std::find_if(text.begin(), text.end(), IsBreakChar);
        // If the paste starts with a break, nothing is left of it, and a selection is then simply
        // deleted further down.
        text.erase(cut, text.end());
    }
    text = Convert(std::move(text));
    // The selection s..e is replaced by the text, so its length counts as free room below.
    const int s = SelStart(), e = s + SelLength();
    if (FMaxLength > 0) {
        // With MaxLength 10, 8 characters present and 3 of them selected, room is 10 - (8 - 3) =
        // 5. It can be negative when text set from code is already over the limit.
        const int room = FMaxLength - (int(FChars.size()) - (e - s));
        // An empty text is let through even without room, because it only removes the selection.
        if (room <= 0 && !text.empty()) {
            MessageBeep(0);
            return false;
        }
        if (int(text.size()) > std::max(room, 0)) {
            // The cut counts characters, and a break takes two of them. If it falls between CR and
            // LF the leftover CR is removed as well, so the text may end one short of the limit.
            text.resize(std::size_t(std::max(room, 0)));
            // Never split a line break.
            if (!text.empty() && text.back() == U'\r') text.pop_back();
        }
    }
    // Nothing to insert and nothing to replace, so undo and OnChange are left untouched.
    if (text.empty() && e == s) return false;
    std::u32string chars = FChars.substr(0, std::size_t(s)) + text + FChars.substr(std::size_t(e));
    const int caret = s + int(text.size());
    Commit(std::move(chars), caret, caret, true);
    return true;
}

// Deletes the selection, or when there is none the range from..to.
void TCustomEdit::DeleteSelectionOr(int from, int to) {
    // Callers pass FCaret for both ends to mean the selection only: without one the range is
    // empty, and nothing is committed.
    if (FReadOnly) return;
    int s = SelStart(), e = s + SelLength();
    if (s == e) {
        // The two ends may come in either order and may lie outside the text.
        s = std::clamp(std::min(from, to), 0, int(FChars.size()));
        e = std::clamp(std::max(from, to), 0, int(FChars.size()));
    }
    if (s == e) return;
    std::u32string chars = FChars.substr(0, std::size_t(s)) + FChars.substr(std::size_t(e));
    Commit(std::move(chars), s, s, true);
}

// The caret may be at either end of the selection: extending moves FCaret and leaves FAnchor, so
// the start is the smaller of the two.
int TCustomEdit::SelStart() const { return std::min(FCaret, FAnchor); }
int TCustomEdit::SelLength() const { return std::abs(FCaret - FAnchor); }

// Also collapses the selection, so SelLength has to be set after SelStart. SelectionSetFromCode is
// called here but not in MoveCaret, which serves keys and mouse.
void TCustomEdit::SetSelStart(int value) {
    FAnchor = FCaret = Snap(value);
    ScrollCaretIntoView();
    RestartCaret();
    Invalidate();
    SelectionSetFromCode();
}

// Leaves the anchor at the start and the caret at the end: start 2 with length 3 gives anchor 2
// and caret 5. A negative length counts as 0, and an end inside a line break moves before it.
void TCustomEdit::SetSelLength(int value) {
    const int s = SelStart();
    FAnchor = s;
    FCaret = Snap(s + std::max(0, value));
    ScrollCaretIntoView();
    RestartCaret();
    Invalidate();
    SelectionSetFromCode();
}

std::string TCustomEdit::SelText() const {
    // Positions count characters while the result is UTF-8, so its size in bytes can be larger
    // than SelLength.
    return Utf8Encode(std::u32string_view(FChars).substr(std::size_t(SelStart()), std::size_t(SelLength())));
}

// Text from code skips the checks of InsertTyped: ReadOnly, MaxLength and the case rule do not
// apply. It can be undone like typed text.
void TCustomEdit::SetSelText(const std::string& value) {
    std::u32string text = NormalizeBreaks(Utf8Decode(value));
    const int s = SelStart(), e = s + SelLength();
    std::u32string chars = FChars.substr(0, std::size_t(s)) + text + FChars.substr(std::size_t(e));
    const int caret = s + int(text.size());
    Commit(std::move(chars), caret, caret, true);
}

// The caret goes to the end, so a long text scrolls to its end.
void TCustomEdit::SelectAll() {
    FAnchor = 0;
    FCaret = int(FChars.size());
    ScrollCaretIntoView();
    RestartCaret();
    Invalidate();
    SelectionSetFromCode();
}

// The step shared by keys and mouse. With extend the anchor stays and the selection grows or
// shrinks; without it both ends meet at the new place.
void TCustomEdit::MoveCaret(int pos, bool extend) {
    FCaret = Snap(pos);
    if (!extend) FAnchor = FCaret;
    ScrollCaretIntoView();
    RestartCaret();
    Invalidate();
}

// ---- words -------------------------------------------------------------------

int TCustomEdit::WordStart(int pos) const {
    while (pos > 0 && IsWordChar(FChars[std::size_t(pos - 1)])) --pos;
    return pos;
}

// Returns pos itself when no word character stands there. As in WordStart, pos must lie within 0
// and the text length.
int TCustomEdit::WordEnd(int pos) const {
    while (pos < int(FChars.size()) && IsWordChar(FChars[std::size_t(pos)])) ++pos;
    return pos;
}

// Ctrl+Right: past the word (or the punctuation run) and the spaces after it.
int TCustomEdit::NextWord(int pos) const {
    // In "foo, bar" the stops from 0 are 3 (end of the word, no space follows), then 5 (past the
    // comma and the space), then 8.
    const int n = int(FChars.size());
    if (pos >= n) return n;
    // A break is a stop of its own: the step goes over CR and LF to the start of the next line.
    if (IsBreakChar(FChars[std::size_t(pos)])) return Snap(pos + 2);
    if (IsWordChar(FChars[std::size_t(pos)]))
        pos = WordEnd(pos);
    else if (!IsSpace(FChars[std::size_t(pos)]))
        while (pos < n && !IsWordChar(FChars[std::size_t(pos)]) && !IsSpace(FChars[std::size_t(pos)]) &&
               !IsBreakChar(FChars[std::size_t(pos)]))
            ++pos;
    while (pos < n && IsSpace(FChars[std::size_t(pos)])) ++pos;
    return pos;
}

// Ctrl+Left: to the start of the word before the caret.
int TCustomEdit::PrevWord(int pos) const {
    // The way back in "foo, bar": from 8 to 5, from there over the space and the comma to 3, then
    // to 0.
    if (pos <= 0) return 0;
    // pos - 1 lies between CR and LF, and Snap moves it before the CR, so one step crosses the
    // whole break.
    if (IsBreakChar(FChars[std::size_t(pos - 1)])) return Snap(pos - 1);
    while (pos > 0 && IsSpace(FChars[std::size_t(pos - 1)])) --pos;
    if (pos > 0 && IsWordChar(FChars[std::size_t(pos - 1)])) return WordStart(pos);
    // What remains before pos is punctuation, a break or the start of the text; a run of
    // punctuation is one step.
    while (pos > 0 && !IsWordChar(FChars[std::size_t(pos - 1)]) && !IsSpace(FChars[std::size_t(pos - 1)]) &&
           !IsBreakChar(FChars[std::size_t(pos - 1)]))
        --pos;
    return pos;
}

// Picks, in this order, the word at pos, the word that ends at pos, the run of spaces around pos,
// or a single punctuation mark. At a break or the end of the text with no word before it, the
// selection is empty.
void TCustomEdit::SelectWordAt(int pos) {
    const int n = int(FChars.size());
    int s = pos, e = pos;
    if (pos < n && IsWordChar(FChars[std::size_t(pos)])) {
        s = WordStart(pos);
        e = WordEnd(pos);
    } else if (pos > 0 && IsWordChar(FChars[std::size_t(pos - 1)])) {
        // A click on the right half of a word's last letter gives the position after it; this case
        // still selects that word.
        s = WordStart(pos - 1);
        e = pos;
    } else if (pos < n && IsSpace(FChars[std::size_t(pos)])) {
        while (s > 0 && IsSpace(FChars[std::size_t(s - 1)])) --s;
        while (e < n && IsSpace(FChars[std::size_t(e)])) ++e;
    } else if (pos < n && !IsBreakChar(FChars[std::size_t(pos)])) {
        e = pos + 1;
    }
    // The bounds are kept so that a drag after the double click can grow by words and keep this
    // one selected.
    FWordAnchorStart = s;
    FWordAnchorEnd = e;
    FAnchor = s;
    MoveCaret(e, true);
}

// ---- measuring and layout ----------------------------------------------------

char32_t TCustomEdit::Shown(char32_t c) const { return FPasswordChar && !IsBreakChar(c) ? FPasswordChar : c; }

// Expects from and to within the text. A tab that is not masked comes out as a space, and line
// breaks stay unmasked.
std::string TCustomEdit::ShownText(int from, int to) const {
    std::string out;
    for (int i = from; i < to; ++i) {
        char32_t c = Shown(FChars[std::size_t(i)]);
        out += Utf8Encode(c == U'\t' ? U' ' : c);
    }
    return out;
}

int TCustomEdit::CharWidth(char32_t c) {
    // Masking comes first, so the cache is keyed by what is drawn, and every masked character
    // shares one entry.
    c = Shown(c);
    for (auto& [ch, w] : FWidthCache)
        if (ch == c) return w;
    // A memory DC of the screen lets text be measured before the control has a window.
    if (!FMeasureDC) FMeasureDC = CreateCompatibleDC(nullptr);
    // The font is selected at each cache miss, as the DC may still hold an earlier one.
    SelectObject(FMeasureDC, Font()->Handle());
    TSize size;
    int w;
    if (c == U'\t') {
        // Tabs stop every eight average characters.
        TEXTMETRIC tm;
        GetTextMetricsA(FMeasureDC, &tm);
        // The width is the same wherever the tab stands in the row, so RowX, PositionInRow and
        // Paint can add it up like any other character.
        w = std::max(1, tm.tmAveCharWidth) * 8;
    } else {
        std::string u = Utf8Encode(c);
        GetTextExtentPoint32A(FMeasureDC, u.data(), int(u.size()), &size);
        w = size.cx;
    }
    // The lookup is a linear search, so the cache is emptied past 512 entries to keep it short.
    if (FWidthCache.size() > 512) FWidthCache.clear();
    FWidthCache.emplace_back(c, w);
    return w;
}

int TCustomEdit::LineHeight() {
    // 0 means not measured yet; FontMetricsChanged sets it back.
    if (FLineHeight == 0) {
        if (!FMeasureDC) FMeasureDC = CreateCompatibleDC(nullptr);
        SelectObject(FMeasureDC, Font()->Handle());
        TEXTMETRIC tm;
        GetTextMetricsA(FMeasureDC, &tm);
        // At least 1, because VisibleRows and PositionAt divide by it.
        FLineHeight = std::max(1, int(tm.tmHeight));
    }
    return FLineHeight;
}

void TCustomEdit::FontMetricsChanged() {
    // The cached sizes must go before AdjustHeight, which asks LineHeight for the new font's
    // height.
    FWidthCache.clear();
    FLineHeight = 0;
    AdjustHeight();
    LayoutChanged();
}

void TCustomEdit::AdjustHeight() {
    if (!FAutoSize || FMultiLine) return;
    // A line height of 13 gives 21 with the sunken border, 19 with the flat one and 15 with none.
    // ConstrainBounds repeats this sum, and the two must stay equal.
    const int extra = FBorderStyle == bsNone ? 2 : (Ctl3D() ? 8 : 6);
    SetHeight(LineHeight() + extra);
}

void TCustomEdit::ConstrainBounds(int& width, int& height) {
    TCustomControl::ConstrainBounds(width, height);
    // Holds the automatic height against sizes set from outside. A memo, and a control still
    // loading, keep the height they are given.
    if (FAutoSize && !FMultiLine && !Loading()) {
        const int extra = FBorderStyle == bsNone ? 2 : (Ctl3D() ? 8 : 6);
        height = LineHeight() + extra;
    }
}

// The rectangle in client coordinates where rows are placed; layout, hit testing and painting all
// measure from it.
TRect TCustomEdit::TextArea() {
    // A rectangle set by EM_SETRECT replaces the whole calculation, border and reserved space
    // included.
    if (FFormatRectSet) return FFormatRect;
    TRect r{0, 0, Width(), Height()};
    if (HandleAllocated()) r = TCustomControl::ClientRect();
    if (FBorderStyle == bsSingle) {
        // The same thickness that PaintBorder draws: 2 for the sunken edge, 1 for the flat frame.
        // A client area of 121 by 21 with the sunken edge and nothing reserved gives left 3, top
        // 3, right 118, bottom 19 on a single line.
        const int b = Ctl3D() ? 2 : 1;
        r = {r.Left + b, r.Top + b, r.Right - b, r.Bottom - b};
    }
    TSize reserved = ReservedSpace();
    r.Right -= reserved.cx;
    r.Bottom -= reserved.cy;
    r.Left += kMarginX;
    r.Right -= kMarginX;
    if (!FMultiLine) r.Top += 1;
    // A control smaller than its borders gets an empty area, not one of negative size.
    if (r.Right < r.Left) r.Right = r.Left;
    if (r.Bottom < r.Top) r.Bottom = r.Top;
    return r;
}

void TCustomEdit::LayoutChanged() {
    // Only marks the rows as stale; the next call of Rows does the work, so several changes in a
    // row cost one layout.
    FRowsValid = false;
    Invalidate();
}

// Returns at least one row, even for empty text, and RowOf and PositionAt rely on that. The
// reference is to FRows itself, so its contents change with the next layout.
const std::vector<TCustomEdit::TRow>& TCustomEdit::Rows() {
    if (FRowsValid) return FRows;
    FRows.clear();
    // These counters describe the old rows: where the last line begins, and how many rows
    // ContentWidth has already measured.
    FLastLineRow = 0;
    FSettledRows = 0;
    FWidestSettled = 0;
    const int n = int(FChars.size());
    // A single line is one row over the whole text, whatever characters it holds.
    if (FMultiLine) LayOutFrom(0);
    else FRows.push_back({0, n, n});
    FRowsValid = true;
    return FRows;
}

// Adds rows from start, which must be the start of a line, to the end of the text. A row shows
// Start to End, and Next is where the following row begins: "ab\r\ncd" gives {0, 2, 4} and {4, 6,
// 6}.
void TCustomEdit::LayOutFrom(int start) {
    const int n = int(FChars.size());
    const TRect area = TextArea();
    const int limit = std::max(1, area.Right - area.Left);
    while (true) {
        // Set anew for each line, so it ends up at the first row of the last line, where
        // AppendFromCode resumes.
        FLastLineRow = FRows.size();
        int end = start;
        while (end < n && !IsBreakChar(FChars[std::size_t(end)])) ++end;
        int lineEnd = end;
        // A break normally takes two characters; the line below handles a bare LF, which takes
        // one.
        int next = end < n ? Snap(end + 2) : n;
        if (end < n && FChars[std::size_t(end)] == U'\n') next = end + 1;
        if (FWordWrap) {
            // Break before the word that would cross the right edge; a word
            // wider than the area is broken where it crosses.
            int x = 0, s = start, lastBreak = -1;
            // With a limit of 50 and characters 10 wide, "aaa bbb" reaches 60 at index 5.
            // lastBreak is 4, so the row {0, 3, 4} is added and the rest becomes {4, 7, 7}.
            for (int i = start; i < lineEnd; ++i) {
                const char32_t c = FChars[std::size_t(i)];
                x += CharWidth(c);
                // Spaces never start a new row themselves: they may hang over the right edge, and
                // the next visible character causes the break.
                if (IsSpace(c)) {
                    lastBreak = i + 1;
                    continue;
                }
                // The test i > s keeps at least one character in a row, so one wider than the area
                // cannot produce empty rows.
                if (x > limit && i > s) {
                    int cut = lastBreak > s ? lastBreak : i;
                    int shownEnd = cut;
                    while (shownEnd > s && IsSpace(FChars[std::size_t(shownEnd - 1)])) --shownEnd;
                    // The spaces before the cut belong to the row, through Next, but are not shown
                    // or measured.
                    FRows.push_back({s, shownEnd, cut});
                    s = cut;
                    lastBreak = -1;
                    x = 0;
                    // The new row already holds the characters from the cut up to i, so their
                    // widths are counted again.
                    for (int j = s; j <= i; ++j) x += CharWidth(FChars[std::size_t(j)]);
                }
            }
            start = s;
        }
        FRows.push_back({start, lineEnd, next});
        // Tests the line's end and not next: text that ends in a break goes round once more and
        // gets an empty last row for the caret.
        if (lineEnd >= n) break;
        start = next;
    }
}

// Adds text at the end without a full layout. Caret, selection and scroll position stay where they
// are.
void TCustomEdit::AppendFromCode(std::string_view utf8) {
    std::u32string tail = Convert(NormalizeBreaks(Utf8Decode(utf8)));
    if (tail.empty()) return;
    FChars += tail;
    // Only the tail is handed on, so the existing text need not be encoded again.
    AppendStoredText(Utf8Encode(tail));
    // The undo copy lacks the appended text, so undoing with it would throw that text away.
    FCanUndo = false;
    FModified = false;
    if (FRowsValid && FMultiLine) {
        // Appending only extends the last line and adds lines after it.
        const int from = FRows[FLastLineRow].Start;
        // All rows of the last line go, as its wrapping may change with the new characters.
        // Earlier lines are kept, and so are the widths ContentWidth settled for them.
        FRows.resize(FLastLineRow);
        LayOutFrom(from);
    } else {
        FRowsValid = false;
    }
    Invalidate();
    Change();
}

int TCustomEdit::RowOf(int position) {
    const auto& rows = Rows();
    // Finds the last row whose Start is not after position. The search begins at the second row,
    // so the answer is at least 0. With rows starting at 0 and 4, position 3 is in row 0 and
    // position 4 in row 1.
    const auto after = std::upper_bound(rows.begin() + 1, rows.end(), position,
                                        [](int pos, const TRow& row) { return pos < row.Start; });
    return int(after - rows.begin()) - 1;
}

int TCustomEdit::VisibleRows() {
    TRect a = TextArea();
    // Counts whole rows only, but at least 1 so that paging and scrolling still move in a very low
    // control.
    return std::max(1, (a.Bottom - a.Top) / LineHeight());
}

int TCustomEdit::ContentWidth() {
    const auto& rows = Rows();
    // Rows before the last line cannot change by appending, so each is measured once and
    // remembered in FWidestSettled. The last line is measured at each call.
    for (; FSettledRows < FLastLineRow && FSettledRows < rows.size(); ++FSettledRows) {
        const TRow& r = rows[FSettledRows];
        FWidestSettled = std::max(FWidestSettled, RowX(r, r.End));
    }
    int widest = FWidestSettled;
    for (std::size_t i = FSettledRows; i < rows.size(); ++i) widest = std::max(widest, RowX(rows[i], rows[i].End));
    return widest;
}

void TCustomEdit::SetTopRow(int row) {
    // Keeps the last page full: 10 rows with 4 visible allow a top row of at most 6.
    const int maxTop = std::max(0, int(Rows().size()) - VisibleRows());
    row = std::clamp(row, 0, maxTop);
    if (row == FTopRow) return;
    FTopRow = row;
    Invalidate();
}

void TCustomEdit::SetScrollX(int x) {
    x = std::max(0, x);
    if (x == FScrollX) return;
    FScrollX = x;
    Invalidate();
}

int TCustomEdit::RowX(const TRow& row, int position) {
    int x = 0;
    // Stops at row.End, so a position in a line break or in hidden trailing spaces gets the x of
    // the row's end.
    for (int i = row.Start; i < std::min(position, row.End); ++i) x += CharWidth(FChars[std::size_t(i)]);
    return x;
}

// The offset of a single-line row aligned centre or right when it fits.
int TCustomEdit::RowOffsetX(const TRow& row) {
    if (FMultiLine || !HandleAllocated()) return 0;
    const DWORD style = DWORD(GetWindowLongA(Handle(), GWL_STYLE));
    const int align = style & (ES_CENTER | ES_RIGHT);
    if (align == 0) return 0;
    TRect a = TextArea();
    // One pixel is held back for the caret, which would otherwise fall outside the area behind
    // right-aligned text.
    const int room = (a.Right - a.Left) - RowX(row, row.End) - 1;
    if (room <= 0) return 0;
    return (align & ES_CENTER) ? room / 2 : room;
}

// The counterpart of RowX: x is measured from the row's start, and the nearest gap between
// characters is returned.
int TCustomEdit::PositionInRow(const TRow& row, int x) {
    int acc = 0;
    for (int i = row.Start; i < row.End; ++i) {
        const int w = CharWidth(FChars[std::size_t(i)]);
        // The middle decides: on a character 7 wide, x from 0 to 3 gives the position before it,
        // and 4 or more the one after.
        if (x < acc + (w + 1) / 2) return i;
        acc += w;
    }
    return row.End;
}

int TCustomEdit::PositionAt(int x, int y) {
    const TRect a = TextArea();
    const auto& rows = Rows();
    int r = FMultiLine ? FTopRow + (y - a.Top) / LineHeight() : 0;
    // Integer division rounds towards zero, so a point just above the area would still give the
    // top row. Taking the row above lets a drag over the upper edge scroll upwards.
    if (FMultiLine && y < a.Top) r = FTopRow - 1;
    r = std::clamp(r, 0, int(rows.size()) - 1);
    const TRow& row = rows[std::size_t(r)];
    // Undoes the shifts that CaretPoint applies, so a click and the caret agree.
    return PositionInRow(row, x - a.Left + FScrollX - RowOffsetX(row));
}

// Gives the caret's top left corner in client coordinates. It may lie outside the visible area
// when the position is scrolled away.
TPoint TCustomEdit::CaretPoint(int position) {
    const TRect a = TextArea();
    const int r = RowOf(position);
    const TRow& row = Rows()[std::size_t(r)];
    return {a.Left + RowX(row, position) - FScrollX + RowOffsetX(row), a.Top + (r - FTopRow) * LineHeight()};
}

// Changes only the offsets and does not repaint, so callers invalidate as well.
void TCustomEdit::ScrollCaretIntoView() {
    const TRect a = TextArea();
    const int width = a.Right - a.Left;
    const int r = RowOf(FCaret);
    const TRow& row = Rows()[std::size_t(r)];
    if (FMultiLine) {
        if (r < FTopRow) FTopRow = r;
        else if (r >= FTopRow + VisibleRows()) FTopRow = r - VisibleRows() + 1;
    }
    if (FMultiLine && FWordWrap) {
        FScrollX = 0;
        return;
    }
    // With a width of 100 and no scrolling, a caret at x 99 sets the offset to 99 - 100 + 25 = 24
    // and so appears at 75. The last pixel counts as outside, as the caret needs it.
    const int x = RowX(row, FCaret);
    // Jump by a quarter of the width, as the classic edit does, so that
    // typing at the right edge does not scroll on every character.
    if (x < FScrollX) FScrollX = std::max(0, x - width / 4);
    else if (x >= FScrollX + width - 1) FScrollX = x - width + std::max(1, width / 4);
    FScrollX = std::max(0, FScrollX);
}

void TCustomEdit::MoveVertically(int rows, bool extend) {
    // The caret's x picks the nearest position in the target row. RowOffsetX can be ignored
    // because it is 0 in a memo, the only mode that calls this.
    const TPoint p = CaretPoint(FCaret);
    const int r = std::clamp(RowOf(FCaret) + rows, 0, int(Rows().size()) - 1);
    const TRow& row = Rows()[std::size_t(r)];
    const TRect a = TextArea();
    MoveCaret(PositionInRow(row, p.x - a.Left + FScrollX), extend);
}

// ---- caret -------------------------------------------------------------------

void TCustomEdit::RestartCaret() {
    // The caret shows at once after each move or edit. Setting the timer again with the same id
    // restarts the blink period, so it stays visible while typing goes on.
    FCaretOn = true;
    if (HandleAllocated() && Focused()) SetTimer(Handle(), kCaretTimer, GetCaretBlinkTime(), nullptr);
    Invalidate();
}

// ---- painting ----------------------------------------------------------------

void TCustomEdit::PaintBorder(TRect& r) {
    if (FBorderStyle != bsSingle) return;
    if (Ctl3D()) {
        // BF_ADJUST shrinks r by the edge drawn; the flat branch does the same by hand.
        DrawEdge(Canvas()->Handle(), &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    } else {
        Canvas()->Brush()->SetColor(clWindowFrame);
        Canvas()->FrameRect(r);
        r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    }
}

void TCustomEdit::PaintBackground(const TRect& r) {
    Canvas()->Brush()->SetStyle(bsSolid);
    Canvas()->Brush()->SetColor(Color());
    Canvas()->FillRect(r);
}

void TCustomEdit::Paint() {
    TCanvas* c = Canvas();
    TRect r = ClientRect();
    PaintBackground(r);
    c->Brush()->SetStyle(bsSolid);
    PaintBorder(r);
    const TRect area = TextArea();
    c->Font()->Assign(Font());
    const bool enabled = Enabled();
    const TColor textColor = enabled ? Font()->Color() : clGrayText;
    // HideSelection matters only without the focus; a focused edit shows its selection either way.
    const bool showSel = SelLength() > 0 && (Focused() || !FHideSelection);
    const int selS = SelStart(), selE = selS + SelLength();
    const int lh = LineHeight();

    // The clip keeps half-visible rows and scrolled text off the border. It includes the margin on
    // both sides.
    HRGN clip = CreateRectRgn(area.Left - kMarginX, area.Top, area.Right + kMarginX, area.Bottom);
    SelectClipRgn(c->Handle(), clip);
    const auto& rows = Rows();
    for (int ri = FTopRow; ri < int(rows.size()); ++ri) {
        const int y = area.Top + (ri - FTopRow) * lh;
        // A last row that fits only in part is still drawn, although VisibleRows does not count
        // it.
        if (y >= area.Bottom) break;
        const TRow& row = rows[std::size_t(ri)];
        const int x0 = area.Left - FScrollX + RowOffsetX(row);
        // Draw the row in up to three runs: before, in and after the selection.
        int runStart = row.Start;
        // The second condition gives one more pass when the row's end is reached and the selection
        // goes on past it. Without it a selected empty line, or a selection starting at the row's
        // end, would show no box.
        while (runStart < row.End || (runStart == row.End && showSel && selS <= row.End && selE > row.End)) {
            const bool inSel = showSel && runStart >= selS && runStart < selE;
            int runEnd = row.End;
            // For a row 0..10 and a selection 3..6 the runs are 0..3, 3..6 and 6..10.
            if (showSel) {
                if (inSel) runEnd = std::min(row.End, selE);
                else if (selS > runStart) runEnd = std::min(row.End, selS);
            }
            const int xs = x0 + RowX(row, runStart), xe = x0 + RowX(row, runEnd);
            if (inSel) {
                // A selected line break shows as a little highlighted box.
                const int extra = (runEnd == row.End && selE > row.End && row.Next > row.End) ? 4 : 0;
                // The box also stands for selected hidden spaces at a wrap. It is left out where
                // Next equals End, as in a row broken inside a word.
                c->Brush()->SetStyle(bsSolid);
                c->Brush()->SetColor(clHighlight);
                c->FillRect({xs, y, xe + extra, y + lh});
            }
            if (runEnd > runStart) {
                // The clear brush keeps the text from painting over the highlight just filled.
                c->Brush()->SetStyle(bsClear);
                c->Font()->SetColor(inSel ? clHighlightText : textColor);
                // Characters are placed one by one at their measured places,
                // so drawing and caret positions agree exactly.
                int x = xs;
                for (int i = runStart; i < runEnd; ++i) {
                    const char32_t ch = FChars[std::size_t(i)];
                    // A tab draws nothing and only moves x on.
                    if (ch != U'\t') c->TextOut(x, y, Utf8Encode(Shown(ch)));
                    x += CharWidth(ch);
                }
            }
            // An empty run would not move runStart, so the loop has to be left here.
            if (runEnd == runStart) break;
            runStart = runEnd;
        }
    }
    // The caret is drawn over the finished text by inverting, which keeps it visible on any colour
    // and on the highlight.
    if (Focused() && FCaretOn && enabled) {
        const TPoint p = CaretPoint(FCaret);
        TRect caret{p.x, p.y, p.x + 1, p.y + lh};
        if (p.y + lh > area.Top && p.y < area.Bottom) InvertRect(c->Handle(), &caret);
    }
    // The clip goes before PaintExtras, which may draw outside the text area.
    SelectClipRgn(c->Handle(), nullptr);
    DeleteObject(clip);
    c->Brush()->SetStyle(bsSolid);
    PaintExtras();
}

// ---- clipboard and undo ------------------------------------------------------

void TCustomEdit::DoCopy() {
    // A password never leaves the control.
    if (FPasswordChar || SelLength() == 0) return;
    Clipboard()->SetAsText(SelText());
}

void TCustomEdit::DoCut() {
    // Checked before ReadOnly, so a masked or empty selection is passed over without a beep.
    if (FPasswordChar || SelLength() == 0) return;
    if (FReadOnly) {
        MessageBeep(0);
        return;
    }
    // The copy must come first, as deleting collapses the selection it reads.
    Clipboard()->SetAsText(SelText());
    DeleteSelectionOr(FCaret, FCaret);
}

void TCustomEdit::DoPaste() {
    if (FReadOnly) {
        MessageBeep(0);
        return;
    }
    if (!Clipboard()->HasFormat(CF_TEXT)) return;
    // The flag marks a paste, which makes a single-line edit stop at the first line break.
    InsertTyped(Utf8Decode(Clipboard()->AsText()), true);
}

void TCustomEdit::DoClear() {
    if (FReadOnly || SelLength() == 0) return;
    DeleteSelectionOr(FCaret, FCaret);
}

void TCustomEdit::DoUndo() {
    if (!FCanUndo || FReadOnly) return;
    // Commit saves the present state into these same fields, so they are copied first. Because of
    // that a second undo brings the undone text back: after "ab" became "abc", undo gives "ab" and
    // the next one "abc".
    std::u32string before = FUndoChars;
    const int caret = FUndoCaret, anchor = FUndoAnchor;
    Commit(std::move(before), caret, anchor, true);
}

// ---- keys and mouse ----------------------------------------------------------

void TCustomEdit::KeyAction(WORD key, TShiftState shift) {
    const bool ext = shift.Contains(ssShift), ctrl = shift.Contains(ssCtrl);
    const int n = int(FChars.size());
    switch (key) {
        case VK_LEFT:
            // A plain arrow key with a selection only drops it, to the left end here and to the
            // right end for VK_RIGHT. With Ctrl or Shift the move starts at the caret.
            if (!ext && SelLength() > 0 && !ctrl) MoveCaret(SelStart(), false);
            else MoveCaret(ctrl ? PrevWord(FCaret) : Snap(FCaret - 1), ext);
            break;
        case VK_RIGHT:
            if (!ext && SelLength() > 0 && !ctrl) {
                MoveCaret(SelStart() + SelLength(), false);
            } else {
                int next = FCaret + 1;
                // At a CR the step must be 2: one more would land between CR and LF, and Snap
                // would put the caret back where it was.
                if (FCaret < n && FChars[std::size_t(FCaret)] == U'\r') next = FCaret + 2;
                MoveCaret(ctrl ? NextWord(FCaret) : std::min(next, n), ext);
            }
            break;
        case VK_HOME:
            // Without Ctrl this works on the row as laid out, so in wrapped text it goes to the
            // start of the visible row and not of the whole line.
            MoveCaret(ctrl || !FMultiLine ? 0 : Rows()[std::size_t(RowOf(FCaret))].Start, ext);
            break;
        case VK_END:
            MoveCaret(ctrl || !FMultiLine ? n : Rows()[std::size_t(RowOf(FCaret))].End, ext);
            break;
        case VK_UP:
        case VK_DOWN:
            // A single line has no rows to move between, so Up and Down act as Left and Right with
            // the same shift state.
            if (FMultiLine) MoveVertically(key == VK_UP ? -1 : 1, ext);
            else KeyAction(key == VK_UP ? VK_LEFT : VK_RIGHT, shift);
            break;
        case VK_PRIOR:
        case VK_NEXT:
            if (FMultiLine) {
                // One row less than the view, so a line of the old page stays visible.
                const int page = std::max(1, VisibleRows() - 1);
                // View and caret move by the same number of rows, so the caret keeps its height in
                // the view unless the text ends first.
                SetTopRow(FTopRow + (key == VK_PRIOR ? -page : page));
                MoveVertically(key == VK_PRIOR ? -page : page, ext);
            }
            break;
        case VK_DELETE:
            // Shift+Delete, Ctrl+Insert and Shift+Insert are sent as messages, so descendants that
            // handle WM_CUT, WM_COPY or WM_PASTE see them like any other.
            if (ext) {
                Perform(WM_CUT, 0, 0);
            } else if (FReadOnly) {
                MessageBeep(0);
            } else if (SelLength() > 0) {
                DeleteSelectionOr(FCaret, FCaret);
            } else {
                // Before a line break the range takes CR and LF together, so no half of a pair is
                // left behind.
                const int to = ctrl ? NextWord(FCaret)
                                    : (FCaret < n && FChars[std::size_t(FCaret)] == U'\r' ? FCaret + 2 : FCaret + 1);
                DeleteSelectionOr(FCaret, std::min(to, n));
            }
            break;
        case VK_INSERT:
            if (ctrl) Perform(WM_COPY, 0, 0);
            else if (ext) Perform(WM_PASTE, 0, 0);
            break;
        default: break;
    }
}

void TCustomEdit::CharAction(char32_t ch) {
    // Control codes that have a meaning are handled first; what is left below 32, and 127, is
    // dropped after the switch.
    switch (ch) {
        case 1: SelectAll(); return;                        // Ctrl+A
        case 3: Perform(WM_COPY, 0, 0); return;             // Ctrl+C
        case 22: Perform(WM_PASTE, 0, 0); return;           // Ctrl+V
        case 24: Perform(WM_CUT, 0, 0); return;             // Ctrl+X
        case 26: Perform(WM_UNDO, 0, 0); return;            // Ctrl+Z
        case 8:
            if (FReadOnly) {
                MessageBeep(0);
            } else if (SelLength() > 0) {
                DeleteSelectionOr(FCaret, FCaret);
            } else if (FCaret > 0) {
                int from = FCaret - 1;
                // Backspace at the start of a line removes both characters of the break before it.
                if (from > 0 && FChars[std::size_t(from)] == U'\n' && FChars[std::size_t(from - 1)] == U'\r') --from;
                DeleteSelectionOr(from, FCaret);
            }
            return;
        case U'\r':  // Return: a memo without WantReturns leaves it to the form
        case U'\n':  // Ctrl+Return always breaks the line
            if (FMultiLine && (FWantReturns || ch == U'\n')) InsertTyped(U"\r\n", false);
            return;
        case U'\t':
            if (FMultiLine && FWantTabs) InsertTyped(U"\t", false);
            return;
        default: break;
    }
    if (ch < 32 || ch == 127) return;
    // The beep is given here, since InsertTyped returns without a sound when read-only.
    if (FReadOnly) {
        MessageBeep(0);
        return;
    }
    InsertTyped(std::u32string(1, ch), false);
}

void TCustomEdit::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case CM_TEXTCHANGED:
            // A change made by the edit itself is already in FChars; only text from outside is
            // read in.
            if (!FInternalChange) SyncFromControlText();
            return;
        case CM_FONTCHANGED:
            // The new metrics are in place before the base class handles the message.
            FontMetricsChanged();
            TCustomControl::Dispatch(Message);
            return;
        case CM_CTL3DCHANGED:
            AdjustHeight();
            LayoutChanged();
            TCustomControl::Dispatch(Message);
            return;
        case CM_ENTER:
            // When the focus comes from a mouse click, the click places the caret, so the text is
            // not selected.
            if (FAutoSelect && !FMultiLine && !FControlState.Contains(csLButtonDown)) SelectAll();
            TCustomControl::Dispatch(Message);
            return;
        case CM_ENABLEDCHANGED:
            TCustomControl::Dispatch(Message);
            return;
        case WM_SETFOCUS:
            // RestartCaret starts the timer only when Focused() holds, so the base class handles
            // the message first.
            TCustomControl::Dispatch(Message);
            RestartCaret();
            return;
        case WM_KILLFOCUS:
            if (HandleAllocated()) KillTimer(Handle(), kCaretTimer);
            // Ends a drag, so later mouse moves no longer change the selection of an edit without
            // the focus.
            FSelecting = false;
            TCustomControl::Dispatch(Message);
            Invalidate();
            return;
        case WM_TIMER:
            if (Message.WParam == kCaretTimer) {
                FCaretOn = !FCaretOn;
                Invalidate();
                return;
            }
            break;
        case WM_SIZE:
            TCustomControl::Dispatch(Message);
            // The width decides where rows wrap, so a new size makes them stale.
            LayoutChanged();
            return;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            const int x = MsgX(Message), y = MsgY(Message);
            // The focus is taken before the caret is placed, as entering may itself change the
            // selection.
            if (CanFocus() && !Focused()) SetFocus();
            // ExtraMouseDown is asked first; when it claims the point, moves and the release go to
            // the other Extra methods and the text is left alone.
            if (ExtraMouseDown(x, y)) {
                FExtraCapture = true;
                SetCapture(Handle());
            } else if (Message.Msg == WM_LBUTTONDBLCLK) {
                SelectWordAt(PositionAt(x, y));
                FSelecting = true;
                SetCapture(Handle());
            } else {
                // -1 tells the mouse move that this drag goes by characters, not by words.
                FWordAnchorStart = FWordAnchorEnd = -1;
                MoveCaret(PositionAt(x, y), (Message.WParam & MK_SHIFT) != 0);
                FSelecting = true;
                SetCapture(Handle());
            }
            // Leaves the switch and not the method, so the base class still gets the mouse
            // message.
            break;
        }
        case WM_MOUSEMOVE:
            if (FExtraCapture) {
                ExtraMouseMove(MsgX(Message), MsgY(Message));
            } else if (FSelecting && GetCapture() == Handle()) {
                const int pos = PositionAt(MsgX(Message), MsgY(Message));
                if (FWordAnchorStart >= 0) {
                    // Dragging after a double click extends by whole words.
                    if (pos < FWordAnchorStart) {
                        // The anchor moves to the far end of the word first clicked, so that word
                        // stays selected in both directions. In "one two three" with "two" (4..7)
                        // clicked, dragging to 1 gives anchor 7 and caret 0; dragging to 10 gives
                        // anchor 4 and caret 13.
                        FAnchor = FWordAnchorEnd;
                        MoveCaret(PrevWord(pos + 1) <= pos ? WordStart(pos) : pos, true);
                    } else {
                        FAnchor = FWordAnchorStart;
                        // The maximum keeps the whole first word selected while the mouse is still
                        // inside it.
                        MoveCaret(std::max(FWordAnchorEnd, WordEnd(pos)), true);
                    }
                } else {
                    MoveCaret(pos, true);
                }
            }
            break;
        case WM_LBUTTONUP:
            if (FExtraCapture) {
                FExtraCapture = false;
                ExtraMouseUp(MsgX(Message), MsgY(Message));
            }
            FSelecting = false;
            if (GetCapture() == Handle()) ReleaseCapture();
            break;
        case WM_CAPTURECHANGED:
            // Capture can be lost without a button release, for instance to another window, and
            // the drag has to end then too.
            FSelecting = false;
            FExtraCapture = false;
            break;
        default: break;
    }
    TCustomControl::Dispatch(Message);
}

// What the classic edit window itself does with a message, after the
// control and its descendants had their say.
void TCustomEdit::DefaultHandler(TMessage& Message) {
    switch (Message.Msg) {
        case WM_GETDLGCODE: {
            // Arrows and characters are asked for in any case. Return and Tab stay with the form
            // unless the memo wants them.
            LRESULT code = DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
            if (FMultiLine) {
                if (FWantReturns) code |= DLGC_WANTALLKEYS;
                if (FWantTabs) code |= DLGC_WANTTAB;
            }
            Message.Result = code;
            return;
        }
        case WM_KEYDOWN:
            KeyAction(WORD(Message.WParam), KeyDataToShiftState(Message.LParam));
            return;
        case WM_CHAR: {
            CharAction(char32_t(Message.WParam));
            return;
        }
        case WM_CUT: DoCut(); return;
        case WM_COPY: DoCopy(); return;
        case WM_PASTE: DoPaste(); return;
        case WM_CLEAR: DoClear(); return;
        case WM_UNDO:
        case EM_UNDO:
            // The answer is taken before DoUndo runs and tells whether an undo step was stored.
            Message.Result = FCanUndo ? TRUE : FALSE;
            DoUndo();
            return;
        case EM_CANUNDO: Message.Result = FCanUndo ? TRUE : FALSE; return;
        case EM_EMPTYUNDOBUFFER: FCanUndo = false; return;
        case EM_GETSEL: {
            const int s = SelStart(), e = s + SelLength();
            // Both pointers are optional. They receive full positions, while the packed result
            // holds 16 bits for each end and is capped at 65535.
            if (auto* p = reinterpret_cast<DWORD*>(Message.WParam)) *p = DWORD(s);
            if (auto* p = reinterpret_cast<DWORD*>(Message.LParam)) *p = DWORD(e);
            Message.Result = MAKELRESULT(std::min(s, 0xFFFF), std::min(e, 0xFFFF));
            return;
        }
        case EM_SETSEL: {
            const int n = int(FChars.size());
            int s = int(std::intptr_t(Message.WParam)), e = int(Message.LParam);
            // A negative start drops the selection at the caret. With a start of 0, an end of -1
            // selects everything, since a negative or too large end means the end of the text.
            if (s < 0) {
                s = e = FCaret;
            }
            if (e < 0 || e > n) e = n;
            // The start becomes the anchor and the end the caret, so a start after the end is
            // allowed and leaves the caret in front.
            FAnchor = Snap(s);
            FCaret = Snap(e);
            ScrollCaretIntoView();
            RestartCaret();
            SelectionSetFromCode();
            return;
        }
        case EM_GETRECT:
            if (auto* r = reinterpret_cast<TRect*>(Message.LParam)) *r = TextArea();
            return;
        case EM_SETRECT:
        case EM_SETRECTNP:
            // A null pointer returns to the area worked out from border and size.
            if (auto* r = reinterpret_cast<const TRect*>(Message.LParam)) {
                FFormatRect = *r;
                FFormatRectSet = true;
            } else {
                FFormatRectSet = false;
            }
            LayoutChanged();
            return;
        case EM_SCROLLCARET: ScrollCaretIntoView(); Invalidate(); return;
        case EM_GETMODIFY: Message.Result = FModified ? TRUE : FALSE; return;
        case EM_SETMODIFY: FModified = Message.WParam != 0; return;
        // Counts rows as laid out, so a wrapped line counts more than once and empty text counts
        // as 1.
        case EM_GETLINECOUNT: Message.Result = LRESULT(Rows().size()); return;
        case EM_GETFIRSTVISIBLELINE: Message.Result = FTopRow; return;
        case EM_LINEINDEX: {
            const int line = int(std::intptr_t(Message.WParam));
            const auto& rows = Rows();
            // A negative line asks for the caret's row; a line past the end gives -1 as the
            // result.
            const int r = line < 0 ? RowOf(FCaret) : line;
            Message.Result = r < int(rows.size()) ? rows[std::size_t(r)].Start : -1;
            return;
        }
        case EM_LINEFROMCHAR: {
            const int pos = int(std::intptr_t(Message.WParam));
            Message.Result = RowOf(pos < 0 ? FCaret : pos);
            return;
        }
        case EM_LINELENGTH: {
            const int pos = int(std::intptr_t(Message.WParam));
            const TRow& row = Rows()[std::size_t(RowOf(pos < 0 ? FCaret : pos))];
            // The break and the spaces hidden at a wrap are not part of the length.
            Message.Result = row.End - row.Start;
            return;
        }
        case EM_REPLACESEL: {
            const char* text = reinterpret_cast<const char*>(Message.LParam);
            // A null text counts as empty, so the selection is just deleted.
            SetSelText(text ? text : "");
            // The replacement has already overwritten the older undo step, so clearing the flag
            // leaves nothing to undo.
            if (Message.WParam == 0) FCanUndo = false;
            return;
        }
        case EM_LIMITTEXT: SetMaxLength(int(Message.WParam)); return;
        // No limit is stored as 0 but reported as a very large number, as a caller would read 0 as
        // no room.
        case EM_GETLIMITTEXT: Message.Result = FMaxLength > 0 ? FMaxLength : 0x7FFFFFFE; return;
        case EM_SETPASSWORDCHAR: SetPasswordChar(char32_t(Message.WParam)); return;
        case EM_GETPASSWORDCHAR: Message.Result = LRESULT(FPasswordChar); return;
        case EM_SETREADONLY: SetReadOnly(Message.WParam != 0); Message.Result = TRUE; return;
        default: TCustomControl::DefaultHandler(Message);
    }
}

// The accessors are bound to property names here, and TEdit below promotes a selection by the same
// names, so a renamed property must be changed in both lists.
TAMARIN_REGISTER_CLASS(TCustomEdit) {
    using E = TCustomEdit;
    published.offer("AutoSelect", &E::AutoSelect, &E::SetAutoSelect).Default(true);
    published.offer("AutoSize", &E::AutoSize, &E::SetAutoSize).Default(true);
    published.offer("BorderStyle", &E::BorderStyle, &E::SetBorderStyle).Default(bsSingle);
    published.offer("CharCase", &E::CharCase, &E::SetCharCase).Default(ecNormal);
    published.offer("HideSelection", &E::HideSelection, &E::SetHideSelection).Default(true);
    published.offer("MaxLength", &E::MaxLength, &E::SetMaxLength).Default(0);
    published.offer("OEMConvert", &E::OEMConvert, &E::SetOEMConvert).Default(false);
    // Published as text through the two helper methods, so an unset mask reads as an empty string
    // and not as a zero character.
    published.offer("PasswordChar", &E::PasswordCharText, &E::SetPasswordCharText).Type("Char");
    published.offer("ReadOnly", &E::ReadOnly, &E::SetReadOnly).Default(false);
    published.offer("ImeMode", &E::ImeMode, &E::SetImeMode).Default(imDontCare);
    published.offer("ImeName", &E::ImeName, &E::SetImeName).Type("TImeName");
    published.offerEvent("OnChange", &E::OnChange);
    // An edit has its own window colour and is a tab stop.
    published.offer("ParentColor").Default(false);
    // Both of these defaults match what the constructor sets and have to change with it.
    published.offer("TabStop").Default(true);
}

TAMARIN_REGISTER_CLASS(TEdit) {
    // TEdit adds no behaviour in this block, only the choice of properties; ImeMode and ImeName
    // are offered above but not promoted here.
    published.promote({"AutoSelect", "AutoSize", "BorderStyle", "CharCase", "Color", "Ctl3D",
                       "Enabled", "Font", "HideSelection", "MaxLength", "OEMConvert", "ParentColor", "ParentCtl3D",
                       "ParentFont", "ParentShowHint", "PasswordChar", "PopupMenu", "ReadOnly",
                       "ShowHint", "TabOrder", "TabStop", "Text", "Visible", "OnChange", "OnClick",
                       "OnDblClick", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp",
                       "OnMouseDown", "OnMouseMove", "OnMouseUp"});
}

}  // namespace tamarin
