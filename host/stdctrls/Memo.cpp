/*
 * Keeps the hard lines of a multi-line edit as a string list, and draws and works the scroll bars
 * in its client area. Reads of the lines go to a cached split of the text, which CM_TEXTCHANGED
 * marks stale. Edits run on a copy of the lines that is joined with CR LF and set as the whole
 * text, except that lines put at the end go in as a tail. While an update is open the edits gather
 * in a pending list instead. Painting and mouse handling work out the bars with the same
 * arithmetic, so a change to one has to be made in the other.
 */
#include "host/stdctrls/Memo.h"

#include <algorithm>

#include "host/core/StrUtils.h"
#include "host/gdi/Edges.h"
#include "host/gdi/Gdi.h"
#include "host/user/Frame.h"

namespace tamarin {

// ---- TMemoStrings -------------------------------------------------------------

namespace {

// Cuts at the pair CR LF; a lone CR or LF stays inside its line. Empty text gives no lines,
// "a\r\n" gives the one line "a", and "a\r\n\r\nb" gives "a", "" and "b". Store and Append place
// their breaks to suit this rule, so it cannot change without them.
std::vector<std::string> SplitAtBreaks(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        // A final break ends the last line rather than opening a new one.
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

}  // namespace

// The result refers to one of the two stored lists and goes stale with the next change, which is
// why Get copies its line out and Change works on a copy.
const std::vector<std::string>& TMemoStrings::Lines() const {
    if (FUpdating) return FPending;
    if (!FSplitValid) {
        FSplit = SplitAtBreaks(FMemo->Text());
        FSplitValid = true;
    }
    return FSplit;
}

// count is the first index refused: with three lines, 0 to 2 pass. Insert has its own test because
// there the index may equal the count.
void TMemoStrings::CheckIndex(int index, int count) const {
    if (index < 0 || index >= count)
        throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
}

// During an update edit runs straight on the pending list. Otherwise it gets a copy, so that the
// cached split still matches the memo's text until Store sets the new one.
template <class F>
void TMemoStrings::Change(F&& edit) {
    if (FUpdating) {
        edit(FPending);
        return;
    }
    std::vector<std::string> lines = Lines();
    edit(lines);
    Store(lines);
}

// Joins the lines so that SplitAtBreaks gives the same ones back, as long as none holds a CR LF
// itself: "a", "b" becomes "a\r\nb", a lone empty line becomes "\r\n", and no lines become an
// empty text.
void TMemoStrings::Store(const std::vector<std::string>& lines) {
    if (FUpdating) {
        FPending = lines;
        return;
    }
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) text += "\r\n";
        text += lines[i];
    }
    // A final break ends the last line (Split), so an empty last line needs one of its own.
    if (!lines.empty() && lines.back().empty()) text += "\r\n";
    FMemo->SetText(text);
}

int TMemoStrings::Count() const { return int(Lines().size()); }

std::string TMemoStrings::Get(int index) const {
    const std::vector<std::string>& lines = Lines();
    CheckIndex(index, int(lines.size()));
    return lines[std::size_t(index)];
}

// Unlike Insert, this does not cut s at breaks; a CR LF in it makes further lines once the text is
// split again.
void TMemoStrings::Put(int index, const std::string& s) {
    CheckIndex(index, Count());
    Change([&](std::vector<std::string>& lines) { lines[std::size_t(index)] = s; });
}

void TMemoStrings::Insert(int index, const std::string& s) {
    if (index < 0 || index > Count())
        throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
    // A line given with breaks becomes several lines.
    std::vector<std::string> parts;
    // CR LF counts as one break, a lone CR or LF as one too. What follows the last break is pushed
    // even when empty, so "a\n" gives "a" and "", and parts holds at least one entry, which Append
    // needs for parts.back().
    std::size_t start = 0;
    while (true) {
        std::size_t end = s.find_first_of("\r\n", start);
        parts.push_back(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + ((s[end] == '\r' && end + 1 < s.size() && s[end + 1] == '\n') ? 2 : 1);
    }
    // Count() has just brought FSplit up to date, and Append depends on that because it extends
    // the list in place. During an update the memo's text is left alone, so the lines go to the
    // pending list below.
    if (!FUpdating && index == Count()) {
        Append(parts);
        return;
    }
    Change([&](std::vector<std::string>& lines) { lines.insert(lines.begin() + index, parts.begin(), parts.end()); });
}

// The text after the new lines is the text before plus a tail, so the memo
// takes only the tail: what Store would write for the old lines and the new
// ones, less what the text holds already.
void TMemoStrings::Append(const std::vector<std::string>& parts) {
    const std::u32string_view text = FMemo->Chars();
    std::string tail;
    // A text that already ends in a break needs no other before the new line: adding "b" to "a"
    // makes the tail "\r\nb", adding it to "a\r\n" makes just "b".
    if (!text.empty() && !text.ends_with(U"\r\n")) tail = "\r\n";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) tail += "\r\n";
        tail += parts[i];
    }
    // As in Store, an empty last line needs its own break: adding "" to "a" sends "\r\n\r\n",
    // which splits into "a" and "".
    if (parts.back().empty()) tail += "\r\n";
    FSplit.insert(FSplit.end(), parts.begin(), parts.end());
    FMemo->AppendFromCode(tail);
    // The case rule may have changed what was taken in.
    if (FMemo->CharCase() != ecNormal) FSplitValid = false;
}

void TMemoStrings::Delete(int index) {
    CheckIndex(index, Count());
    Change([&](std::vector<std::string>& lines) { lines.erase(lines.begin() + index); });
}

void TMemoStrings::Clear() { Store({}); }

void TMemoStrings::SetUpdateState(bool updating) {
    if (updating) {
        // Read before the flag is set: with FUpdating true, Lines() would return FPending itself
        // and the memo's lines would not be fetched.
        FPending = Lines();
        FUpdating = true;
    } else {
        // Cleared first, or Store would write the list back into FPending and the memo would get
        // nothing.
        FUpdating = false;
        Store(FPending);
        FPending.clear();
    }
}

// ---- TCustomMemo --------------------------------------------------------------

TCustomMemo::TCustomMemo(TComponent* AOwner) : TCustomEdit(AOwner), FLines(std::make_unique<TMemoStrings>(this)) {
    SetAutoSize(false);
    SetMultiLine(true);
    SetWordWrapMode(true);
    SetWantReturnsMode(true);
    SetBounds(Left(), Top(), 185, 89);
}

TCustomMemo::~TCustomMemo() = default;

void TCustomMemo::Dispatch(TMessage& Message) {
    // Before the edit takes the new text in, so that its OnChange reads the new lines.
    if (Message.Msg == CM_TEXTCHANGED) FLines->TextChanged();
    inherited::Dispatch(Message);
}

// The bars take their room from the text through ReservedSpace, hence the new layout.
void TCustomMemo::SetScrollBars(TScrollStyle value) {
    if (FScrollBars == value) return;
    FScrollBars = value;
    LayoutChanged();
}

TPoint TCustomMemo::CaretPosition() {
    const std::string text = Text();
    int line = 0, lineStart = 0, pos = 0;
    for (std::size_t i = 0; i < text.size() && pos < CaretPos();) {
        std::size_t at = i;
        Utf8Next(text, i);
        ++pos;
        if (text[at] == '\n') {
            ++line;
            lineStart = pos;
        }
    }
    return {CaretPos() - lineStart, line};
}

TSize TCustomMemo::ReservedSpace() {
    const int size = GetSystemMetrics(SM_CXVSCROLL);
    return {HasVertical() ? size : 0, HasHorizontal() ? size : 0};
}

namespace {
// The bars are set in from the client edge by this width, so that they do not paint over the
// border.
int BorderWidth(TCustomEdit* e) { return e->BorderStyle() == bsSingle ? (e->Ctl3D() ? 2 : 1) : 0; }
}  // namespace

// With both bars shown each stops short of the other, which leaves a corner square that
// PaintExtras fills.
TRect TCustomMemo::VerticalBar() {
    const int b = BorderWidth(this), size = GetSystemMetrics(SM_CXVSCROLL);
    const TRect c = ClientRect();
    return {c.Right - b - size, c.Top + b, c.Right - b, c.Bottom - b - (HasHorizontal() ? size : 0)};
}

TRect TCustomMemo::HorizontalBar() {
    const int b = BorderWidth(this), size = GetSystemMetrics(SM_CYHSCROLL);
    const TRect c = ClientRect();
    return {c.Left + b, c.Bottom - b - size, c.Right - b - (HasVertical() ? size : 0), c.Bottom - b};
}

// A classic scroll bar: two raised arrow buttons, the track in the scroll
// bar colour, and a raised thumb sized to the page.
void TCustomMemo::PaintBar(const TRect& bar, bool vertical, int position, int range, int page) {
    TCanvas* c = Canvas();
    // size is the thickness across the bar and length the extent along it, so the arithmetic below
    // serves both directions.
    const int size = vertical ? bar.Right - bar.Left : bar.Bottom - bar.Top;
    const int length = vertical ? bar.Bottom - bar.Top : bar.Right - bar.Left;
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(clScrollBar);
    c->FillRect(bar);
    // first selects the up or left arrow, otherwise down or right. The rectangle comes by value
    // because DrawEdge is given a pointer to it.
    auto button = [&](TRect r, bool first) {
        c->Brush()->SetColor(clBtnFace);
        c->FillRect(r);
        DrawEdge(c->Handle(), &r, EDGE_RAISED, BF_RECT);
        const int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
        std::vector<TPoint> tri;
        if (vertical) tri = first ? std::vector<TPoint>{{cx - 3, cy + 1}, {cx + 3, cy + 1}, {cx, cy - 2}}
                                  : std::vector<TPoint>{{cx - 3, cy - 1}, {cx + 3, cy - 1}, {cx, cy + 2}};
        else tri = first ? std::vector<TPoint>{{cx + 1, cy - 3}, {cx + 1, cy + 3}, {cx - 2, cy}}
                         : std::vector<TPoint>{{cx - 1, cy - 3}, {cx - 1, cy + 3}, {cx + 2, cy}};
        // The arrows turn gray when the content fits the page, just as the thumb is then left out.
        const bool active = Enabled() && range > page;
        c->Pen()->SetColor(active ? clBtnText : clGrayText);
        c->Brush()->SetColor(active ? clBtnText : clGrayText);
        c->Polygon(tri);
    };
    // The buttons are square but take at most half the length each, so on a very short bar they
    // meet instead of overlapping.
    const int arrow = std::min(size, length / 2);
    if (vertical) {
        button({bar.Left, bar.Top, bar.Right, bar.Top + arrow}, true);
        button({bar.Left, bar.Bottom - arrow, bar.Right, bar.Bottom}, false);
    } else {
        button({bar.Left, bar.Top, bar.Left + arrow, bar.Bottom}, true);
        button({bar.Right - arrow, bar.Top, bar.Right, bar.Bottom}, false);
    }
    const int track = length - 2 * arrow;
    // Past this point range exceeds page, so the thumb is shorter than the track or as short as
    // its minimum of 8 pixels, which the track is sure to hold.
    if (range <= page || track < 8 || !Enabled()) return;
    // The thumb has the page's share of the track, and its offset spreads the remaining pixels
    // over the range - page positions. With a track of 168, a range of 40 and a page of 10 the
    // thumb is 42 long; position 15 puts it at 63 and position 30 at 126, flush with the end.
    const int thumb = std::max(8, track * page / range);
    const int offset = (track - thumb) * position / std::max(1, range - page);
    TRect t = vertical ? TRect{bar.Left, bar.Top + arrow + offset, bar.Right, bar.Top + arrow + offset + thumb}
                       : TRect{bar.Left + arrow + offset, bar.Top, bar.Left + arrow + offset + thumb, bar.Bottom};
    c->Brush()->SetColor(clBtnFace);
    c->FillRect(t);
    DrawEdge(c->Handle(), &t, EDGE_RAISED, BF_RECT);
}

// The vertical bar is measured in rows and the horizontal one in pixels; position, range and page
// of one PaintBar call have to share a unit.
void TCustomMemo::PaintExtras() {
    const TRect area = TextArea();
    if (HasVertical()) PaintBar(VerticalBar(), true, TopRow(), LineCount(), VisibleRows());
    if (HasHorizontal()) PaintBar(HorizontalBar(), false, ScrollX(), ContentWidth(), area.Right - area.Left);
    if (HasVertical() && HasHorizontal()) {
        const TRect v = VerticalBar(), h = HorizontalBar();
        Canvas()->Brush()->SetColor(clBtnFace);
        Canvas()->FillRect({v.Left, h.Top, v.Right, h.Bottom});
    }
}

// True tells the caller that a bar took the click; false leaves it to the text.
bool TCustomMemo::ExtraMouseDown(int x, int y) {
    const TRect area = TextArea();
    if (HasVertical() && RectContains(VerticalBar(), {x, y})) {
        const TRect bar = VerticalBar();
        const int arrow = std::min(bar.Right - bar.Left, (bar.Bottom - bar.Top) / 2);
        // A page is one row less than fits, so one row stays in view as context; the minimum of 1
        // keeps a very low memo scrolling.
        const int page = std::max(1, VisibleRows() - 1);
        if (y < bar.Top + arrow) SetTopRow(TopRow() - 1);
        else if (y >= bar.Bottom - arrow) SetTopRow(TopRow() + 1);
        else {
            // Repeats PaintBar's thumb arithmetic to find the thumb's top edge. Above it the click
            // pages up, from it downwards it pages down.
            const int track = bar.Bottom - bar.Top - 2 * arrow, range = LineCount(), rows = VisibleRows();
            const int thumb = range > rows ? std::max(8, track * rows / range) : track;
            const int offset = range > rows ? (track - thumb) * TopRow() / std::max(1, range - rows) : 0;
            SetTopRow(y < bar.Top + arrow + offset ? TopRow() - page : TopRow() + page);
        }
        return true;
    }
    if (HasHorizontal() && RectContains(HorizontalBar(), {x, y})) {
        const TRect bar = HorizontalBar();
        const int arrow = std::min(bar.Bottom - bar.Top, (bar.Right - bar.Left) / 2);
        const int width = area.Right - area.Left;
        // With content 500 wide and an area of 180 the furthest position is 321. From 200, a click
        // on the right half of the track asks for 380 and the clamp below gives 321.
        const int maxX = std::max(0, ContentWidth() - width + 1);
        int nx = ScrollX();
        if (x < bar.Left + arrow) nx -= 8;
        else if (x >= bar.Right - arrow) nx += 8;
        else nx += (x < (bar.Left + bar.Right) / 2 ? -width : width);
        SetScrollX(std::clamp(nx, 0, maxX));
        return true;
    }
    return false;
}

// These two classes are registered without properties; TMemo and TRichEdit publish them through
// PublishMemo.
TAMARIN_REGISTER_CLASS(TMemoStrings) {}
TAMARIN_REGISTER_CLASS(TCustomMemo) {}

namespace {
// One property list for both memo classes, so that a property added here appears in each.
// plainText is passed as true for TRichEdit alone.
template <class C>
void PublishMemo(TPublished<C>& published, bool plainText) {
    published.promote("Align");
    published.add("Alignment", &TCustomMemo::Alignment, &TCustomMemo::SetAlignment).Default(taLeftJustify);
    published.promote({"BorderStyle", "Color", "Ctl3D", "Enabled", "Font", "HideSelection"});
    published.add("Lines", &TCustomMemo::Lines);
    published.promote({"MaxLength", "OEMConvert", "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint"});
    // The compile-time test drops this statement for TMemo, whose published list cannot take
    // accessors of TRichEdit.
    if constexpr (std::is_same_v<C, TRichEdit>)
        if (plainText) published.add("PlainText", &TRichEdit::PlainText, &TRichEdit::SetPlainText).Default(true);
    published.promote({"PopupMenu", "ReadOnly"});
    // The defaults of ScrollBars, WantReturns and WordWrap repeat what the field initialiser and
    // the constructor set, and have to change along with them.
    published.add("ScrollBars", &TCustomMemo::ScrollBars, &TCustomMemo::SetScrollBars).Default(ssNone);
    published.promote({"ShowHint", "TabOrder", "TabStop", "Visible"});
    published.add("WantReturns", &TCustomMemo::WantReturns, &TCustomMemo::SetWantReturns).Default(true);
    published.add("WantTabs", &TCustomMemo::WantTabs, &TCustomMemo::SetWantTabs).Default(false);
    published.add("WordWrap", &TCustomMemo::WordWrap, &TCustomMemo::SetWordWrap).Default(true);
    published.promote({"OnChange", "OnClick", "OnDblClick", "OnEnter", "OnExit", "OnKeyDown",
                       "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
}
}  // namespace

TAMARIN_REGISTER_CLASS(TMemo) { PublishMemo(published, false); }
TAMARIN_REGISTER_CLASS(TRichEdit) { PublishMemo(published, true); }

}  // namespace tamarin
