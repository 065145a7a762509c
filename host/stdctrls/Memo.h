#pragma once
// TCustomMemo, TMemo and a plain-text TRichEdit: the multi-line edit.
// Lines is a TStrings view of the text: its lines are the text's hard lines
// (split at CR LF), whatever WordWrap shows; changing Lines changes the
// text and Text is the lines joined by CR LF. LineCount gives the rows on
// screen (with WordWrap, a long line takes several).
//
// Scroll bars (ssHorizontal, ssVertical, ssBoth) are drawn by the control in
// its client area in the classic look; their arrows scroll by a line (a
// character width sideways), a click on the track by a page. WantReturns
// (default True) lets Return break lines, otherwise Return goes to the form
// and Ctrl+Return breaks the line; WantTabs (default False) lets Tab insert
// a tab instead of moving the focus.
#include <memory>

#include "host/core/Strings.h"
#include "host/stdctrls/StdEdit.h"

namespace tamarin {

TAMARIN_ENUM(TScrollStyle, ssNone, ssHorizontal, ssVertical, ssBoth)

class TCustomMemo;

// The memo's text is split into lines once after each change of it, so
// reading the lines one by one costs the text once, not once per line.
// While an update is open the lines are edited aside and the text is set
// once at its end. Adding lines at the end costs only the new lines: the
// memo takes them in as a tail of its text (a log of many lines stays fast).
class TMemoStrings : public TStrings {
    TAMARIN_CLASS(TMemoStrings, TStrings)
public:
    explicit TMemoStrings(TCustomMemo* memo) : FMemo(memo) {}
    int Count() const override;
    std::string Get(int index) const override;
    void Put(int index, const std::string& s) override;
    void Insert(int index, const std::string& s) override;
    void Delete(int index) override;
    void Clear() override;

    // The memo's text changed: the lines are split again when next read.
    void TextChanged() { FSplitValid = false; }

protected:
    void SetUpdateState(bool updating) override;

private:
    // The lines as they stand: the pending ones while updating.
    const std::vector<std::string>& Lines() const;
    void CheckIndex(int index, int count) const;
    // Applies edit to the lines and hands them to the memo.
    template <class F>
    void Change(F&& edit);
    void Store(const std::vector<std::string>& lines);
    void Append(const std::vector<std::string>& parts);
    TCustomMemo* FMemo;
    bool FUpdating = false;
    std::vector<std::string> FPending;  // the lines while updating
    mutable std::vector<std::string> FSplit;  // the text's lines, when FSplitValid
    mutable bool FSplitValid = false;
};

class TCustomMemo : public TCustomEdit {
    TAMARIN_CLASS(TCustomMemo, TCustomEdit)
public:
    explicit TCustomMemo(TComponent* AOwner);
    ~TCustomMemo() override;

    TStrings* Lines() const { return FLines.get(); }
    void SetLines(TStrings* value) { FLines->Assign(value); }
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle value);
    bool WordWrap() const { return TCustomEdit::WordWrap(); }
    void SetWordWrap(bool value) { SetWordWrapMode(value); }
    bool WantReturns() const { return TCustomEdit::WantReturns(); }
    void SetWantReturns(bool value) { SetWantReturnsMode(value); }
    bool WantTabs() const { return TCustomEdit::WantTabs(); }
    void SetWantTabs(bool value) { SetWantTabsMode(value); }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value) { FAlignment = value; }
    // Rows on screen.
    int LineCount() { return int(Rows().size()); }
    // The hard line and column of the caret.
    TPoint CaretPosition();

    void Dispatch(TMessage& Message) override;

protected:
    TSize ReservedSpace() override;
    void PaintExtras() override;
    bool ExtraMouseDown(int x, int y) override;

private:
    friend class TMemoStrings;
    bool HasVertical() const { return FScrollBars == ssVertical || FScrollBars == ssBoth; }
    bool HasHorizontal() const { return FScrollBars == ssHorizontal || FScrollBars == ssBoth; }
    TRect VerticalBar();
    TRect HorizontalBar();
    void PaintBar(const TRect& bar, bool vertical, int position, int range, int page);
    std::unique_ptr<TMemoStrings> FLines;
    TScrollStyle FScrollBars = ssNone;
    TAlignment FAlignment = taLeftJustify;
};

class TMemo : public TCustomMemo {
    TAMARIN_CLASS(TMemo, TCustomMemo)
public:
    explicit TMemo(TComponent* AOwner) : TCustomMemo(AOwner) {}
};

// The rich edit of this host keeps plain text only: PlainText is always
// honoured as True for what is stored and shown.
class TRichEdit : public TCustomMemo {
    TAMARIN_CLASS(TRichEdit, TCustomMemo)
public:
    explicit TRichEdit(TComponent* AOwner) : TCustomMemo(AOwner) {}
    bool PlainText() const { return FPlainText; }
    void SetPlainText(bool value) { FPlainText = value; }

private:
    bool FPlainText = true;
};

}  // namespace tamarin
