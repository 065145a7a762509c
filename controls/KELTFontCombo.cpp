/*
 * Lists the screen's fonts in a combo box, keeps the chosen name and draws the items itself.
 * FillFonts runs in the constructor and again whenever the window is created. While a form loads,
 * SetFontSelected only stores the name, and Loaded looks it up afterwards; Click records what the
 * user picks. DrawItem tests each list row with KELIsTrueTypeFace, for which FMeasure supplies a
 * device context, and takes the mark from FMark.
 */
#include "controls/KELTFontCombo.h"

#include <cstring>

#include "host/core/Exceptions.h"
#include "host/core/StrUtils.h"
#include "host/gdi/DeviceContext.h"
#include "host/gdi/GdiObjects.h"
#include "host/gdi/Text.h"
#include "host/vcl/Screen.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELFontCombo) {
    using C = TKELFontCombo;
    published.add("About", &C::About);
    published.add("FontSelected", &C::FontSelected, &C::SetFontSelected).Default("");
    published.promote("Font");
    published.promote("Color").Default(clWindow);
    published.promote({"Ctl3D", "DragMode", "DragCursor"});
    published.add("DropDownCount", &C::DropDownCount, &C::SetDropDownCount).Default(8);
    published.promote("Enabled");
    published.promote("ParentColor").Default(false);
    published.promote({"ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder"});
    published.promote("TabStop").Default(true);
    published.promote("Visible");
    published.event("OnChange", &C::OnChange);
    published.promote({"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver"});
    published.event("OnDropDown", &C::OnDropDown);
    published.promote({"OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp"});
}

bool KELIsTrueTypeFace(HDC dc, const std::string& face) {
    LOGFONT log;
    log.lfHeight = 10;
    log.lfWidth = 10;
    log.lfWeight = FW_NORMAL;
    log.lfCharSet = DEFAULT_CHARSET;
    std::strncpy(log.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    HFONT font = CreateFontIndirectA(&log);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRIC metrics;
    // The metrics describe the font that GDI actually selected, so a face that is not installed is
    // judged by its substitute.
    const bool trueType = GetTextMetricsA(dc, &metrics) && (metrics.tmPitchAndFamily & TMPF_TRUETYPE);
    // The old font goes back first, because a font must not be deleted while it is selected into a
    // device context.
    SelectObject(dc, old);
    DeleteObject(font);
    return trueType;
}

TKELFontCombo::TKELFontCombo(TComponent* AOwner)
    : TCustomComboBox(AOwner),
      FMark(std::make_unique<TBitmap>(12, 12)),
      FMeasure(std::make_unique<TBitmap>(1, 1)),
      FAbout(std::make_unique<TKELAbout>(this)) {
    Font()->SetName("MS Sans Serif");
    Font()->SetSize(8);
    TFontStyles style = Font()->Style();
    style.Exclude(fsBold);
    Font()->SetStyle(style);
    SetSorted(true);
    SetStyle(csOwnerDrawFixed);
    // A height of 16 holds the 12-pixel mark, which DrawItem places 2 pixels below the top of the
    // row.
    SetItemHeight(16);
    FillFonts();
}

TKELFontCombo::~TKELFontCombo() { BeginDestroy(); }

void TKELFontCombo::FillFonts() {
    // The choice is remembered by name because its index can shift when the list is replaced. If
    // the name is gone, IndexOf gives -1 and nothing stays selected.
    const std::string chosen = ItemIndex() >= 0 ? Items()->Strings(ItemIndex()) : std::string();
    Items()->Assign(Screen->Fonts());
    if (!chosen.empty()) SetItemIndex(Items()->IndexOf(chosen));
}

void TKELFontCombo::CreateWnd() {
    inherited::CreateWnd();
    FillFonts();
}

void TKELFontCombo::SetFontSelected(const std::string& Value) {
    if (Loading()) {
        FStoredFont = Value;
        return;
    }
    if (Value == FFontSelected) return;
    const int i = Items()->IndexOf(Value);
    if (i >= 0) {
        FFontSelected = Value;
        SetItemIndex(i);
        return;
    }
    const int selected = ItemIndex();
    // An unknown name needs a selected item to fall back on. With nothing selected the call throws
    // and FFontSelected keeps its old value.
    if (selected < 0) throw EListError("List index out of bounds (" + IntToStr(selected) + ")");
    FFontSelected = Items()->Strings(selected);
}

void TKELFontCombo::Loaded() {
    inherited::Loaded();
    const std::string stored = std::move(FStoredFont);
    // A moved-from string has an unspecified value, so it is cleared explicitly.
    FStoredFont.clear();
    if (stored.empty()) return;
    const int i = Items()->IndexOf(stored);
    // A family the machine lacks leaves the combo as it is.
    if (i >= 0) {
        FFontSelected = stored;
        SetItemIndex(i);
    } else if (ItemIndex() >= 0) {
        FFontSelected = Items()->Strings(ItemIndex());
    }
}

void TKELFontCombo::Click() {
    // The name is stored before the inherited call, so an OnClick handler already reads the new
    // FontSelected.
    if (ItemIndex() >= 0) FFontSelected = Items()->Strings(ItemIndex());
    inherited::Click();
}

void TKELFontCombo::PrepareMark(TColor back) {
    TCanvas* c = FMark->Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(back);
    c->FillRect({0, 0, 12, 12});
    // LineTo leaves out its end point, so the top bar from x to x + 7 covers 7 pixels and the
    // stroke at x + 7 adds the eighth. The second letter, at (4, 3), therefore ends at column 11
    // and row 11, just inside the 12 x 12 bitmap.
    auto letter = [c](int x, int y, TColor colour) {
        c->Pen()->SetColor(colour);
        c->Brush()->SetColor(colour);
        auto line = [c](int x1, int y1, int x2, int y2) {
            c->MoveTo(x1, y1);
            c->LineTo(x2, y2);
        };
        line(x, y, x + 7, y);
        line(x + 7, y, x + 7, y + 3);
        line(x, y, x, y + 3);
        line(x + 1, y, x + 1, y + 1);
        line(x + 6, y, x + 6, y + 1);
        line(x + 3, y, x + 3, y + 8);
        line(x + 4, y, x + 4, y + 8);
        line(x + 1, y + 8, x + 6, y + 8);
    };
    letter(0, 0, clGray);
    letter(4, 3, clBlack);
}

void TKELFontCombo::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
    TCanvas* canvas = Canvas();
    canvas->FillRect(Rect);
    // An index outside the list, such as -1 for an empty field, leaves just the filled rectangle.
    if (Index < 0 || Index >= Items()->Count()) return;
    const std::string& name = Items()->Strings(Index);
    const bool field = State.Contains(odComboBoxEdit);
    if (!field && KELIsTrueTypeFace(FMeasure->Canvas()->Handle(), name)) {
        // The mark is redrawn for each row on the current brush colour, so it matches a
        // highlighted row as well as a plain one.
        PrepareMark(canvas->Brush()->Color());
        canvas->Draw(Rect.Left + 2, Rect.Top + 2, FMark.get());
    }
    // The indent of 16 is the 2-pixel margin, the 12-pixel mark and 2 pixels of gap. Rows without
    // a mark keep it too, so the names line up.
    canvas->TextOut(field ? Rect.Left : Rect.Left + 16, Rect.Top, name);
}

}  // namespace tamarin
