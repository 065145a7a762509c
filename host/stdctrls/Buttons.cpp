/*
 * Draws and runs the picture buttons. TGlyphFace owns the glyph bitmap and reports each change
 * through a callback, which both button classes use to invalidate themselves; on painting,
 * DrawFace asks CalcLayout for positions and then draws the cell and the caption. TSpeedButton
 * keeps two things apart: FDown, the lasting position of a grouped button, and FState, the look of
 * the moment, which follows the mouse during a press. TBitBtn stores the kind last set but works
 * out Kind() from its current properties, so its form-file storage follows later changes.
 */
#include "host/stdctrls/Buttons.h"

#include <algorithm>

#include "host/core/Exceptions.h"
#include "host/gdi/Blit.h"
#include "host/gdi/Gdi.h"
#include "host/gdi/TextLayout.h"
#include "host/vcl/ControlText.h"

namespace tamarin {

// ---- TGlyphFace ------------------------------------------------------------

TGlyphFace::TGlyphFace(std::function<void()> changed)
    : FChanged(std::move(changed)), FGlyph(std::make_unique<TBitmap>()) {
    // Also told when the bitmap is changed in place (a form file's Glyph.Data).
    FGlyph->OnChange = [this](TObject*) { Changed(); };
}

// Unhooked first, so that nothing the bitmap does while it is freed calls into a face being
// destroyed.
TGlyphFace::~TGlyphFace() { FGlyph->OnChange = nullptr; }

void TGlyphFace::Changed() const {
    if (FChanged) FChanged();
}

// Assign may already notify through OnChange while FNumGlyphs still holds the old count; the
// closing Changed call reports the finished pair.
void TGlyphFace::ReplaceGlyph(const TBitmap* glyph, int numGlyphs) {
    if (glyph && !glyph->Empty()) FGlyph->Assign(const_cast<TBitmap*>(glyph));
    else FGlyph->Assign(nullptr);
    FNumGlyphs = numGlyphs;
    Changed();
}

// A 64x16 bitmap is four squares and sets four cells. An 80x16 one would be five and a 20x16 one
// is no whole number, so both keep the current count. GlyphAssigned comes last, which is how
// TBitBtn learns that the program chose its own glyph.
void TGlyphFace::SetGlyph(TBitmap* value) {
    int cells = FNumGlyphs;
    if (value && !value->Empty() && value->Height() > 0 && value->Width() % value->Height() == 0) {
        const int n = value->Width() / value->Height();
        if (n >= 1 && n <= 4) cells = n;
    }
    ReplaceGlyph(value, cells);
    GlyphAssigned();
}

void TGlyphFace::SetNumGlyphs(int value) {
    // The lower bound also keeps CellSize from dividing by zero.
    if (value < 1 || value > 4) throw ERangeError("NumGlyphs must be between 1 and 4, not " + std::to_string(value));
    if (value == FNumGlyphs) return;
    FNumGlyphs = value;
    Changed();
}

void TGlyphFace::SetLayout(TButtonLayout value) {
    FLayout = value;
    Changed();
}

void TGlyphFace::SetMargin(int value) {
    FMargin = std::clamp(value, -1, kMaxCoord);
    Changed();
}

void TGlyphFace::SetSpacing(int value) {
    FSpacing = ClampCoord(value);
    Changed();
}

TSize TGlyphFace::CellSize() const {
    if (FGlyph->Empty()) return {0, 0};
    // The division drops a remainder: a bitmap 50 wide with 3 cells has cells 16 wide, and its
    // last 2 columns are not drawn.
    return {FGlyph->Width() / FNumGlyphs, FGlyph->Height()};
}

// Works in coordinates relative to client: centres both parts across the layout axis, settles
// margin and spacing along it, then places the glyph from its own edge and the caption next to it.
// In a 100x30 client with a 16x16 glyph, a 40x13 caption, glyph left, margin -1 and spacing 4, the
// margin is (100 - 60 + 1) / 2 = 20, so the glyph goes to 20,7 and the caption to 40,9.
TGlyphFace::TLayout TGlyphFace::CalcLayout(TCanvas* canvas, const TRect& client, const std::string& caption) const {
    const TSize glyph = CellSize();
    TSize text{0, 0};
    if (!caption.empty()) {
        TRect r{0, 0, client.Right - client.Left, 0};
        DrawButtonText(canvas, caption, r, DT_CALCRECT | DT_SINGLELINE, true);
        text = {r.Right - r.Left, r.Bottom - r.Top};
    }
    const TSize area{client.Right - client.Left, client.Bottom - client.Top};
    const bool across = FLayout == blGlyphLeft || FLayout == blGlyphRight;
    TPoint g{0, 0}, t{0, 0};
    // Centred on the other axis.
    if (across) {
        g.y = (area.cy - glyph.cy + 1) / 2;
        t.y = (area.cy - text.cy + 1) / 2;
    } else {
        g.x = (area.cx - glyph.cx + 1) / 2;
        t.x = (area.cx - text.cx + 1) / 2;
    }
    const int size = across ? area.cx : area.cy;
    const int glyphSize = across ? glyph.cx : glyph.cy;
    const int textSize = across ? text.cx : text.cy;
    int margin = FMargin, spacing = FSpacing;
    // Without a pair there is no gap. This also replaces a spacing of -1, so a lone glyph or
    // caption is centred below instead of being put a third of the way in.
    if (textSize == 0 || glyphSize == 0) spacing = 0;
    if (margin == -1) {
        if (spacing == -1) {
            // Three equal gaps: in a width of 100, a glyph of 16 and a caption of 40 leave 44, so
            // margin and spacing are both 14.
            margin = (size - glyphSize - textSize) / 3;
            spacing = margin;
        } else {
            margin = (size - (glyphSize + spacing + textSize) + 1) / 2;
        }
    } else if (spacing == -1) {
        // The margin is fixed, so the room after the glyph is halved around the caption: width
        // 100, margin 10, glyph 16 and caption 40 give a spacing of 17.
        spacing = (size - (margin + glyphSize) - textSize) / 2;
    }
    switch (FLayout) {
        case blGlyphLeft:
            g.x = margin;
            t.x = g.x + glyph.cx + spacing;
            break;
        case blGlyphRight:
            // Mirrors the left layout from the far edge: with width 100, margin 20, glyph 16,
            // spacing 4 and caption 40, the glyph goes to 64 and the caption to 20.
            g.x = area.cx - margin - glyph.cx;
            t.x = g.x - spacing - text.cx;
            break;
        case blGlyphTop:
            g.y = margin;
            t.y = g.y + glyph.cy + spacing;
            break;
        case blGlyphBottom:
            g.y = area.cy - margin - glyph.cy;
            t.y = g.y - spacing - text.cy;
            break;
    }
    TLayout out;
    out.GlyphPos = {client.Left + g.x, client.Top + g.y};
    out.TextBounds = {client.Left + t.x, client.Top + t.y, client.Left + t.x + text.cx, client.Top + t.y + text.cy};
    return out;
}

// Chooses a cell by state and by how many cells exist. An index of -1, reached only for a disabled
// button with a single cell, selects the embossed drawing below.
void TGlyphFace::DrawCell(TCanvas* canvas, TPoint at, TButtonState state) const {
    const TSize cell = CellSize();
    if (cell.cx == 0) return;
    int index = 0;
    switch (state) {
        case bsDisabled: index = FNumGlyphs >= 2 ? 1 : -1; break;
        case bsDown: index = FNumGlyphs >= 3 ? 2 : 0; break;
        // The down look prefers the fourth cell, then the clicked cell, then the up cell.
        case bsExclusive: index = FNumGlyphs >= 4 ? 3 : FNumGlyphs >= 3 ? 2 : 0; break;
        default: break;
    }
    const TColor transparent = FGlyph->TransparentColor();
    TCanvas* source = FGlyph->Canvas();
    if (index >= 0) {
        TransparentBlt(canvas->Handle(), at.x, at.y, cell.cx, cell.cy, source->Handle(), index * cell.cx, 0, cell.cx,
                       cell.cy, ColorToRGB(transparent));
        return;
    }
    // No disabled cell: the ink of the up cell (neither transparent nor
    // white) embossed, clBtnHighlight one pixel down-right under clBtnShadow.
    std::vector<TPoint> ink;
    const COLORREF clear = ColorToRGB(transparent), white = ColorToRGB(clWhite);
    for (int y = 0; y < cell.cy; ++y)
        for (int x = 0; x < cell.cx; ++x) {
            const COLORREF c = ColorToRGB(source->Pixels(x, y));
            if (c != clear && c != white) ink.push_back({x, y});
        }
    // The whole highlight is drawn before the shadow, so where the two overlap the shadow wins and
    // the shape stays readable.
    for (TPoint p : ink) canvas->SetPixels(at.x + p.x + 1, at.y + p.y + 1, clBtnHighlight);
    for (TPoint p : ink) canvas->SetPixels(at.x + p.x, at.y + p.y, clBtnShadow);
}

void TGlyphFace::DrawFace(TCanvas* canvas, const TRect& client, TPoint offset, const std::string& caption,
                          TButtonState state) const {
    // The layout is made for the unmoved client and the offset added afterwards, so glyph and
    // caption shift together and keep their distance.
    TLayout layout = CalcLayout(canvas, client, caption);
    DrawCell(canvas, {layout.GlyphPos.x + offset.x, layout.GlyphPos.y + offset.y}, state);
    if (caption.empty()) return;
    OffsetRect(&layout.TextBounds, offset.x, offset.y);
    DrawButtonText(canvas, caption, layout.TextBounds, DT_CENTER | DT_VCENTER | DT_SINGLELINE, state != bsDisabled);
}

// ---- TSpeedButton ----------------------------------------------------------

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner), TGlyphFace([this] { Invalidate(); }) {
    // The click comes from MouseUp, after the state is settled.
    FControlStyle.Exclude(csClickEvents);
    // With the mouse captured, MouseMove and MouseUp still arrive when the pointer has left the
    // button during a press.
    FControlStyle.Include(csCaptureMouse);
    FControlStyle.Include(csDoubleClicks);
    SetBounds(0, 0, 23, 22);
}

void TSpeedButton::SetState(TButtonState value) {
    if (value == FState) return;
    FState = value;
    Invalidate();
}

void TSpeedButton::SetGroupIndex(int value) {
    if (value == FGroupIndex) return;
    FGroupIndex = value;
    // Raised directly, because SetDown would refuse to raise a down button without AllowAllUp.
    if (value == 0 && FDown) {
        FDown = false;
        SetState(bsUp);
    }
    // On joining a group, this button's AllowAllUp is handed to the others, and if it is down it
    // raises them.
    UpdateExclusive();
}

// Outside a group, true is turned into false. A down button comes up through here only with
// AllowAllUp; otherwise the call changes nothing, and a caller must read FDown to learn the
// result.
void TSpeedButton::SetDown(bool value) {
    if (FGroupIndex == 0) value = false;
    if (value == FDown) return;
    if (FDown && !FAllowAllUp) return;
    FDown = value;
    SetState(value ? bsExclusive : bsUp);
    if (value) UpdateExclusive();
}

void TSpeedButton::SetAllowAllUp(bool value) {
    if (value == FAllowAllUp) return;
    FAllowAllUp = value;
    UpdateExclusive();
}

void TSpeedButton::SetFlat(bool value) {
    if (value == FFlat) return;
    FFlat = value;
    Invalidate();
}

// Does nothing without a group or a parent, as the group is found by walking the parent's
// controls. AllowAllUp is passed on even when this button is up.
void TSpeedButton::UpdateExclusive() {
    if (FGroupIndex == 0 || !Parent()) return;
    TWinControl* parent = Parent();
    for (int i = 0; i < parent->ControlCount(); ++i) {
        auto* other = dynamic_cast<TSpeedButton*>(parent->Controls(i));
        if (!other || other == this || other->FGroupIndex != FGroupIndex) continue;
        if (FDown && other->FDown) {
            // Written directly, since SetDown on the other button would refuse when AllowAllUp is
            // false and two buttons would stay down.
            other->FDown = false;
            other->SetState(bsUp);
        }
        other->FAllowAllUp = FAllowAllUp;
    }
}

void TSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    // Tested after the inherited handler has run, so a button disabled there does not start a
    // press.
    if (Button != mbLeft || !Enabled()) return;
    // A button already down keeps its down look while pressed again.
    if (!FDown) SetState(bsDown);
    FDragging = true;
}

void TSpeedButton::MouseMove(TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseMove(Shift, X, Y);
    if (!FDragging) return;
    const TRect client = ClientRect();
    const bool inside = PtInRect(&client, {X, Y}) != 0;
    // Leaving the button during a press shows it up again and returning shows it pushed; a down
    // button does not change its look.
    SetState(FDown ? bsExclusive : inside ? bsDown : bsUp);
}

void TSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseUp(Button, Shift, X, Y);
    if (Button != mbLeft || !FDragging) return;
    // The press ends before the click is carried out, so mouse moves during OnClick no longer
    // alter the state.
    FDragging = false;
    const TRect client = ClientRect();
    // Letting go outside cancels the press: the look returns to what FDown says, and there is no
    // click.
    if (PtInRect(&client, {X, Y}) != 0) ClickAsReleased();
    else SetState(FDown ? bsExclusive : bsUp);
}

// A completed press: a grouped button goes down or (when allowed) up, then
// OnClick.
void TSpeedButton::ClickAsReleased() {
    if (FGroupIndex == 0) {
        SetState(bsUp);
    } else {
        SetDown(!FDown);
        // A down button that may not come up (no AllowAllUp) stays down.
        if (FDown) SetState(bsExclusive);
    }
    // Last, so that OnClick sees the new Down value and the settled look.
    Click();
}

void TSpeedButton::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case CM_MOUSEENTER:
        case CM_MOUSELEAVE:
            // Recorded for every button, so that SetFlat can switch the look while the mouse is
            // inside; only a flat button looks different under the mouse and needs painting.
            FMouseInControl = Message.Msg == CM_MOUSEENTER;
            if (FFlat) Invalidate();
            TGraphicControl::Dispatch(Message);
            return;
        case CM_ENABLEDCHANGED:
            // A button disabled during a press drops it; with FDragging cleared, the later MouseUp
            // does not click.
            if (!Enabled() && FDragging) {
                FDragging = false;
                FState = FDown ? bsExclusive : bsUp;
            }
            TGraphicControl::Dispatch(Message);
            return;
        case CM_TEXTCHANGED:
            Invalidate();
            TGraphicControl::Dispatch(Message);
            return;
        case CM_DIALOGCHAR:
            // The accelerator key clicks at once, without a pushed look in between. The message is
            // then marked as handled and not passed on; in a group it toggles the button as the
            // mouse does.
            if (IsAccel(unsigned(Message.WParam), Caption()) && Enabled() && Visible() && Parent() &&
                Parent()->Showing()) {
                ClickAsReleased();
                Message.Result = 1;
                return;
            }
            TGraphicControl::Dispatch(Message);
            return;
        default: TGraphicControl::Dispatch(Message);
    }
}

// Up: a raised edge (flat: none, or a thin raised one under the mouse);
// pushed or down: a sunken edge (flat: a thin one), the face one pixel
// down-right; down and not pushed: the face checkered clBtnHighlight and
// clBtnFace.
void TSpeedButton::Paint() {
    TCanvas* c = Canvas();
    TRect r = ClientRect();
    const bool down = FState == bsDown || FState == bsExclusive;
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    c->FillRect(r);
    if (!FFlat) {
        // BF_ADJUST shrinks r to the inside of the edge, so the pattern and the face drawn later
        // stay clear of it.
        DrawEdge(c->Handle(), &r, down ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST);
    } else if (down) {
        DrawEdge(c->Handle(), &r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    } else if (FMouseInControl && Enabled()) {
        DrawEdge(c->Handle(), &r, BDR_RAISEDINNER, BF_RECT | BF_ADJUST);
    } else {
        // Leaves the room of the one-pixel edge, so the face does not jump when the mouse brings
        // that edge up.
        InflateRect(&r, -1, -1);
    }
    // The start of each row depends on its parity: with r.Left = 2, row 2 begins at x = 2 and row
    // 3 at x = 3, which gives the checks. A flat down button loses them while the mouse is over
    // it.
    if (FState == bsExclusive && (!FFlat || !FMouseInControl))
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left + ((r.Left + y) & 1); x < r.Right; x += 2) c->SetPixels(x, y, clBtnHighlight);
    c->SetFont(Font());
    const TPoint offset = down ? TPoint{1, 1} : TPoint{0, 0};
    // Disabled overrides the look but not the offset, so a disabled button that is down is still
    // drawn shifted.
    DrawFace(c, r, offset, Caption(), Enabled() ? FState : bsDisabled);
}

// ---- TBitBtn ---------------------------------------------------------------

const char* BitBtnCaption(TBitBtnKind kind) {
    switch (kind) {
        case bkOK: return "OK";
        case bkCancel: return "Cancel";
        case bkHelp: return "&Help";
        case bkYes: return "&Yes";
        case bkNo: return "&No";
        case bkClose: return "&Close";
        case bkAbort: return "Abort";
        case bkRetry: return "&Retry";
        case bkIgnore: return "&Ignore";
        case bkAll: return "&All";
        default: return "";
    }
}

// bkHelp, bkClose and bkCustom have no result of their own; a bkClose button closes its form in
// TBitBtn::Click instead.
TModalResult BitBtnModalResult(TBitBtnKind kind) {
    switch (kind) {
        case bkOK: return mrOk;
        case bkCancel: return mrCancel;
        case bkYes: return mrYes;
        case bkNo: return mrNo;
        case bkAbort: return mrAbort;
        case bkRetry: return mrRetry;
        case bkIgnore: return mrIgnore;
        case bkAll: return mrAll;
        default: return mrNone;
    }
}

namespace {

// Leaves the pen's colour and width changed; a shape drawn after it with an outline must set its
// own.
void Stroke(TCanvas* c, TColor color, int width, const std::vector<TPoint>& points) {
    c->Pen()->SetColor(color);
    c->Pen()->SetWidth(width);
    c->Polyline(points);
}

// The offset moves the whole check. The two of bkAll start at 0,7 and 4,10 and both fit into the
// 16x16 cell.
void Check(TCanvas* c, int dx, int dy) {
    Stroke(c, clGreen, 2, {{2 + dx, 8 + dy}, {6 + dx, 12 + dy}, {13 + dx, 3 + dy}});
}

}  // namespace

std::unique_ptr<TBitmap> MakeBitBtnGlyph(TBitBtnKind kind) {
    auto bmp = std::make_unique<TBitmap>();
    if (kind == bkCustom) return bmp;
    bmp->SetSize(16, 16);
    TCanvas* c = bmp->Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(clOlive);
    // The ground must cover the bottom-left pixel, which decides the transparent colour; the
    // shapes below all stay off that corner.
    c->FillRect({0, 0, 16, 16});
    switch (kind) {
        case bkOK:
        case bkYes: Check(c, 0, 0); break;
        case bkAll:
            Check(c, -2, -1);
            Check(c, 2, 2);
            break;
        case bkCancel:
            Stroke(c, clRed, 2, {{3, 3}, {12, 12}});
            Stroke(c, clRed, 2, {{12, 3}, {3, 12}});
            break;
        case bkNo:
            // A clear brush keeps the inside of the ellipse unfilled, so it becomes a ring and not
            // a disc.
            c->Brush()->SetStyle(bsClear);
            c->Pen()->SetColor(clRed);
            c->Pen()->SetWidth(2);
            c->Ellipse(2, 2, 14, 14);
            Stroke(c, clRed, 2, {{4, 4}, {11, 11}});
            break;
        case bkAbort:
            c->Brush()->SetColor(clRed);
            c->Pen()->SetColor(clMaroon);
            c->Ellipse(1, 1, 15, 15);
            c->Brush()->SetColor(clWhite);
            c->FillRect({4, 7, 12, 9});
            break;
        case bkHelp:
            Stroke(c, clNavy, 2, {{4, 5}, {5, 3}, {10, 3}, {11, 5}, {8, 8}, {8, 10}});
            c->Brush()->SetColor(clNavy);
            c->FillRect({7, 12, 9, 14});
            break;
        case bkClose:
            c->Brush()->SetColor(clTeal);
            c->Pen()->SetColor(clMaroon);
            c->Pen()->SetWidth(1);
            c->Rectangle(4, 1, 12, 15);
            c->Brush()->SetColor(clYellow);
            c->FillRect({9, 7, 11, 9});
            break;
        case bkRetry:
            c->Pen()->SetColor(clGreen);
            c->Pen()->SetWidth(2);
            c->Arc(2, 2, 14, 14, 14, 8, 8, 2);
            c->Brush()->SetColor(clGreen);
            // Back to a thin pen, so the outline does not thicken the small arrowhead.
            c->Pen()->SetWidth(1);
            c->Polygon({{5, 0}, {9, 2}, {5, 5}});
            break;
        case bkIgnore:
            Stroke(c, clBlue, 2, {{1, 8}, {11, 8}});
            c->Brush()->SetColor(clBlue);
            c->Pen()->SetColor(clBlue);
            c->Pen()->SetWidth(1);
            c->Polygon({{10, 3}, {15, 8}, {10, 13}});
            break;
        default: break;
    }
    bmp->Dormant();
    return bmp;
}

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner), TGlyphFace([this] { Invalidate(); }) {}

// Compares the current properties with what the kind would set, in both directions: a bkOK button
// that is no longer Default reads as custom, and so does a bkHelp button made Default. The caption
// is not compared, so a changed text alone keeps the kind.
TBitBtnKind TBitBtn::Kind() const {
    if (FKind == bkCustom || FModifiedGlyph) return bkCustom;
    if ((FKind == bkOK || FKind == bkYes) != Default() || (FKind == bkCancel || FKind == bkNo) != Cancel() ||
        ModalResult() != BitBtnModalResult(FKind))
        return bkCustom;
    return FKind;
}

// Setting bkCustom changes only FKind and keeps the caption, glyph and result of the earlier kind,
// as a starting point for changes.
void TBitBtn::SetKind(TBitBtnKind value) {
    if (value != bkCustom) {
        SetDefault(value == bkOK || value == bkYes);
        SetCancel(value == bkCancel || value == bkNo);
        // A caption read from a form file before the kind is kept.
        if (!Loading() || Caption().empty()) SetCaption(BitBtnCaption(value));
        SetModalResult(BitBtnModalResult(value));
        // ReplaceGlyph and not SetGlyph, which would mark the built-in glyph as the program's own
        // and make Kind() read bkCustom.
        ReplaceGlyph(MakeBitBtnGlyph(value).get(), 1);
        FModifiedGlyph = false;
    }
    FKind = value;
    Invalidate();
}

// For a custom kind the stock caption is empty, so any text counts as custom; a bkOK button counts
// only when its text differs from "OK".
bool TBitBtn::IsCustomCaption() const { return Caption() != BitBtnCaption(Kind()); }

void TBitBtn::Click() {
    // Read before OnClick runs, because a handler that changes Default, Cancel, ModalResult or the
    // glyph would change the answer.
    const bool closes = Kind() == bkClose;
    TButton::Click();
    if (closes)
        if (TCustomForm* form = GetParentForm(this)) form->Close();
}

void TBitBtn::PaintFace(TRect face, bool pressed) {
    Canvas()->SetFont(Font());
    // No offset is added here, so the caller's face rectangle alone decides the position. The
    // bsExclusive look is never used, as this button has no lasting down position.
    DrawFace(Canvas(), face, {0, 0}, Caption(), !Enabled() ? bsDisabled : pressed ? bsDown : bsUp);
}

// ---- form files ------------------------------------------------------------

TAMARIN_REGISTER_CLASS(TSpeedButton) {
    published.add("AllowAllUp", &TSpeedButton::AllowAllUp, &TSpeedButton::SetAllowAllUp).Default(false);
    published.add("GroupIndex", &TSpeedButton::GroupIndex, &TSpeedButton::SetGroupIndex).Default(0);
    // Listed after GroupIndex: SetDown turns true into false while the group is 0, so the group
    // has to be set first.
    published.add("Down", &TSpeedButton::Down, &TSpeedButton::SetDown).Default(false);
    published.promote({"Caption", "Enabled"});
    published.add("Flat", &TSpeedButton::Flat, &TSpeedButton::SetFlat).Default(false);
    published.promote("Font");
    published.add("Glyph", &TSpeedButton::Glyph, &TSpeedButton::SetGlyph).Stored(&TSpeedButton::IsGlyphStored);
    published.add("Layout", &TSpeedButton::Layout, &TSpeedButton::SetLayout).Default(blGlyphLeft);
    published.add("Margin", &TSpeedButton::Margin, &TSpeedButton::SetMargin).Default(-1);
    // Listed after Glyph, whose setter may derive a count from the bitmap's shape; a count set
    // afterwards replaces it.
    published.add("NumGlyphs", &TSpeedButton::NumGlyphs, &TSpeedButton::SetNumGlyphs).Default(1);
    published.promote({"ParentFont", "ParentShowHint", "PopupMenu", "ShowHint"});
    published.add("Spacing", &TSpeedButton::Spacing, &TSpeedButton::SetSpacing).Default(4);
    published.promote({"Visible", "OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
}

TAMARIN_REGISTER_CLASS(TBitBtn) {
    published.redeclare("Caption").Stored(&TBitBtn::IsCustomCaption);
    // Saved only for a custom kind, as SetKind brings the stock value back. Glyph and NumGlyphs
    // below follow the same rule.
    published.redeclare("ModalResult").Stored(&TBitBtn::IsCustom);
    published.add("Glyph", &TBitBtn::Glyph, &TBitBtn::SetGlyph).Stored(&TBitBtn::IsGlyphStored);
    published.add("Kind", &TBitBtn::Kind, &TBitBtn::SetKind).Default(bkCustom);
    published.add("Layout", &TBitBtn::Layout, &TBitBtn::SetLayout).Default(blGlyphLeft);
    published.add("Margin", &TBitBtn::Margin, &TBitBtn::SetMargin).Default(-1);
    published.add("NumGlyphs", &TBitBtn::NumGlyphs, &TBitBtn::SetNumGlyphs).Default(1).Stored(&TBitBtn::IsCustom);
    published.add("Spacing", &TBitBtn::Spacing, &TBitBtn::SetSpacing).Default(4);
}

}  // namespace tamarin
