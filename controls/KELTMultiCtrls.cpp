/*
 * Draws a bar of titled sections whose borders can be dragged. TKELHeaderStrings is the string
 * list behind it, holding a title, a width and an object for each string, and its edits repaint
 * the header through Changed. A drag passes through several messages in order: WM_NCHITTEST stores
 * the point, WM_SETCURSOR lets ChooseCursor pick the border, MouseDown captures the mouse,
 * MouseMove sets the width and MouseUp reports it. The last section is shown over whatever client
 * width is left, not at its stored width.
 */
#include "controls/KELTMultiCtrls.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <unordered_set>

#include "host/core/StrUtils.h"
#include "host/gdi/Bitmap.h"
#include "host/gdi/Edges.h"
#include "host/gdi/TextLayout.h"
#include "host/user/Input.h"
#include "host/vcl/Forms.h"

namespace tamarin {

namespace {

constexpr unsigned TitleFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_END_ELLIPSIS;

// Widths are added up as long long and brought back here, so a sum past INT_MAX stops at INT_MAX
// instead of overflowing.
int ClampToInt(long long v) { return int(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

}  // namespace

// ---- TKELHeaderStrings -------------------------------------------------------

TAMARIN_REGISTER_CLASS(TKELHeaderStrings) {
    // The plain lines are still read from older files, but the sections are
    // written with their widths.
    published.redeclare("Strings").Stored(false);
    published.add("Sections", &TKELHeaderStrings::StoredSections, &TKELHeaderStrings::SetStoredSections)
        .Stored(&TKELHeaderStrings::HasSections);
}

TKELHeaderStrings::~TKELHeaderStrings() = default;

void TKELHeaderStrings::CheckIndex(int index) const {
    if (index < 0 || index >= Count()) throw EStringListError("List index out of bounds (" + IntToStr(index) + ")");
}

const TKELHeaderSection& TKELHeaderStrings::Section(int index) const {
    CheckIndex(index);
    return *FSections[size_t(index)];
}

void TKELHeaderStrings::SetSectionWidth(int index, int width) {
    CheckIndex(index);
    FSections[size_t(index)]->Width = width;
    Changed();
}

std::string TKELHeaderStrings::Get(int index) const { return Section(index).Title; }

TObject* TKELHeaderStrings::GetObject(int index) const { return Section(index).Object; }

// Measures in the header's font on a scratch bitmap, so the header needs no window. A title 40
// pixels wide gives a section of 48; a list without a header uses DefaultWidth.
int TKELHeaderStrings::NewSectionWidth(const std::string& title) const {
    if (!FHeader) return DefaultWidth;
    TBitmap scratch(1, 1);
    scratch.Canvas()->Font()->Assign(FHeader->Font());
    return scratch.Canvas()->TextWidth(title) + 8;
}

void TKELHeaderStrings::Changed() {
    // Silent during an update; SetUpdateState repaints once when the update ends.
    if (FHeader && !FUpdating) FHeader->Invalidate();
}

// Replaces the whole section: the object is carried over, but the width is measured again, so one
// set by dragging is lost. A reference got earlier from Section is no longer valid.
void TKELHeaderStrings::Put(int index, const std::string& s) {
    CheckIndex(index);
    auto section = std::make_unique<TKELHeaderSection>();
    section->Title = s;
    section->Width = NewSectionWidth(s);
    section->Object = FSections[size_t(index)]->Object;
    FSections[size_t(index)] = std::move(section);
    Changed();
}

void TKELHeaderStrings::PutObject(int index, TObject* obj) {
    CheckIndex(index);
    FSections[size_t(index)]->Object = obj;
    Changed();
}

void TKELHeaderStrings::Insert(int index, const std::string& s) {
    // CheckIndex does not fit here, because index == Count() is allowed and appends.
    if (index < 0 || index > Count()) throw EStringListError("List index out of bounds (" + IntToStr(index) + ")");
    auto section = std::make_unique<TKELHeaderSection>();
    section->Title = s;
    section->Width = NewSectionWidth(s);
    FSections.insert(FSections.begin() + index, std::move(section));
    Changed();
}

void TKELHeaderStrings::Delete(int index) {
    CheckIndex(index);
    FSections.erase(FSections.begin() + index);
    Changed();
}

void TKELHeaderStrings::Clear() { FSections.clear(); }

// Keeps the widths of sections that stay. Titles missing from the source are dropped first, then
// both lists are walked in order. With A 50, B 70 and C 90, assigning A, C, D drops B, keeps A at
// 50 and C at 90, and measures D. Assigning C, A instead keeps only A's width, since C comes
// before its turn and is made new.
void TKELHeaderStrings::Assign(TPersistent* Source) {
    auto* source = dynamic_cast<TStrings*>(Source);
    if (!source) return TStrings::Assign(Source);
    if (source == this) return;
    TStringsUpdate update(*this);
    std::unordered_set<std::string> wanted;
    for (int j = 0; j < source->Count(); ++j) wanted.insert(source->Get(j));
    std::erase_if(FSections, [&](const auto& s) { return !wanted.contains(s->Title); });

    std::vector<std::unique_ptr<TKELHeaderSection>> sections;
    sections.reserve(size_t(source->Count()));
    size_t kept = 0;
    for (int j = 0; j < source->Count(); ++j) {
        const std::string title = source->Get(j);
        if (kept < FSections.size() && FSections[kept]->Title == title) {
            // A kept section also keeps its own Object; only new ones take the source's. Widths
            // are not read from the source, even when it is a header list too.
            sections.push_back(std::make_unique<TKELHeaderSection>(*FSections[kept]));
            ++kept;
        } else {
            auto section = std::make_unique<TKELHeaderSection>();
            section->Title = title;
            section->Width = NewSectionWidth(title);
            section->Object = source->GetObject(j);
            sections.push_back(std::move(section));
        }
    }
    FSections = std::move(sections);
    Changed();
}

void TKELHeaderStrings::SetUpdateState(bool updating) {
    FUpdating = updating;
    if (!updating && FHeader) FHeader->Invalidate();
}

TStringVector TKELHeaderStrings::StoredSections() const {
    TStringVector entries;
    entries.reserve(FSections.size());
    // A section of width 120 titled Name becomes a NUL, 120, a NUL and Name. The leading NUL tells
    // such an entry from a plain title.
    for (const auto& s : FSections) entries.push_back(std::string(1, '\0') + IntToStr(s->Width) + '\0' + s->Title);
    return entries;
}

void TKELHeaderStrings::SetStoredSections(const TStringVector& entries) {
    TStringsUpdate update(*this);
    Clear();
    for (const std::string& entry : entries) {
        auto section = std::make_unique<TKELHeaderSection>();
        section->Width = DefaultWidth;
        if (!entry.empty() && entry[0] == '\0') {
            // For a NUL, 120, a NUL and Name, end is 4, the width is the three characters from 1
            // and the title starts at 5. Without a second NUL the rest is all width and the title
            // stays empty; a width that is no number gives DefaultWidth.
            const size_t end = entry.find('\0', 1);
            const std::string_view width = std::string_view(entry).substr(1, end == std::string::npos ? std::string::npos : end - 1);
            section->Width = StrToIntDef(width, DefaultWidth);
            if (end != std::string::npos) section->Title = entry.substr(end + 1);
        } else {
            // A plain title gets DefaultWidth, not a measured width.
            section->Title = entry;
        }
        FSections.push_back(std::move(section));
    }
}

// ---- TKELHeader --------------------------------------------------------------

TAMARIN_REGISTER_CLASS(TKELHeader) {
    published.add("Sections", &TKELHeader::Sections, &TKELHeader::SetSections);
    published.add("AllowResize", &TKELHeader::AllowResize, &TKELHeader::SetAllowResize).Default(true);
    published.add("BorderStyle", &TKELHeader::BorderStyle, &TKELHeader::SetBorderStyle).Default(bsSingle);
    published.add("Font3D", &TKELHeader::Font3D, &TKELHeader::SetFont3D);
    published.add("Background", &TKELHeader::Background, &TKELHeader::SetBackground);
    published.event("OnSizing", &TKELHeader::OnSizing).Type("TSectionEvent");
    published.event("OnSized", &TKELHeader::OnSized).Type("TSectionEvent");
    published.promote({"Align", "Enabled", "Font", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint",
                       "TabOrder", "TabStop", "Visible"});
    published.add("About", &TKELHeader::About);
}

TKELHeader::TKELHeader(TComponent* AOwner)
    : TKELCustomControl(AOwner),
      FSections(std::make_unique<TKELHeaderStrings>(this)),
      FFont3D(std::make_unique<TKELFont3D>(this)) {
    SetBounds(Left(), Top(), 250, 25);
}

TKELHeader::~TKELHeader() { BeginDestroy(); }

TStrings* TKELHeader::Sections() const { return FSections.get(); }

void TKELHeader::SetSections(TStrings* Value) {
    if (Value) FSections->Assign(Value);
}

void TKELHeader::SetBorderStyle(TBorderStyle Value) {
    if (Value == FBorderStyle) return;
    FBorderStyle = Value;
    if (HandleAllocated()) RecreateWnd();
}

void TKELHeader::SetFont3D(TKELFont3D* Value) {
    if (Value && Value != FFont3D.get()) FFont3D->Assign(Value);
    Invalidate();
}

// Includes last itself, so -1 gives 0, which GetWidth needs when there is a single section.
long long TKELHeader::WidthsUpTo(int last) const {
    long long sum = 0;
    for (int i = 0; i <= last && i < FSections->Count(); ++i) sum += FSections->Section(i).Width;
    return sum;
}

int TKELHeader::GetWidth(int Index) const {
    const int count = FSections->Count();
    if (Index < 0 || Index >= count) return 0;
    // In a client area of 250 with sections of 60 and 80 before it, the last one is 110 wide. The
    // result is negative when the others already need more than the client width.
    if (Index == count - 1) return ClampToInt(ClientWidth() - WidthsUpTo(Index - 1));
    return FSections->Section(Index).Width;
}

void TKELHeader::SetWidth(int Index, int Value) {
    // A negative index is ignored, while one past the end raises EStringListError in CheckIndex.
    if (Index < 0) return;
    FSections->SetSectionWidth(Index, Value);
}

void TKELHeader::CreateParams(TCreateParams& Params) {
    inherited::CreateParams(Params);
    if (FBorderStyle == bsSingle) Params.Style |= WS_BORDER;
    // These class styles would repaint the window on a size change; the WM_SIZE case calls
    // Invalidate itself.
    Params.WindowClass.style &= ~UINT(CS_HREDRAW | CS_VREDRAW);
}

void TKELHeader::Paint() {
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetStyle(bsClear);
    inherited::Paint();
    canvas->Font()->Assign(Font());
    const int clientWidth = ClientWidth();
    const int count = FSections->Count();
    TRect r{0, 0, 0, ClientHeight()};
    auto drawSection = [&](const std::string& title) {
        canvas->Brush()->SetStyle(bsClear);
        FFont3D->Write(canvas->Font(), canvas->Handle(), r, title, TitleFormat);
        TRect edge = r;
        DrawEdge(canvas->Handle(), &edge, BDR_RAISEDINNER, BF_TOPLEFT);
        edge = r;
        DrawEdge(canvas->Handle(), &edge, BDR_RAISEDINNER, BF_BOTTOMRIGHT);
    };
    // Without sections the bar still shows one empty section over its width.
    if (count == 0) {
        r.Right = clientWidth;
        drawSection("");
        return;
    }
    for (int i = 0; i < count && r.Right != clientWidth; ++i) {
        const TKELHeaderSection& section = FSections->Section(i);
        r.Left = r.Right;
        r.Right = ClampToInt((long long)r.Left + section.Width);
        // A section ending less than 2 pixels before the right edge, or past it, is drawn up to
        // the edge, and the loop then stops. With a client width of 250 and widths 100, 149 and
        // 30, the second ends at 249, is stretched to 250, and the third is not drawn.
        if ((long long)clientWidth - r.Right < 2 || i == count - 1) r.Right = clientWidth;
        drawSection(section.Title);
    }
}

void TKELHeader::ChooseCursor(TMessage& Message) {
    const int mx = ScreenToClient(FHitPoint).x;
    FResizeSection = -1;
    bool sizing = false;
    if (SHORT(LOWORD(std::uintptr_t(Message.LParam))) == HTCLIENT) {
        long long x = 2;
        // The last section is left out, as its right side is the edge of the bar.
        for (int i = 0; i + 1 < FSections->Count(); ++i) {
            x += FSections->Section(i).Width;
            // The 2 on both sides cancels out, so offset is the border's distance from the mouse,
            // and up to 3 pixels either way count as a hit. For a border at 100 and the mouse at
            // 98 it is 2, which MouseMove later adds back so the border does not jump.
            const long long offset = x - ((long long)mx + 2);
            if (std::llabs(offset) < 4) {
                FResizeSection = i;
                FMouseOffset = int(offset);
                sizing = true;
                break;
            }
        }
    }
    FResizing = sizing && (FAllowResize || Designing());
    if (FResizing) {
        ::tamarin::SetCursor(LoadCursorA(nullptr, IDC_SIZEWE));
        // TRUE ends the cursor handling, so the sizing cursor stays.
        Message.Result = TRUE;
        return;
    }
    inherited::Dispatch(Message);
}

void TKELHeader::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_NCHITTEST:
            inherited::Dispatch(Message);
            FHitPoint = {MsgX(Message), MsgY(Message)};
            return;
        case WM_SETCURSOR: ChooseCursor(Message); return;
        case WM_SIZE:
            inherited::Dispatch(Message);
            Invalidate();
            return;
        default: inherited::Dispatch(Message);
    }
}

void TKELHeader::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    inherited::MouseDown(Button, Shift, X, Y);
    // With the capture, moves keep arriving when the mouse leaves the bar. The right button drags
    // only at design time.
    if (FResizing && (Button == mbLeft || (Button == mbRight && Designing()))) SetMouseCapture(true);
}

void TKELHeader::MouseMove(TShiftState Shift, int X, int Y) {
    inherited::MouseMove(Shift, X, Y);
    // The index is tested on each move, since an event handler may have removed sections during
    // the drag.
    if (!MouseCapture() || !FResizing || FResizeSection < 0 || FResizeSection >= FSections->Count()) return;
    const int index = FResizeSection;
    const long long width = FSections->Section(index).Width;
    const long long border = 2 + WidthsUpTo(index);
    const long long lowest = index > 0 ? border - width + 2 : 2;
    const long long highest = (long long)ClientWidth() - 2;
    long long x = X;
    if (x < lowest) x = lowest;
    if (x > highest) x = highest;
    // The border keeps the distance from the mouse it had when the drag
    // began; it never crosses the section's left edge into a negative width.
    const int newWidth = ClampToInt(std::max(0LL, width - (border - x - 2 - FMouseOffset)));
    FSections->SetSectionWidth(index, newWidth);
    Sizing(index, newWidth);
    // Drawn after OnSizing, so changes its handler makes to the sections show at once.
    Refresh();
}

void TKELHeader::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // FResizing is set by hovering over a border, so OnSized also follows a click that moved
    // nothing. Clearing it ends the drag until the next WM_SETCURSOR finds a border.
    if (FResizing) {
        SetMouseCapture(false);
        Sized(FResizeSection, GetWidth(FResizeSection));
        FResizing = false;
    }
    inherited::MouseUp(Button, Shift, X, Y);
}

void TKELHeader::Sizing(int ASection, int AWidth) {
    if (OnSizing) OnSizing(this, ASection, AWidth);
}

void TKELHeader::Sized(int ASection, int AWidth) {
    if (OnSized) OnSized(this, ASection, AWidth);
    // Tells the form's designer that the form has changed.
    if (Designing())
        if (TCustomForm* form = GetParentForm(this); form && form->Designer()) form->Designer()->Modified();
}

}  // namespace tamarin
